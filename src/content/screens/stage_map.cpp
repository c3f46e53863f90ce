// The stage map screen: every object MenuStages and StageButtonBravo show and hide, laid out in the theme.
#include "content/screens/stage_map.h"

#include <array>
#include <string>

#include "content/screens/icons.h"
#include "content/screens/root_widgets.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/sector_mastery.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_stages.h"
#include "game/services/audio_manager.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Handle;
using engine::Object;
using engine::TextAnchor;
using engine::Vec2;
using game::StageButtonBravo;

// The map's layout in canvas units: two rows of five buttons on the left of a centred block, the selected
// stage's panel on its right. The block fits the narrowest (4:3) screen.
constexpr float kTile = 140.0f;
constexpr float kTileGap = 26.0f;
constexpr float kRowGap = 70.0f;  // room for the mastery star under each row
constexpr int kColumns = 5;
constexpr float kMarker = 40.0f;
constexpr Vec2 kPanelSize{440.0f, 600.0f};
constexpr Color kDim = Color::Hex(0x05080c, 0.5f);
constexpr float kBlockGap = 36.0f;
constexpr float kStripHeight = 64.0f;    // the sector's mastery and rewards, under the grid
constexpr float kRewardsWidth = 430.0f;  // the strip's right part: the rewards still to earn
// Five tiles and the four gaps between them: 5 * 140 + 4 * 26 = 804 units. The locks and the
// sector strip take this width too, so a change to the tiles moves them along.
constexpr float kGridWidth = kColumns * kTile + (kColumns - 1) * kTileGap;
// Two tile rows, the star room between them and one marker: 2 * 140 + 70 + 40 = 390 units.
constexpr float kGridHeight = 2 * kTile + kRowGap + kMarker;
// Grid, gap and panel together: 804 + 36 + 440 = 1280 units. Widening a tile, a gap or the panel
// widens the whole block, which still has to fit the narrowest screen.
constexpr float kBlockWidth = kGridWidth + kBlockGap + kPanelSize.x;
constexpr float kBlockY = -120.0f;  // the block sits below the middle, under the title
constexpr float kDot = 18.0f;
constexpr float kDotGap = 14.0f;
constexpr float kNumberSize = 54.0f;
constexpr float kGlyph = 64.0f;
constexpr float kCaption = 24.0f;
constexpr float kMarkBadge = 46.0f;
constexpr float kSelectedGlow = 22.0f;  // how far the selected button's glow reaches past its edge

// The colours of a family of stage buttons.
struct Family {
  // Goes into the object names Tile builds, so "Pip" gives "icon_Pip", "icon_Pip_Selected" and so
  // on, matching the fields of StageButtonBravo that hold them.
  const char* name;
  Color base, rim;
  // When true, Tile writes a number and reads neither `icon` nor `caption`, which is why kStage
  // can leave its caption empty.
  bool number;  // the stage's number; else `icon`
  Icon icon;
  const char* caption;
};

constexpr Color kMasterFill = Color::Hex(0x3b3114, 0.96f);
constexpr Family kStage{"Stage", c::kPanelRaised, Color::Hex(0xffffff, 0.22f), true, Icon::Star, ""};
constexpr Family kPip{"Pip", Color::Hex(0x1d3b3d, 0.96f), Color::Hex(0x4fd1c5), false, Icon::Crosshair,
                      "PIP"};
constexpr Family kBoss{"Boss", Color::Hex(0x4a1a18, 0.96f), c::kDanger, false, Icon::Fire, "BOSS"};
constexpr Family kGunBoss{"GunBoss", Color::Hex(0x4a1a18, 0.96f), c::kDanger, false, Icon::Gun, "GUN BOSS"};
constexpr Family kHell{"Hell", Color::Hex(0x2a0b0b, 0.96f), Color::Hex(0xff5a1f), false, Icon::Fire, "HELL"};
constexpr Family kGauntlet{"Gauntlet", Color::Hex(0x2d2450, 0.96f), c::kShards, false, Icon::Sight,
                           "GAUNTLET"};
constexpr Family kSurvival{
    "Survival", Color::Hex(0x1e3350, 0.96f), Color::Hex(0x5aa0ff), false, Icon::Infinity, "WAVES"};

// The order matters: Tile uses the value as an index into its suffix table, so a new or moved
// state needs the same change there.
enum class State { Plain, Selected, Locked, Master };

