// The sector view: every object MenuStagesGolf and its buttons show and hide, laid out in the theme, and
// the glue that opens it from the stage map, plays from it through the stage map and dresses the cards the
// map leaves to the scene (the bosses of a sector of bosses and the waves' card).
#include "content/screens/sector_map_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/screens/icons.h"
#include "content/screens/stage_map.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/sector_mastery.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_stages.h"
#include "game/menus/sector_map.h"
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
using game::MenuStagesGolf;
using game::SectorType;

// The layout in canvas units: under the header, a block of the narrowest (4:3) screen's width holds the
// sector's cards; Play and Upgrade stand at the foot on the right.
constexpr Color kDim = Color::Hex(0x05080c, 0.5f);
constexpr int kStageCards = 8;  // the longest sector has eight stages before its boss
constexpr int kColumns = 4;
constexpr Vec2 kCard{190.0f, 150.0f};
constexpr float kGap = 24.0f;
constexpr float kGridWidth = kColumns * kCard.x + (kColumns - 1) * kGap;
constexpr float kGridHeight = 2.0f * kCard.y + kGap;
constexpr float kMasteryRow = 90.0f;
constexpr Vec2 kBossCard{400.0f, kGridHeight + kGap + kMasteryRow};
constexpr float kBlockGap = 40.0f;
constexpr Vec2 kBlock{kGridWidth + kBlockGap + kBossCard.x, kBossCard.y};
constexpr float kBlockTop = -350.0f;  // under the header's dots
constexpr int kMultiBossCards = 4;
constexpr Vec2 kMultiBossCard{290.0f, kBossCard.y};
constexpr Vec2 kWideCard{720.0f, kBossCard.y};
constexpr float kMark = 44.0f;
constexpr float kTitleBox = 84.0f;
constexpr Vec2 kFootButton{380.0f, theme::kMinTouch};
constexpr Color kMasterFill = Color::Hex(0x3b3114, 0.55f);
constexpr Color kHellRim = Color::Hex(0xff5a1f);
constexpr Color kBossBase = Color::Hex(0x4a1a18, 0.96f);
constexpr Color kGauntletBase = Color::Hex(0x2d2450, 0.96f);
constexpr Color kSurvivalBase = Color::Hex(0x1e3350, 0.96f);
constexpr Color kSurvivalRim = Color::Hex(0x5aa0ff);
static_assert(kBlock.x <=
                  theme::kNarrowestWidth * (1.0f - 2.0f * theme::kSafeFraction.x) - 2.0f * theme::kSafeMargin,
              "the sector's block fits the narrowest screen");
static_assert(kMultiBossCards * kMultiBossCard.x + (kMultiBossCards - 1) * kGap <= kBlock.x,
              "a sector of bosses fits the block");

// The card's face: a rounded panel that lets the touch through to the card.
void Face(Object& card, const char* name, Vec2 size, Color fill, Color rim) {
  w::PanelWidget face = w::MakePanel(card, name, size, {}, {fill, rim, theme::radius::kCard, false});
  face.fill.raycastTarget = false;
}

// A look the map switches on over the face: selected (the accent) or mastered (gold), hidden at first.
Handle<Object> Look(Object& card, const char* name, Vec2 size, Color fill, Color rim) {
  Object& look = w::MakeStretched(card, name).GetObject();
  Face(look, "face", size, fill, rim);
  look.SetActive(false);
  return &look;
}

Handle<Object> Selected(Object& card, const char* name, Vec2 size) {
  return Look(card, name, size, c::kAccent.WithAlpha(0.3f), c::kAccent);
}

// Mastered: a gold rim and, with `line`, a word and a star along the card's foot.
Handle<Object> Mastered(Object& card, const char* name, Vec2 size, Color rim, const char* line) {
  Handle<Object> look = Look(card, name, size, kMasterFill, rim);
  if (*line) {
    w::MakeIcon(*look.Get(), "star", Icon::Star, 40.0f, rim, {{0.5f, 0.0f}, {-110.0f, 24.0f}});
    w::MakeLabel(*look.Get(), "text", line, theme::font::kSmall, rim, {200.0f, 40.0f},
                 {{0.5f, 0.0f}, {20.0f, 24.0f}}, TextAnchor::MiddleCenter, true);
  } else {
    w::MakeStarRow(*look.Get(), "stars", 3, 24.0f, {{0.0f, 1.0f}, {12.0f, -12.0f}}).SetStars(3);
  }
  return look;
}