Object& Stretch(Object& parent, const char* name) { return w::MakeStretched(parent, name).GetObject(); }

// One look of a stage button: a rounded tile with the stage's number or the family's icon.
Handle<Object> Tile(Object& button, const Family& f, State state) {
  // One entry per State, in the same order. State::Locked is 2, so the Hell family's locked look
  // is named "icon_Hell_Locked".
  static constexpr const char* kSuffix[] = {"", "_Selected", "_Locked", "_Master"};
  const std::string name = std::string("icon_") + f.name + kSuffix[int(state)];
  Object& tile = Stretch(button, name.c_str());
  // Every look starts switched off. The looks of a button lie on top of each other, so
  // StageButtonBravo has to switch on the one that fits the stage.
  tile.SetActive(false);
  Color fill = f.base, rim = f.rim, glyph = c::kText;
  switch (state) {
    case State::Plain:
      break;
    case State::Selected: {
      // The glow is a larger panel, 140 + 2 * 22 = 184 units wide, centred on the tile and made
      // before the face so that only its outer 22 units show around it.
      w::PanelWidget glow =
          w::MakePanel(tile, "glow", Vec2(kTile + 2 * kSelectedGlow), {},
                       {c::kAccent.WithAlpha(0.28f), Color(0, 0, 0, 0), theme::radius::kPanel, false});
      // Decoration must not catch touches: they belong to the transparent image on the button's
      // own object, and the face below is treated the same way.
      glow.fill.raycastTarget = false;
      fill = c::kAccent;
      rim = Color::Hex(0xffffff, 0.85f);
      glyph = c::kTextDark;
      break;
    }
    case State::Locked:
      fill = c::kDisabled;
      rim = Color(0, 0, 0, 0);
      glyph = c::kDisabledText;
      break;
    case State::Master:
      fill = kMasterFill;
      rim = c::kGold;
      glyph = c::kGold;
      break;
  }
  w::PanelWidget face = w::MakePanel(tile, "face", Vec2(kTile), {}, {fill, rim, theme::radius::kCard, true});
  face.fill.raycastTarget = false;
  Object& body = face.root;
  if (f.number) {
    // A locked number tile has to hold both the number and a lock, so the number shrinks and moves
    // up 26 units while the lock sits 26 units below the middle. In the other states the number is
    // large and centred.
    const float numberY = state == State::Locked ? 26.0f : 0.0f;
    w::MakeLabel(body, "TXT_NUMBER", "1", state == State::Locked ? theme::font::kBody : kNumberSize, glyph,
                 {kTile, 70.0f}, {{0.5f, 0.5f}, {0.0f, numberY}}, TextAnchor::MiddleCenter, true);
    if (state == State::Locked)
      w::MakeIcon(body, "lock", Icon::Lock, 50.0f, glyph, {{0.5f, 0.5f}, {0.0f, -26.0f}});
  } else {
    // A family without a number has a single glyph place, so when locked the lock takes the place
    // of the family's icon. The caption stays and still tells which kind of stage it is.
    w::MakeIcon(body, "glyph", state == State::Locked ? Icon::Lock : f.icon, kGlyph, glyph,
                {{0.5f, 0.5f}, {0.0f, 14.0f}});
    w::MakeLabel(body, "caption", f.caption, kCaption, glyph, {kTile, 34.0f}, {{0.5f, 0.0f}, {0.0f, 14.0f}},
                 TextAnchor::MiddleCenter, true);
  }
  // A mastered tile carries its three full stars at its top edge, for every family. They are part
  // of the look itself, so they come and go with it.
  if (state == State::Master) {
    w::StarRow& stars = w::MakeStarRow(body, "stars", 3, 30.0f, {{0.5f, 1.0f}, {0.0f, 16.0f}});
    stars.SetStars(3);
  }
  return &tile;
}

// A small round badge on the button's lower edge that tells what the stage still pays.
Handle<Object> Mark(Object& button, const char* name, Icon icon, Color colour) {
  // The drop of 46 * 0.45 = 20.7 units, a little under half the badge, makes it straddle the
  // tile's lower edge. All marks of a button share this one spot.
  return &MakeMapMark(button, name, icon, colour, kMarkBadge, {{0.5f, 0.0f}, {0.0f, -kMarkBadge * 0.45f}});
}

// One stage button place: the touch area, the 28 looks, the marks and the mastery star beneath.
StageButtonBravo& StageButton(Object& grid, int i, game::MenuStages& map) {
  // Places run left to right, then down. Place 7 is column 2 of row 1, so x = 2 * 166 = 332 and y
  // = -210, measured from the grid's top left corner with y growing upwards.
  const float x = float(i % kColumns) * (kTile + kTileGap);
  const int row = i / kColumns;
  const float y = -float(row) * (kTile + kRowGap);
  Object& o = w::MakeRect(grid, "stage" + std::to_string(i), Vec2(kTile), {{0.0f, 1.0f}, {x, y}}).GetObject();
  // Its alpha is 0, so it is never seen, yet it covers the full tile and stays the touch target
  // whichever look is on. The looks inside turn their own touch handling off for this reason.
  o.AddComponent<engine::Image>().color = Color(1, 1, 1, 0);  // the touch area
  auto& b = o.AddComponent<StageButtonBravo>();
  b.menuStages = &map;
  b.onPressButton = &o.AddComponent<engine::Button>();

  // Ties a family to the four handle fields of StageButtonBravo that receive its looks. Member
  // pointers let one loop fill all of them; the family is held by reference, which is fine because
  // the families are constants that outlive the table.
  struct Looks {
    const Family& family;
    Handle<Object> StageButtonBravo::*plain;
    Handle<Object> StageButtonBravo::*selected;
    Handle<Object> StageButtonBravo::*locked;
    Handle<Object> StageButtonBravo::*master;
  };
  using B = StageButtonBravo;
  const std::array<Looks, 7> looks = {{
      {kStage, &B::icon_Stage, &B::icon_Stage_Selected, &B::icon_Stage_Locked, &B::icon_Stage_Master},
      {kPip, &B::icon_Pip, &B::icon_Pip_Selected, &B::icon_Pip_Locked, &B::icon_Pip_Master},
      {kBoss, &B::icon_Boss, &B::icon_Boss_Selected, &B::icon_Boss_Locked, &B::icon_Boss_Master},
      {kGunBoss, &B::icon_GunBoss, &B::icon_GunBoss_Selected, &B::icon_GunBoss_Locked,
       &B::icon_GunBoss_Master},
      {kHell, &B::icon_Hell, &B::icon_Hell_Selected, &B::icon_Hell_Locked, &B::icon_Hell_Master},
      {kGauntlet, &B::icon_Gauntlet, &B::icon_Gauntlet_Selected, &B::icon_Gauntlet_Locked,
       &B::icon_Gauntlet_Master},
      {kSurvival, &B::icon_Survival, &B::icon_Survival_Selected, &B::icon_Survival_Locked,
       &B::icon_Survival_Master},
  }};
  // Builds all four states of every family up front, 7 * 4 = 28 tiles per button. A place can then
  // show any kind of stage when the sector changes, by switching objects instead of building new
  // ones.
  for (const Looks& l : looks) {
    b.*l.plain = Tile(o, l.family, State::Plain);
    b.*l.selected = Tile(o, l.family, State::Selected);
    b.*l.locked = Tile(o, l.family, State::Locked);
    b.*l.master = Tile(o, l.family, State::Master);
  }
  // The plain and the selected marks look the same here but are separate objects, because
  // StageButtonBravo keeps a handle for each. All of them start hidden, as MakeMapMark leaves
  // them.
  b.Reward_Pass = Mark(o, "Reward_Pass", Icon::Cash, c::kCash);
  b.Reward_Pass_Selected = Mark(o, "Reward_Pass_Selected", Icon::Cash, c::kCash);
  b.Reward_Master = Mark(o, "Reward_Master", Icon::Shard, c::kShards);
  b.Reward_Master_Selected = Mark(o, "Reward_Master_Selected", Icon::Shard, c::kShards);
  b.Reward_Pip = Mark(o, "Reward_Pip", Icon::Cash, c::kCash);
  b.Reward_Pip_Selected = Mark(o, "Reward_Pip_Selected", Icon::Cash, c::kCash);
  b.rewardBossMoney = Mark(o, "rewardBossMoney", Icon::Cash, c::kCash);
  b.rewardBossGold = Mark(o, "rewardBossGold", Icon::GoldBar, c::kGold);
  w::BadgeWidget levels =
      w::MakeBadge(o, "icon_Gauntlet_Gun_Levels", "LV", c::kShards, {{0.0f, 1.0f}, {-10.0f, 10.0f}});
  levels.root.SetActive(false);
  b.icon_Gauntlet_Gun_Levels = &levels.root;
  w::BadgeWidget fresh = w::MakeBadge(o, "newBlink", "NEW", c::kAccent, {{1.0f, 1.0f}, {12.0f, 12.0f}});
  fresh.root.SetActive(false);
  b.newBlink = &fresh.root;

  // The star is a child of the grid and not of the button, so switching the button off does not
  // hide it. It is centred under the tile: (140 - 40) / 2 = 50 units in from the tile's left edge
  // and 22 units below its bottom, inside the 70 unit row gap.
  engine::Image& marker = w::MakeIcon(grid, "mastery" + std::to_string(i), Icon::Star, kMarker, c::kGold,
                                      {{0.0f, 1.0f}, {x + (kTile - kMarker) * 0.5f, y - kTile - 22.0f}});
  // Pushed in the order the buttons are made, so entry i belongs to the same place as entry i of
  // stageIcons. Building the buttons in another order, or skipping one, would have to keep the two
  // lists in step.
  map.sectorMasteryIcons.push_back(&marker);
  return b;
}