// A round mark at the card's top right that tells what the stage still pays.
Handle<Object> Mark(Object& card, const char* name, Icon icon, Color colour) {
  return &MakeMapMark(card, name, icon, colour, kMark, {{1.0f, 1.0f}, {-10.0f, -10.0f}});
}

// A card: its touch area, a button and the map's button class on it.
template <class B>
B& Card(Object& parent, std::string name, Vec2 size, w::Spot at, MenuStagesGolf& map) {
  Object& o = w::MakeRect(parent, std::move(name), size, at).GetObject();
  o.AddComponent<engine::Image>().color = Color(1, 1, 1, 0);  // the touch area
  auto& b = o.AddComponent<B>();
  b.menuStages = &map;
  b.onPressButton = &o.AddComponent<engine::Button>();
  return b;
}

game::stageButtonGolf& StageCard(Object& grid, int i, MenuStagesGolf& map) {
  const float x = float(i % kColumns) * (kCard.x + kGap);
  const float y = -float(i / kColumns) * (kCard.y + kGap);
  auto& b =
      Card<game::stageButtonGolf>(grid, "stage" + std::to_string(i), kCard, {{0.0f, 1.0f}, {x, y}}, map);
  Object& o = b.GetObject();
  Face(o, "face", kCard, c::kPanelRaised, Color::Hex(0xffffff, 0.22f));
  b.icon_Stage_Master = Mastered(o, "icon_Stage_Master", kCard, c::kGold, "");
  b.icon_Pip = Look(o, "icon_Pip", kCard, Color::Hex(0x1d3b3d, 0.6f), Color::Hex(0x4fd1c5));
  b.icon_Pip_Master = Mastered(o, "icon_Pip_Master", kCard, c::kGold, "");
  b.icon_Stage_Selected = Selected(o, "icon_Stage_Selected", kCard);
  engine::Text& title =
      w::MakeLabel(o, "txt_title", "", theme::font::kSmall, c::kText, {kCard.x - 24.0f, kTitleBox},
                   {{0.5f, 0.0f}, {0.0f, 14.0f}}, TextAnchor::MiddleCenter, true);
  title.wrap = true;
  title.bestFit = true;
  title.minSize = theme::font::kSmall * 0.7f;
  title.maxSize = theme::font::kSmall;
  b.txt_title = &title;
  b.Reward_Pass = Mark(o, "Reward_Pass", Icon::Cash, c::kCash);
  b.Reward_Master = Mark(o, "Reward_Master", Icon::Shard, c::kShards);
  b.Reward_Pip = Mark(o, "Reward_Pip", Icon::Cash, c::kCash);
  return b;
}