Handle<Object> Lock(Object& grid, const char* name, const char* line) {
  return &MakeMapLock(grid, name, line, {kGridWidth, kGridHeight});
}

// The variant lock's notice: the tier's store badge and third star beside the requirement line.
void VariantNotice(Object& veil, game::SectorLockVariants& notice) {
  // Finds the requirement line by the object name "text" that MakeMapLock gives it. The result is
  // used without a check, so that name must stay the same in both places.
  notice.txt_requirement = veil.FindDescendant("text")->GetComponent<engine::Text>();
  Object& tier = w::MakeRect(veil, "tier", {220.0f, 60.0f}, {{0.5f, 0.5f}, {0.0f, 150.0f}}).GetObject();
  notice.img_badge =
      &w::MakeIcon(tier, "img_badge", Icon::Gun, 60.0f, c::kText, {{0.0f, 0.5f}, {0.0f, 0.0f}});
  w::MakeIcon(tier, "star2", Icon::Star, 44.0f, c::kGold, {{1.0f, 0.5f}, {-56.0f, 0.0f}});
  notice.img_star3 =
      &w::MakeIcon(tier, "img_star3", Icon::Star, 44.0f, c::kGold, {{1.0f, 0.5f}, {0.0f, 0.0f}});
}

// An icon and a figure of the sector strip.
struct FigureWidget {
  Object& root;
  engine::Text& text;
};
// `width` is the room for the figure alone; the icon's column adds 44 units, 36 for the icon and 8
// of space. A figure of width 100 thus takes 144 units of its parent.
FigureWidget Figure(Object& parent, const char* name, Icon icon, Color colour, float x, float width) {
  Object& o = w::MakeRect(parent, name, {44.0f + width, 50.0f}, {{0.0f, 0.5f}, {x, 0.0f}}).GetObject();
  w::MakeIcon(o, "icon", icon, 36.0f, colour, {{0.0f, 0.5f}, {0.0f, 0.0f}});
  return {o, w::MakeLabel(o, "TXT", "0", theme::font::kSmall, c::kText, {width, 50.0f},
                          {{0.0f, 0.5f}, {44.0f, 0.0f}}, TextAnchor::MiddleLeft, true)};
}