// A reward line of a boss card: an icon and its value.
Handle<Object> BossReward(Object& card, const char* name, Icon icon, Color colour, float y,
                          Handle<engine::Text>& value) {
  Object& row = w::MakeRect(card, name, {160.0f, 56.0f}, {{0.5f, 0.0f}, {0.0f, y}}).GetObject();
  w::MakeIcon(row, "icon", icon, 44.0f, colour, {{0.0f, 0.5f}, {0.0f, 0.0f}});
  value = &w::MakeLabel(row, "value", "0", theme::font::kBody, colour, {110.0f, 56.0f},
                        {{1.0f, 0.5f}, {0.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
  row.SetActive(false);
  return &row;
}

game::stageButtonGolf_Boss& BossCard(Object& parent, std::string name, Vec2 size, w::Spot at,
                                     MenuStagesGolf& map) {
  auto& b = Card<game::stageButtonGolf_Boss>(parent, std::move(name), size, at, map);
  Object& o = b.GetObject();
  Face(o, "face", size, kBossBase, c::kDanger);
  b.icon_Boss_Master = Mastered(o, "icon_Boss_Master", size, c::kGold, "BEATEN");
  b.icon_Hell_Master = Mastered(o, "icon_Hell_Master", size, kHellRim, "BEATEN");
  b.icon_Selected = Selected(o, "icon_Selected", size);
  w::MakeIcon(o, "glyph", Icon::Fire, 110.0f, c::kDanger, {{0.5f, 1.0f}, {0.0f, -40.0f}});
  engine::Text& title =
      w::MakeLabel(o, "title", "", theme::font::kHeading, c::kText, {size.x - 40.0f, 120.0f},
                   {{0.5f, 0.5f}, {0.0f, -10.0f}}, TextAnchor::MiddleCenter, true);
  title.wrap = true;
  title.bestFit = true;
  title.minSize = theme::font::kSmall;
  title.maxSize = theme::font::kHeading;
  b.txt_bossTitles.push_back(&title);
  // The rewards, one a line, so that a narrow card holds both.
  b.rewardBossMoney = BossReward(o, "rewardBossMoney", Icon::Cash, c::kCash, 96.0f, b.txt_rewardBossMoney);
  b.rewardBossGold = BossReward(o, "rewardBossGold", Icon::GoldBar, c::kGold, 36.0f, b.txt_rewardBossGold);
  return b;
}

// The stages and the boss: the cards in two rows with the sector's mastery beneath, the boss on the right.
void StagesGroups(Object& block, MenuStagesGolf& map) {
  Object& stages =
      w::MakeRect(block, "SectorType_Stages", {kGridWidth, kBlock.y}, {{0.0f, 0.5f}, {}}).GetObject();
  map.SectorType_Stages = &stages;
  Object& grid =
      w::MakeRect(stages, "grid", {kGridWidth, kGridHeight}, {{0.5f, 1.0f}, {0.0f, 0.0f}}).GetObject();
  for (int i = 0; i < kStageCards; ++i) map.stageIcons.push_back(&StageCard(grid, i, map));
  w::PanelWidget row =
      w::MakePanel(stages, "mastery", {kGridWidth, kMasteryRow}, {{0.5f, 0.0f}, {}}, theme::kCardStyle);
  Object& r = row.root;
  w::MakeIcon(r, "star", Icon::Star, 48.0f, c::kGold, {{0.0f, 0.5f}, {theme::space::kGap, 0.0f}});
  map.txt_masteryCount =
      &w::MakeLabel(r, "txt_masteryCount", "0/0", theme::font::kBody, c::kText, {110.0f, kMasteryRow},
                    {{0.0f, 0.5f}, {90.0f, 0.0f}}, TextAnchor::MiddleLeft, true);
  map.slider_mastery = &w::MakeProgressBar(r, "slider_mastery", {300.0f, 24.0f}, c::kGold, 0.0f,
                                           {{0.0f, 0.5f}, {210.0f, 0.0f}});
  w::MakeLabel(r, "caption", "MASTERY", theme::font::kSmall, c::kTextDim, {150.0f, kMasteryRow},
               {{1.0f, 0.5f}, {-130.0f, 0.0f}}, TextAnchor::MiddleRight, true);
  w::MakeIcon(r, "gold", Icon::GoldBar, 44.0f, c::kGold, {{1.0f, 0.5f}, {-70.0f, 0.0f}});
  map.txt_masteryReward =
      &w::MakeLabel(r, "txt_masteryReward", "0", theme::font::kBody, c::kGold, {50.0f, kMasteryRow},
                    {{1.0f, 0.5f}, {-theme::space::kGap, 0.0f}}, TextAnchor::MiddleRight, true);

  Object& boss = w::MakeRect(block, "SectorType_Boss", kBossCard, {{1.0f, 0.5f}, {}}).GetObject();
  map.SectorType_Boss = &boss;
  map.stageButtonBoss = &BossCard(boss, "stageButtonBoss", kBossCard, {}, map);
}

void MultiBossGroup(Object& block, MenuStagesGolf& map) {
  Object& group = w::MakeStretched(block, "SectorType_MultiBoss").GetObject();
  map.SectorType_MultiBoss = &group;
  for (int j = 0; j < kMultiBossCards; ++j)
    map.multiBossIcons.push_back(
        &BossCard(group, "boss" + std::to_string(j), kMultiBossCard, {{0.5f, 0.5f}, {}}, map));
}

// A card of its own in the middle of the block, inside the group of its sector kind.
template <class B>
B& WideCard(Object& block, const char* group, Handle<Object>& groupField, const char* name, Color base,
            Color rim, Handle<Object> B::*master, Handle<Object> B::*selected, const char* masterLine,
            MenuStagesGolf& map) {
  Object& g = w::MakeStretched(block, group).GetObject();
  groupField = &g;
  auto& b = Card<B>(g, name, kWideCard, {}, map);
  Object& o = b.GetObject();
  Face(o, "face", kWideCard, base, rim);
  b.*master = Mastered(o, (std::string(name) + "_Master").c_str(), kWideCard, c::kGold, masterLine);
  b.*selected = Selected(o, (std::string(name) + "_Selected").c_str(), kWideCard);
  return b;
}

void GauntletGroup(Object& block, MenuStagesGolf& map) {
  using B = game::stageButtonGolf_Gauntlet;
  auto& b = WideCard<B>(block, "SectorType_Gauntlet", map.SectorType_Gauntlet, "gauntletIcon", kGauntletBase,
                        c::kShards, &B::icon_Gauntlet_Master, &B::icon_Gauntlet_Selected, "BEATEN", map);
  map.gauntletIcon = &b;
  Object& o = b.GetObject();
  w::MakeIcon(o, "glyph", Icon::Sight, 100.0f, c::kShards, {{0.5f, 1.0f}, {0.0f, -36.0f}});
  w::MakeLabel(o, "caption", "GAUNTLET", theme::font::kHeading, c::kText, {kWideCard.x, 60.0f},
               {{0.5f, 1.0f}, {0.0f, -146.0f}}, TextAnchor::MiddleCenter, true);
  w::MakeLabel(o, "needs", "RUN IT WITH EVERY GUN YOU OWN", theme::font::kSmall, c::kTextDim,
               {kWideCard.x, 40.0f}, {{0.5f, 1.0f}, {0.0f, -206.0f}}, TextAnchor::MiddleCenter, true);
  Handle<Object>* checks[] = {&b.uspCheck, &b.m590Check, &b.microCheck, &b.hunterCheck};
  Handle<engine::Text>* texts[] = {&b.txt_uspCheck, &b.txt_m590Check, &b.txt_microCheck, &b.txt_hunterCheck};
  constexpr float kGunColumn = 300.0f, kGunRow = 64.0f;
  for (size_t g = 0; g < std::size(checks); ++g) {
    const float x = (g % 2 == 0 ? -0.5f : 0.5f) * kGunColumn;
    const float y = 110.0f - float(g / 2) * kGunRow;
    Object& line =
        w::MakeRect(o, "gun" + std::to_string(g), {kGunColumn - 20.0f, 56.0f}, {{0.5f, 0.0f}, {x, y}})
            .GetObject();
    *checks[g] =
        &w::MakeIcon(line, "check", Icon::Check, 40.0f, c::kCash, {{0.0f, 0.5f}, {0.0f, 0.0f}}).GetObject();
    *texts[g] = &w::MakeLabel(line, "name", std::string(game::GlobalVar::gunNames[g]), theme::font::kSmall,
                              c::kText, {kGunColumn - 80.0f, 56.0f}, {{0.0f, 0.5f}, {56.0f, 0.0f}},
                              TextAnchor::MiddleLeft, true);
  }
  b.Reward_Pass = Mark(o, "Reward_Pass", Icon::Cash, c::kCash);
}

void SurvivalGroup(Object& block, MenuStagesGolf& map) {
  using B = game::stageButtonGolf_Survival;
  auto& b = WideCard<B>(block, "SectorType_Survival", map.SectorType_Survival, "survivalIcon", kSurvivalBase,
                        kSurvivalRim, &B::icon_Survival_Master, &B::icon_Survival_Selected, "SURVIVED", map);
  map.survivalIcon = &b;
  Object& o = b.GetObject();
  w::MakeIcon(o, "glyph", Icon::Infinity, 120.0f, kSurvivalRim, {{0.5f, 1.0f}, {0.0f, -50.0f}});
  w::MakeLabel(o, "caption", "WAVES", theme::font::kTitle, c::kText, {kWideCard.x, 80.0f},
               {{0.5f, 1.0f}, {0.0f, -180.0f}}, TextAnchor::MiddleCenter, true);
  w::MakeLabel(o, "line", "Hold out against wave after wave", theme::font::kBody, c::kTextDim,
               {kWideCard.x, 50.0f}, {{0.5f, 1.0f}, {0.0f, -260.0f}}, TextAnchor::MiddleCenter);
  b.Reward_Pass = Mark(o, "Reward_Pass", Icon::Cash, c::kCash);
}

// The map draws the bosses of a sector of bosses and the waves' card without their stages; the scene
// dresses them from the shown sector, and centres the bosses in their row, whenever what is shown changes.
class SectorCardsDresser : public engine::Component {
 public:
  Handle<MenuStagesGolf> map;

  void OnLateFrame() override {
    MenuStagesGolf* m = map.Get();
    if (!m) return;
    const Shown now{m->sectorIndex, m->GetSelectedStageIconIndex(), m->shownType};
    if (now == dressed_) return;
    dressed_ = now;
    if (now.type == SectorType::Multiple_Bosses) DressBosses(*m);
    if (now.type == SectorType::Survival) DressWaves(*m);
  }

 private:
  struct Shown {
    int sector = -1, selected = -1;
    SectorType type = SectorType::Stages_And_Boss;
    bool operator==(const Shown&) const = default;
  };

  struct Sector {
    int first = 0;
    std::vector<std::string> keys;
    std::vector<game::StageData> records;
  };

  static Sector ShownSector(const MenuStagesGolf& m) {
    Sector s;
    const game::GunCampaign* campaign =
        game::FindCampaign(game::globalVar.guns[size_t(game::globalVar.gunNum)]);
    if (!campaign || m.sectorIndex < 0 || m.sectorIndex >= int(campaign->sectorOrder.size())) return s;
    s.first = game::SectorFirstPosition(*campaign, m.sectorIndex);
    s.keys = game::SectorMasteryManager::GetSectorStages(m.sectorIndex);
    s.records = game::SectorMasteryManager::GetStagesData(s.keys);
    return s;
  }

  static void DressBosses(MenuStagesGolf& m) {
    const Sector s = ShownSector(m);
    const int shown = std::min(int(s.records.size()), int(m.multiBossIcons.size()));
    const float width = float(shown) * kMultiBossCard.x + float(std::max(shown - 1, 0)) * kGap;
    for (int j = 0; j < shown; ++j) {
      game::stageButtonGolf_Boss* icon = m.multiBossIcons[size_t(j)].Get();
      if (!icon) continue;
      icon->SetStageButton(s.records[size_t(j)], s.keys[size_t(j)], s.first + j, j);
      if (auto* rect = icon->GetObject().GetComponent<engine::UiRect>())
        theme::AnchorAt(
            *rect, {0.5f, 0.5f},
            {-width * 0.5f + kMultiBossCard.x * 0.5f + float(j) * (kMultiBossCard.x + kGap), 0.0f});
    }
  }

  static void DressWaves(MenuStagesGolf& m) {
    const Sector s = ShownSector(m);
    if (game::stageButtonGolf_Survival* icon = m.survivalIcon.Get(); icon && !s.records.empty())
      icon->SetStageButton(s.records.front(), s.keys.front(), s.first, 0);
  }

  Shown dressed_;
};

// Play goes through the stage map, which the hub's start reads: it is shown on the view's sector with the
// view's stage selected, and the view steps aside.
void PlayThroughStageMap(MenuStagesGolf& golf, game::MenuStages& map, game::menuManager& hub) {
  map.sectorIndex = golf.sectorIndex;
  map.selectedStageIconIndex = golf.GetSelectedStageIconIndex();
  map.SetSectorData();
  const int selected = golf.GetSelectedStageIconIndex();
  map.SetIntelVisible(selected >= 0);
  if (selected >= 0) {
    const std::string_view gun = game::globalVar.guns[size_t(game::globalVar.gunNum)];
    const std::string_view key = game::StageKeyAt(gun, game::globalVar.stageIndex);
    if (const auto* stages = game::globalVar.stageData.Find(gun))
      if (const game::StageData* sd = stages->Find(key)) {
        map.SetRewardData(*sd);
        map.SetGunLevelWarnings(*sd);
      }
    map.SetStageTitle(key);
  }
  golf.GetObject().SetActive(false);
  map.GetObject().SetActive(true);
  hub.startGame();
}

// The stage map's header button that opens the view on the sector of the gun's next stage.
void OpenButton(game::MenuStages& map, MenuStagesGolf& golf) {
  Object* safe = map.GetObject().FindChild("safe");
  if (!safe) return;
  w::ButtonWidget open =
      w::MakeRoundButton(*safe, "Button_SectorView", Icon::MapPin, theme::kMinTouch,
                         {{1.0f, 1.0f}, {-theme::space::kEdge, kMapHeaderY}}, theme::kSecondaryButton);
  w::MakeLabel(*safe, "Button_SectorView_caption", "SECTOR", theme::font::kSmall, c::kText,
               {theme::kMinTouch + 40.0f, 36.0f},
               {{1.0f, 1.0f}, {-theme::space::kEdge + 20.0f, kMapHeaderY - theme::kMinTouch - 4.0f}},
               TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Outline;
  open.button.onClick.Subscribe(&golf,
                                [g = Handle<MenuStagesGolf>(&golf), m = Handle<game::MenuStages>(&map)] {
                                  if (!g || !m) return;
                                  m->GetObject().SetActive(false);
                                  g->GetObject().SetActive(true);
                                  g->ResetMenuStages();
                                  g->InitializeMenu();
                                });
}

}  // namespace

MenuStagesGolf& BuildSectorMap(Object& parent, game::menuManager& hub, game::MenuStages& map,
                               game::AudioManager* board) {
  Object& root = w::MakeStretched(parent, "MenuStagesGolf").GetObject();
  auto& golf = root.AddComponent<MenuStagesGolf>();
  root.AddComponent<SectorCardsDresser>().map = &golf;
  auto& dim = root.AddComponent<engine::Image>();  // the armoury stays in sight, quieter behind the view
  dim.color = kDim;
  dim.raycastTarget = false;
  Object& screen = root.CreateChild("safe");
  theme::ApplySafeFrame(screen.AddComponent<engine::UiRect>());
  golf.MenuManager = &hub;
  if (board) golf.audioManager = board;
  const Handle<MenuStagesGolf> g(&golf);
  const Handle<game::MenuStages> m(&map);
  const Handle<game::menuManager> h(&hub);

  // The header: back to the stage map, the gun's name, the sector's title between its arrows, and one dot
  // for each sector the longest campaign has, centred for this gun's; the map hides those it does not have.
  size_t most = 0;
  for (const game::GunCampaign& c : game::Campaigns()) most = std::max(most, c.sectorOrder.size());
  const game::GunCampaign* campaign =
      game::FindCampaign(game::globalVar.guns[size_t(game::globalVar.gunNum)]);
  MapHeader header = BuildMapHeader(screen, int(most), campaign ? int(campaign->sectorOrder.size()) : 0);
  header.back.onClick.Subscribe(&golf, [g, m] {
    if (!g || !m) return;
    g->GetObject().SetActive(false);
    m->GetObject().SetActive(true);
  });
  header.previous.onClick.Subscribe(&golf, [g] {
    if (g) g->NavigateSector(false);
  });
  header.next.onClick.Subscribe(&golf, [g] {
    if (g) g->NavigateSector(true);
  });
  golf.txt_sector_title = &header.title;
  golf.sectorDotNavs = std::move(header.dots);

  // The block of cards, by the sector's kind, and the locks over it.
  Object& block = w::MakeRect(screen, "block", kBlock, {{0.5f, 1.0f}, {0.0f, kBlockTop}}).GetObject();
  StagesGroups(block, golf);
  MultiBossGroup(block, golf);
  GauntletGroup(block, golf);
  SurvivalGroup(block, golf);
  golf.sectorLocked_BeatPreviousBoss = &MakeMapLock(
      block, "sectorLocked_BeatPreviousBoss", "Beat the boss of the sector before to open this one", kBlock);
  golf.sectorLocked_NeedVariant = &MakeMapLock(block, "sectorLocked_NeedVariant",
                                               "Upgrade your gun's variant to open this sector", kBlock);

  // The foot: Upgrade, then Play at the corner.
  w::ButtonWidget play =
      w::MakeButton(screen, "btn_Play", {.label = "PLAY", .icon = Icon::Play, .width = kFootButton.x},
                    {{1.0f, 0.0f}, {-theme::space::kEdge, theme::space::kEdge}});
  play.button.onClick.Subscribe(&golf, [g, m, h] {
    if (g && m && h) PlayThroughStageMap(*g.Get(), *m.Get(), *h.Get());
  });
  golf.btn_Play = &play.button.GetObject();
  w::ButtonWidget upgrade = w::MakeButton(
      screen, "btn_Upgrade",
      {.label = "UPGRADE", .icon = Icon::Gear, .style = &theme::kSecondaryButton, .width = kFootButton.x},
      {{1.0f, 0.0f}, {-theme::space::kEdge - kFootButton.x - theme::space::kGap, theme::space::kEdge}});
  upgrade.button.onClick.Subscribe(&golf, [g, h] {
    if (!g || !h) return;
    g->GetObject().SetActive(false);
    h->Button_Enter_Upgrade();
  });
  golf.btn_Upgrade = &upgrade.button.GetObject();

  OpenButton(map, golf);
  root.SetActive(false);
  return golf;
}

}  // namespace content