// The strip under the grid: the sector's mastery with its gold, and the rewards it still pays.
void SectorStrip(Object& block, game::MenuStages& map) {
  w::PanelWidget strip =
      w::MakePanel(block, "sectorStrip", {kGridWidth, kStripHeight}, {{0.0f, 0.0f}, {0.0f, 14.0f}});
  Object& s = strip.root;
  auto& mastery = s.AddComponent<game::SectorMastery>();
  w::MakeIcon(s, "star", Icon::Star, 36.0f, c::kGold, {{0.0f, 0.5f}, {18.0f, 0.0f}});
  mastery.txt_progress =
      &w::MakeLabel(s, "txt_progress", "0/0", theme::font::kBody, c::kText, {100.0f, 50.0f},
                    {{0.0f, 0.5f}, {60.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
  mastery.go_intel = &w::MakeLabel(s, "go_intel", "BONUS", theme::font::kSmall, c::kTextDim, {95.0f, 50.0f},
                                   {{0.0f, 0.5f}, {166.0f, 0.0f}}, TextAnchor::MiddleRight)
                          .GetObject();
  mastery.txt_rewardAmount = &Figure(s, "reward", Icon::GoldBar, c::kGold, 270.0f, 36.0f).text;
  map.sectorMastery = &mastery;

  // The right part starts at 804 - 14 - 430 = 360 units. The mastery's gold figure on the left
  // ends at 270 + 44 + 36 = 350, so only 10 units are free between them; widen either side with
  // care.
  Object& rest =
      w::MakeRect(s, "rewards", {kRewardsWidth, kStripHeight}, {{1.0f, 0.5f}, {-14.0f, 0.0f}}).GetObject();
  auto& left = rest.AddComponent<game::SectorRemainingRewards>();
  // Caption and figures share this parent, so SectorRemainingRewards can treat them as one group,
  // apart from the "SECTOR MASTERED" badge that sits in the same part of the strip.
  Object& toEarn = w::MakeRect(rest, "go_rewards", {kRewardsWidth, kStripHeight}, {}).GetObject();
  w::MakeLabel(toEarn, "caption", "LEFT", theme::font::kSmall, c::kTextDim, {80.0f, 50.0f},
               {{0.0f, 0.5f}, {0.0f, 0.0f}}, TextAnchor::MiddleLeft);
  left.go_rewards = &toEarn;
  using Left = game::SectorRemainingRewards;
  // The x values leave room for each figure's full width: cash runs from 84 to 228, gold from 236
  // to 320 and shards from 328 to 408, within the 430 units available. A wider figure means moving
  // the ones after it.
  const struct {
    const char* name;
    Icon icon;
    Color colour;
    float x, width;
    Handle<Object> Left::*shown;
    Handle<engine::Text> Left::*figure;
  } kFigures[] = {
      {"go_cash", Icon::Cash, c::kCash, 84.0f, 100.0f, &Left::go_cash, &Left::txt_cash},
      {"go_gold", Icon::GoldBar, c::kGold, 236.0f, 40.0f, &Left::go_gold, &Left::txt_gold},
      {"go_skins", Icon::Shard, c::kShards, 328.0f, 36.0f, &Left::go_skins, &Left::txt_skins},
  };
  for (const auto& f : kFigures) {
    const FigureWidget figure = Figure(toEarn, f.name, f.icon, f.colour, f.x, f.width);
    // The whole figure, icon included, is stored as the object to show, and the text apart from
    // it, so a reward can be hidden without touching its number.
    left.*f.shown = &figure.root;
    left.*f.figure = &figure.text;
  }
  left.go_mastered =
      &w::MakeBadge(rest, "go_mastered", "SECTOR MASTERED", c::kGold, {{1.0f, 0.5f}, {0.0f, 0.0f}}).root;
  map.sectorRemainingRewards = &left;
}

// A line of the reward panel: an icon and a text.
Handle<Object> RewardLine(Object& parent, const char* name, Icon icon, Color colour, const char* text,
                          float y) {
  Object& row =
      w::MakeRect(parent, name, {kPanelSize.x - 60.0f, 56.0f}, {{0.5f, 1.0f}, {0.0f, y}}).GetObject();
  w::MakeIcon(row, "icon", icon, 44.0f, colour, {{0.0f, 0.5f}, {0.0f, 0.0f}});
  w::MakeLabel(row, "TXT", text, theme::font::kSmall, c::kText, {kPanelSize.x - 130.0f, 56.0f},
               {{0.0f, 0.5f}, {64.0f, 0.0f}}, TextAnchor::MiddleLeft);
  // Hidden until the map has a stage that pays this reward. The caller keeps the handle and
  // decides when the line shows.
  row.SetActive(false);
  return &row;
}

// The recommended gun level of a boss: a line with the level in its colour.
Handle<Object> LevelLine(Object& parent, const char* name, Color colour, const char* text,
                         Handle<engine::Text>& level) {
  Object& row =
      w::MakeRect(parent, name, {kPanelSize.x - 60.0f, 56.0f}, {{0.5f, 0.0f}, {0.0f, 150.0f}}).GetObject();
  w::MakeIcon(row, "icon", Icon::Gun, 44.0f, colour, {{0.0f, 0.5f}, {0.0f, 0.0f}});
  w::MakeLabel(row, "text", text, theme::font::kSmall, colour, {280.0f, 56.0f}, {{0.0f, 0.5f}, {60.0f, 0.0f}},
               TextAnchor::MiddleLeft, true);
  // Handed back through the parameter because the function already returns the row: the row is for
  // showing and hiding, the text for writing the level.
  level = &w::MakeLabel(row, "level", "0", theme::font::kHeading, colour, {90.0f, 56.0f},
                        {{1.0f, 0.5f}, {0.0f, 0.0f}}, TextAnchor::MiddleRight, true);
  row.SetActive(false);
  return &row;
}

// The header's gun name follows the carousel: the maps are built once with the menu, on whichever gun was
// current then, and would name that gun over every other gun's map.
class CurrentGunName : public engine::Component {
 public:
  // Compares the current gun with the last one written and touches the label only on a change. An
  // index outside gunNames leaves the text and shown_ as they are, so the name is filled in on the
  // first later frame with a valid index.
  void OnLateFrame() override {
    const int gun = game::globalVar.gunNum;
    if (gun == shown_ || gun < 0 || size_t(gun) >= game::globalVar.gunNames.size()) return;
    if (auto* label = GetObject().GetComponent<engine::Text>())
      label->text = game::globalVar.gunNames[size_t(gun)];
    shown_ = gun;
  }

 private:
  // Starts at -1, which no valid gun index equals, so the first late frame with a valid gun always
  // writes the name.
  int shown_ = -1;
};

}  // namespace

Object& MakeMapMark(Object& parent, const char* name, Icon icon, Color colour, float size, w::Spot at) {
  // Position and size come from the caller and everything inside is scaled from the size, so the
  // mark can be used at other sizes. It is returned hidden.
  Object& mark = w::MakeRect(parent, name, Vec2(size), at).GetObject();
  // A corner radius of half the size turns the square into a disc: a 46 unit mark gets a radius of
  // 23.
  w::PanelWidget back = w::MakePanel(mark, "back", Vec2(size), {},
                                     {Color::Hex(0x0b1016, 0.95f), colour, int(size * 0.5f), false});
  back.fill.raycastTarget = false;
  w::MakeIcon(mark, "icon", icon, size * 0.62f, colour);
  mark.SetActive(false);
  return mark;
}

Object& MakeMapLock(Object& parent, const char* name, const char* line, Vec2 size) {
  // Stretched over the parent, so the lock and its line stay centred on whatever it covers. It
  // should be added after the objects it is to cover.
  Object& veil = Stretch(parent, name);
  // The veil takes the touches meant for the locked buttons beneath.
  w::MakePanel(veil, "veil", {size.x + 40.0f, size.y + 40.0f}, {},
               {Color::Hex(0x05080c, 0.9f), c::kPanelRim, theme::radius::kPanel, false});
  w::MakeIcon(veil, "lock", Icon::Lock, 120.0f, c::kText, {{0.5f, 0.5f}, {0.0f, 60.0f}});
  w::MakeLabel(veil, "text", line, theme::font::kBody, c::kText, {size.x, 60.0f},
               {{0.5f, 0.5f}, {0.0f, -50.0f}}, TextAnchor::MiddleCenter, true);
  // Built hidden; the owner shows it while the sector is locked.
  veil.SetActive(false);
  return veil;
}

// Builds the header's widgets without wiring them: the caller subscribes to the buttons, fills the
// title and takes the dots. The returned header refers to widgets owned by `screen`, so it must
// not be used after that object is gone. gunNum must be a valid index into gunNames at this point.
MapHeader BuildMapHeader(Object& screen, int dotCount, int centredCount) {
  w::ButtonWidget back =
      w::MakeRoundButton(screen, "Button_Back", Icon::Back, theme::kMinTouch,
                         {{0.0f, 1.0f}, {theme::space::kEdge, kMapHeaderY}}, theme::kSecondaryButton);
  w::MakeLabel(screen, "gunName", std::string(game::globalVar.gunNames[size_t(game::globalVar.gunNum)]),
               theme::font::kBody, c::kTextDim, {600.0f, 50.0f}, {{0.5f, 1.0f}, {0.0f, kMapHeaderY - 10.0f}},
               TextAnchor::MiddleCenter, true)
      .GetObject()
      .AddComponent<CurrentGunName>();
  engine::Text& title =
      w::MakeLabel(screen, "txt_sector_title", "Sector 1", theme::font::kTitle, c::kText, {600.0f, 80.0f},
                   {{0.5f, 1.0f}, {0.0f, kMapHeaderY - 60.0f}}, TextAnchor::MiddleCenter, true);
  // Slot 0 is the previous arrow and slot 1 the next one; MapHeader is filled from them in that
  // order.
  engine::Button* arrows[2] = {};
  for (bool next : {false, true}) {
    w::ButtonWidget arrow = w::MakeRoundButton(
        screen, next ? "Button_NextSector" : "Button_PreviousSector", next ? Icon::Arrow : Icon::Back,
        theme::kMinTouch, {{0.5f, 1.0f}, {next ? 400.0f : -400.0f, kMapHeaderY - 50.0f}});
    arrows[next ? 1 : 0] = &arrow.button;
  }
  MapHeader header{back.button, *arrows[0], *arrows[1], title, {}};
  // Only centredCount decides where the row starts. For 3 dots the row is 3 * 18 + 2 * 14 = 82
  // units wide and the dots land at -32, 0 and 32. If dotCount is larger, the extra dots continue
  // to the right. The max keeps a count of 0 from giving a negative width.
  const float dotsWidth = float(centredCount) * kDot + float(std::max(0, centredCount - 1)) * kDotGap;
  for (int i = 0; i < dotCount; ++i) {
    engine::Image& dot =
        w::MakeIcon(screen, "dot", Icon::StarEmpty, kDot, c::kText,
                    {{0.5f, 1.0f},
                     {-dotsWidth * 0.5f + float(i) * (kDot + kDotGap) + kDot * 0.5f, kMapHeaderY - 160.0f}});
    // Replaces the icon's sprite with a rounded rectangle whose radius is half the dot's size, 9
    // of 18, which makes a plain round dot.
    dot.sprite = engine::SpriteKit::RoundedRect(int(kDot * 0.5f));
    header.dots.push_back(&dot);
  }
  return header;
}

// Builds the whole screen and returns its MenuStages, which holds handles to the parts it shows
// and hides. gunNum must index both guns and gunNames. `hub` is kept by the map and by the button
// subscriptions, so it has to outlive the screen.
game::MenuStages& BuildStageMap(Object& parent, game::menuManager& hub, game::AudioManager* board) {
  Object& root = Stretch(parent, "MenuStages");
  auto& map = root.AddComponent<game::MenuStages>();
  auto& dim = root.AddComponent<engine::Image>();  // the range stays in sight, quieter behind the map
  dim.color = kDim;
  dim.raycastTarget = false;
  Object& screen = root.CreateChild("safe");
  theme::ApplySafeFrame(screen.AddComponent<engine::UiRect>());
  map.MenuManager = &hub;
  // `board` may be null; the map's audioManager then keeps the value it already had.
  if (board) map.audioManager = board;
  const std::string_view gunKey = game::globalVar.guns[size_t(game::globalVar.gunNum)];

  // The header: back, the gun's name, the sector's title between its arrows, and a dot per sector.
  const game::GunCampaign* campaign = game::FindCampaign(gunKey);
  // A gun without a campaign gives 0 sectors: the header then has no dots, and the rest of the map
  // is still built.
  const int sectors = campaign ? int(campaign->sectorOrder.size()) : 0;
  MapHeader header = BuildMapHeader(screen, sectors, sectors);
  header.back.onClick.Subscribe<&game::menuManager::enterMain>(&hub);
  // `map` refers to the component on `root` and not to a local object, so the captured reference
  // stays good after this function returns, for as long as the component lives.
  header.previous.onClick.Subscribe(&map, [&map] { map.NavigateSector(false); });
  header.next.onClick.Subscribe(&map, [&map] { map.NavigateSector(true); });
  map.txt_sector_title = &header.title;
  // Moves the list out of the header, so header.dots must not be read after this line.
  map.sectorDotNavs = std::move(header.dots);

  // The block: the grid on the left, the panel on the right.
  Object& block =
      w::MakeRect(screen, "block", {kBlockWidth, kPanelSize.y}, {{0.5f, 0.5f}, {0.0f, kBlockY}}).GetObject();
  map.menuStages = &block;
  Object& grid =
      w::MakeRect(block, "grid", {kGridWidth, kGridHeight}, {{0.0f, 0.5f}, {0.0f, 20.0f}}).GetObject();
  // Set before the loop below, which counts up to it: 2 rows of 5 give 10 places. The count has to
  // agree with the two rows in kGridHeight.
  map.ICON_COUNT = 2 * kColumns;
  for (int i = 0; i < map.ICON_COUNT; ++i) map.stageIcons.push_back(&StageButton(grid, i, map).GetObject());
  // The locks are made after the buttons in the same grid, so that they lie over them and take
  // their touches. Each veil reaches 20 units past the grid on every side, 844 by 430 in all.
  map.sectorLockNormal = Lock(grid, "sectorLockNormal", "Clear the sectors before this one to open it");
  map.sectorLockVariant = Lock(grid, "sectorLockVariant", "Upgrade your gun's variant to open this sector");
  // The component sits on the veil it describes, and must exist before VariantNotice fills in its
  // text, badge and third star.
  map.sectorLockVariants = &map.sectorLockVariant->AddComponent<game::SectorLockVariants>();
  VariantNotice(*map.sectorLockVariant, *map.sectorLockVariants);
  SectorStrip(block, map);

  w::PanelWidget panel = w::MakePanel(block, "intel", kPanelSize, {{1.0f, 0.5f}, {0.0f, 0.0f}});
  map.intel = &panel.root;
  Object& p = panel.root;
  map.rewardTitle = &w::MakeLabel(p, "rewardTitle", "REWARDS", theme::font::kHeading, c::kText,
                                  {kPanelSize.x - 60.0f, 60.0f}, {{0.5f, 1.0f}, {0.0f, -36.0f}},
                                  TextAnchor::MiddleLeft, true)
                         .GetObject();
  map.txt_stage_title =
      &w::MakeLabel(p, "txt_stage_title", "", theme::font::kSmall, c::kTextDim, {kPanelSize.x - 60.0f, 40.0f},
                    {{0.5f, 1.0f}, {0.0f, -96.0f}}, TextAnchor::MiddleLeft);
  // Groups the three lines of an ordinary stage so they can be shown or hidden together. Each line
  // is also switched off on its own, so both the group and a line must be on for that line to be
  // seen.
  Object& stageRewards =
      w::MakeRect(p, "rewardStage", {kPanelSize.x, 260.0f}, {{0.5f, 1.0f}, {0.0f, -140.0f}}).GetObject();
  stageRewards.SetActive(false);
  map.rewardStage = &stageRewards;
  map.reward_1 = RewardLine(stageRewards, "reward_1", Icon::Cash, c::kCash, "Cash for the first clear", 0.0f);
  map.reward_2 = RewardLine(stageRewards, "reward_2", Icon::Star, c::kGold, "Cash bonus for 3 stars", -70.0f);
  map.reward_3 =
      RewardLine(stageRewards, "reward_3", Icon::Shard, c::kShards, "A shard for 3 stars", -140.0f);
  // The gold and the money line share the same height in the panel, and that place overlaps the
  // stage rewards group, so only one of the three should be on at a time.
  map.rewardGold = RewardLine(p, "rewardGold", Icon::GoldBar, c::kGold, "0", -150.0f);
  map.rewardMoney = RewardLine(p, "rewardMoney", Icon::Cash, c::kCash, "$0", -150.0f);
  // Both level lines also share one place, above the play button. They differ in colour, gold for
  // the warning and red for the danger, and each has its own level text.
  map.warning_upgradeButton =
      LevelLine(p, "warning_upgradeButton", c::kGold, "RECOMMENDED LEVEL", map.warning_upgradeButton_Text);
  map.danger_upgradeButton =
      LevelLine(p, "danger_upgradeButton", c::kDanger, "RECOMMENDED LEVEL", map.danger_upgradeButton_Text);

  w::ButtonWidget play = w::MakeButton(p, "btn_Play", {.label = "PLAY", .icon = Icon::Play, .width = 340.0f},
                                       {{0.5f, 0.0f}, {0.0f, 40.0f}});
  play.button.onClick.Subscribe<&game::menuManager::startGame>(&hub);
  map.btn_Play = &play.button.GetObject();
  // A child of the play button, so it follows the button when that is moved or hidden.
  w::BadgeWidget warn = w::MakeBadge(play.button.GetObject(), "warning_playButton", "!", c::kDanger,
                                     {{1.0f, 1.0f}, {14.0f, 14.0f}});
  warn.root.SetActive(false);
  map.warning_playButton = &warn.root;

  // The finished map is handed over switched off, and the caller shows it by switching on the
  // root. Parts switched off above stay hidden then, until the map turns them on.
  root.SetActive(false);
  return map;
}

}  // namespace content
