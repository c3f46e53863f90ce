/*
 * Builds what the player sees and touches during a stage, and stores the pieces in the HUD
 * component that drives them. Touch controls, counters and the clock go under the safe area; the
 * flash, crosshair, messages and floating numbers go directly on the canvas. Both hands' layouts
 * are built, while the fire button, the counters and the corner buttons exist once and are placed
 * for the hand set at build time. Most positions are written once as distances inwards from an
 * edge and mirrored by a sign. The clock also gets a small component that hides it under the
 * currency bar.
 */
#include "content/screens/stage_hud.h"

#include <string>

#include "content/screens/boost_panel.h"

#include "content/screens/stage_animations.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/economy/top_bar.h"
#include "game/presentation/desktop_controls.h"
#include "game/presentation/flasher.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/presentation/menu_briefing.h"

namespace content::screens {

namespace w = content::widgets;
namespace c = content::theme::colour;
using engine::Object;
using engine::Vec2;

namespace {

// The stage's clock stands at the top middle, where the currency bar lies when it comes down over a stage
// (an offer, the end of a stage): while the bar is down the clock fades, so it does not peek out between
// the bar's pills.
class ClockUnderTopBar : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> group;
  // Asks for the bar anew every frame, so the bar may appear or vanish at any time; with no bar
  // the clock shows. The alpha goes straight to 0 or 1 and the object itself stays active, because
  // this component sits on the clock and has to keep running to bring it back.
  void OnLateFrame() override {
    const game::TopBar* bar = game::TopBar::Instance().Get();
    const bool covered = bar && bar->GetObject().ActiveInHierarchy() && !bar->isHidden;
    if (engine::CanvasGroup* g = group.Get()) g->alpha = covered ? 0.0f : 1.0f;
  }
};

constexpr float kEdge = theme::space::kEdge;
constexpr float kCounterStep = 84.0f + theme::space::kTight;  // one currency pill below the other
constexpr float kPromptGap = 14.0f;                           // between a control and its name

// Where each touch control of the thumb's hand sits, measured inwards from the bottom corner.
struct ControlSpot {
  // The offset is written as positive distances for either hand; BuildHand turns x to the side it
  // needs, so one entry serves both layouts.
  const char* name;
  content::Icon icon;
  float size;
  Vec2 offset;
  const char* prompt;
};
constexpr ControlSpot kReload{
    "Button_Reload", content::Icon::Reload, theme::hud::kAction, {kEdge + 380.0f, kEdge + 30.0f}, "RELOAD"};
constexpr ControlSpot kIron{
    "Button_Iron", content::Icon::Sight, theme::hud::kAction, {kEdge + 330.0f, kEdge + 250.0f}, "SIGHT"};
constexpr ControlSpot kBoost{
    "Button_Boost", content::Icon::Boost, theme::hud::kAction, {kEdge + 86.0f, kEdge + 400.0f}, "BOOST"};
constexpr Vec2 kFireOffset{kEdge + 20.0f, kEdge + 40.0f};
constexpr Vec2 kMagazineOffset{kEdge + 600.0f, kEdge + 30.0f};
constexpr float kMagazineFontSize = 56.0f;

// The three message slots float up above the crosshair, the first nearest to it.
constexpr float kMessageRise[3] = {230.0f, 290.0f, 350.0f};
// The slots' centres are 60 apart while each box is 84 high, so neighbouring boxes overlap by 24.
// The lines stay apart only as long as each text is a single line well inside its box.
constexpr Vec2 kMessageBox{900.0f, 84.0f};

constexpr float kReticleDot = 16.0f;  // canvas units across
constexpr engine::Color kReticleRed = engine::Color::Hex(0xff3b30, 0.95f);

// The floating numbers fly up from just above the crosshair; the score pop-up rises from below it.
constexpr Vec2 kNumberBox{240.0f, 60.0f};
// The numbers' spots and throws are small steps; the pool is drawn half as large again to spread them.
constexpr float kNumberPoolScale = 1.5f;
// Negative, so the score starts 230 below the centre.
constexpr float kScoreRise = -230.0f;

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
  return engine::Resources::Load<engine::AudioClip>(content::SoundPath(name));
}

// Makes an empty, outlined line at the given height above the centre. The position is set again
// after the anchors, so that it counts from the centred pivot.
engine::Text& MessageText(Object& parent, const char* name, float rise, float size, engine::Color colour) {
  engine::Text& t = w::MakeLabel(parent, name, "", size, colour, kMessageBox, {{0.5f, 0.5f}, {0.0f, rise}},
                                 engine::TextAnchor::MiddleCenter, true);
  t.effect = engine::TextEffect::Outline;
  t.effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.7f);
  t.effectDistance = {3.0f, -3.0f};
  // MakeLabel anchors the pivot at the spot; centre it so that the slots move about their middles.
  t.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  t.Rect().SetAnchoredPosition({0.0f, rise});
  return t;
}

// One hand's layout: the action buttons, the magazine and the prompts, on the side of that hand.
struct HandParts {
  // The two image pointers may be null, since a button can come without an icon; the other members
  // are set in every case.
  Object* root;
  Object* reload;
  Object* iron;
  Object* boost;
  Object* reloadImage;
  Object* ironImage;
  engine::Text* mag;
  Object* lowMag;
  Object* prompts;
};

// Builds one hand's controls and wires reload and sight to the HUD. The side is the anchor's x,
// and inward is the direction from that edge towards the middle: Reload lies at anchor 1 with x =
// -(kEdge + 380) for the right hand, and at anchor 0 with x = kEdge + 380 for the left. The left
// hand's controls carry the suffix "_left", so that the names of the two sets differ.
HandParts BuildHand(Object& buttons, const char* name, bool leftHanded, game::HUD& hud) {
  const float side = leftHanded ? 0.0f : 1.0f;
  const float inward = leftHanded ? 1.0f : -1.0f;
  const char* suffix = leftHanded ? "_left" : "";
  Object& root = w::MakeRect(buttons, name, {0.0f, 0.0f}).GetObject();
  root.GetComponent<engine::UiRect>()->Stretch();
  // The prompts share a stretched parent of their own, so all the names can be hidden at once
  // while the buttons stay, and their offsets count from the same corners as the buttons' do.
  Object& prompts = w::MakeRect(root, std::string("Button_Prompts") + suffix, {0.0f, 0.0f}).GetObject();
  prompts.GetComponent<engine::UiRect>()->Stretch();

  // Makes a button and its name above it. The label is 60 wider than the button and is pushed 30
  // back towards the screen's edge, which leaves 30 over on each side and so centres it. On the
  // right a button of width s spans x - s to x, and its label x - s - 30 to x + 30.
  auto control = [&](const ControlSpot& spot) -> w::ButtonWidget {
    const Vec2 at{spot.offset.x * inward, spot.offset.y};
    w::ButtonWidget b = w::MakeRoundButton(root, std::string(spot.name) + suffix, spot.icon, spot.size,
                                           {{side, 0.0f}, at}, theme::kHudButton);
    w::MakeLabel(prompts, std::string(spot.prompt), spot.prompt, theme::font::kSmall, c::kText,
                 {spot.size + 60.0f, 40.0f},
                 {{side, 0.0f}, {at.x - 30.0f * inward, at.y + spot.size + kPromptGap}},
                 engine::TextAnchor::MiddleCenter, true)
        .effect = engine::TextEffect::Shadow;
    return b;
  };
  w::ButtonWidget reload = control(kReload);
  w::ButtonWidget iron = control(kIron);
  // Boost gets no handler here; BuildStageHud passes both hands' boost buttons to
  // BuildBoostControls.
  w::ButtonWidget boost = control(kBoost);
  boost.icon->color = c::kGold;
  reload.button.onClick.Subscribe<&game::HUD::ButtonReload>(&hud);
  iron.button.onClick.Subscribe<&game::HUD::ButtonIron>(&hud);

  w::MagazineWidget mag = w::MakeMagazine(root, std::string("magazine") + suffix,
                                          {{side, 0.0f}, {kMagazineOffset.x * inward, kMagazineOffset.y}});
  mag.count.text = "--";
  mag.count.fontSize = kMagazineFontSize;  // two digits clear of the low-magazine mark
  // The values are matched to HandParts by position, and several neighbours share a type, so a
  // swapped pair would still compile.
  return {&root,
          &reload.button.GetObject(),
          &iron.button.GetObject(),
          &boost.button.GetObject(),
          reload.icon ? &reload.icon->GetObject() : nullptr,
          iron.icon ? &iron.icon->GetObject() : nullptr,
          &mag.count,
          &mag.lowIcon,
          &prompts};
}

}  // namespace

// Takes two parents: the safe area for what must stay reachable and readable, and the whole canvas
// for what belongs to the middle or the full extent of the screen. The handedness is read once
// here, so a later change of the setting does not by itself move the fire button, the counters or
// the corner buttons.
StageHudParts BuildStageHud(Object& canvas, Object& safe, const std::string& information) {
  const bool leftHanded = game::globalVar.isLeftHanded;
  const float side = leftHanded ? 0.0f : 1.0f;
  const float inward = leftHanded ? 1.0f : -1.0f;

  // The flash lies under everything else of the interface, so the boost tint never hides a button.
  Object& flash = canvas.CreateChild("Flasher");
  flash.SetLabel("Flasher");
  flash.AddComponent<engine::UiRect>().Stretch();
  // Siblings are drawn in order, so index 0 puts the flash beneath whatever the canvas already
  // holds.
  flash.GetTransform().SetSiblingIndex(0);
  auto& flashImage = flash.AddComponent<engine::Image>();
  // The image covers the whole screen, so as a raycast target it could take touches meant for the
  // controls.
  flashImage.raycastTarget = false;
  flashImage.sprite = FlashVignette();
  // Only the image is off; the object stays active, so the Flasher on it can run.
  flashImage.SetEnabled(false);
  auto& flasher = flash.AddComponent<game::Flasher>();
  flasher.img = &flashImage;
  flasher.white = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  flasher.red = engine::Color(0.86f, 0.12f, 0.08f, 1.0f);
  flasher.blue = engine::Color(0.25f, 0.55f, 1.0f, 1.0f);
  flasher.black = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);

  Object& root = safe.CreateChild("HUD");
  root.SetLabel("HUD");
  root.AddComponent<engine::UiRect>().Stretch();
  auto& audio = root.AddComponent<engine::AudioSource>();
  // A blend of 0 plays the sounds flat, with no position in the scene.
  audio.spatialBlend = 0.0f;
  auto& hud = root.AddComponent<game::HUD>();
  hud.Flasher = &flasher;
  hud.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
  hud.sfx_countdown = Sound("sfx_ui_countdown");
  hud.sfx_end = Sound("sfx_ui_trigger");
  hud.sfx_tap = Sound("sfx_ui_tap");
  root.AddComponent<game::DesktopControls>().hud = &hud;

  // The crosshair in the middle of the screen, in the player's chosen look.
  engine::Image& cross = w::MakeCrosshair(canvas, "crosshair", c::kText);
  // Pure display: a touch in the middle of the screen must not stop at the crosshair, and the same
  // holds for the dot below.
  cross.raycastTarget = false;
  cross.GetObject().AddComponent<game::crosshair>();
  hud.crosshair = &cross.GetObject();
  // The dot a red-dot sight puts on the aim; the gun shows it in a sight that has one.
  Object& reticle = w::MakeRect(canvas, "Reticle", Vec2(kReticleDot)).GetObject();
  reticle.SetLabel("Reticle");
  auto& dot = reticle.AddComponent<engine::Image>();
  dot.sprite = engine::SpriteKit::Circle(64);
  dot.color = kReticleRed;
  dot.raycastTarget = false;
  // The image is disabled but its object stays active, so showing the dot takes only enabling the
  // image.
  dot.SetEnabled(false);

  // The touch controls.
  Object& buttons = w::MakeRect(root, "Buttons", {0.0f, 0.0f}).GetObject();
  buttons.GetComponent<engine::UiRect>()->Stretch();
  hud.Buttons = &buttons;
  w::ButtonWidget fire =
      w::MakeRoundButton(buttons, "Button_Fire", content::Icon::Fire, theme::hud::kFire,
                         {{side, 0.0f}, {kFireOffset.x * inward, kFireOffset.y}}, theme::kFireButton);
  // Fire listens to press and release instead of a click, because a click would report a finished
  // tap and not how long the button is held.
  fire.button.onPressed.Subscribe<&game::HUD::FireButtonPressed>(&hud);
  fire.button.onReleased.Subscribe<&game::HUD::FireButtonReleased>(&hud);
  hud.Button_Fire = &fire.button.GetObject();

  // Both layouts are always made and the HUD gets the roots of both, so switching hands means
  // showing one root and hiding the other.
  const HandParts right = BuildHand(buttons, "Right_Handed", false, hud);
  const HandParts left = BuildHand(buttons, "Left_Handed", true, hud);
  hud.Right_Handed = right.root;
  hud.Left_Handed = left.root;
  hud.Button_Reload = right.reload;
  hud.Button_Reload_left = left.reload;
  hud.Button_Iron = right.iron;
  hud.Button_Iron_left = left.iron;
  hud.Button_Reload_Image = right.reloadImage;
  hud.Button_Reload_Image_left = left.reloadImage;
  hud.Button_Iron_Image = right.ironImage;
  hud.Button_Iron_Image_left = left.ironImage;
  hud.Button_Boost = right.boost;
  hud.Button_Boost_left = left.boost;
  // Needs both hands' boost buttons and the flasher, so it can run only after all of them exist.
  BuildBoostControls(root, canvas, *right.boost, *left.boost, flasher);
  hud.txt_mag = right.mag;
  hud.txt_mag_left = left.mag;
  hud.iconLowMag = right.lowMag;
  hud.iconLowMag_left = left.lowMag;
  hud.Button_Prompts = right.prompts;
  hud.Button_Prompts_left = left.prompts;
  // The fire button's name belongs with the prompts of the hand it is under.
  Object& firePrompts = leftHanded ? *left.prompts : *right.prompts;
  // There is a single fire button, so its name goes into one set of prompts only. Its height is
  // the button's own offset plus the button's size plus the gap.
  w::MakeLabel(firePrompts, "FIRE", "FIRE", theme::font::kSmall, c::kText, {theme::hud::kFire, 40.0f},
               {{side, 0.0f}, {kFireOffset.x * inward, kFireOffset.y + theme::hud::kFire + kPromptGap}},
               engine::TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Shadow;

  // Pause and restart in the far top corner, away from the thumb.
  const float corner = 1.0f - side;
  // Both values are the opposite of the thumb's. For a right-handed player side is 1 and inward
  // -1, so corner is 0 and out is 1: the buttons start at the left edge and run to the right.
  const float out = -inward;
  w::ButtonWidget pause = w::MakeRoundButton(buttons, "Button_Pause", content::Icon::Pause,
                                             theme::hud::kCorner, {{corner, 1.0f}, {kEdge * out, -kEdge}});
  // One button width and 16 units further in than Pause; the hide button below takes two such
  // steps.
  w::ButtonWidget reset =
      w::MakeRoundButton(buttons, "Button_Reset", content::Icon::Reload, theme::hud::kCorner,
                         {{corner, 1.0f}, {(kEdge + theme::hud::kCorner + 16.0f) * out, -kEdge}});
  pause.button.onClick.Subscribe<&game::HUD::ButtonPause>(&hud);
  reset.button.onClick.Subscribe<&game::HUD::Button_ResetGame>(&hud);
  hud.Button_Pause = &pause.button.GetObject();
  hud.Button_Reset = &reset.button.GetObject();
  w::ButtonWidget hide =
      w::MakeRoundButton(buttons, "Button_HideHud", content::Icon::Close, theme::hud::kCorner,
                         {{corner, 1.0f}, {(kEdge + 2.0f * (theme::hud::kCorner + 16.0f)) * out, -kEdge}},
                         theme::kSecondaryButton);
  hide.button.onClick.Subscribe<&game::HUD::Button_HideHudPressed>(&hud);
  hud.Button_HideHud = &hide.button.GetObject();

  // The counters on the thumb's side at the top, the clock in the middle.
  struct CounterRow {
    const char* name;
    w::Currency currency;
    content::Icon icon;
    game::HUD::ObjectRef* counter;
    game::HUD::ObjectRef* mover;
    engine::Handle<engine::Text>* text;
  };
  const CounterRow counters[] = {
      {"Points", w::Currency::Gold, content::Icon::Star, &hud.Points, &hud.mover_Points, &hud.txt_Points},
      {"Money", w::Currency::Cash, content::Icon::Cash, &hud.Money, &hud.mover_Money, &hud.txt_Money},
      {"Gold", w::Currency::Gold, content::Icon::GoldCoin, &hud.Gold, &hud.mover_Gold, &hud.txt_Gold},
  };
  // The rows go downwards, at -kEdge, -kEdge - kCounterStep and -kEdge - 2 * kCounterStep.
  float y = -kEdge;
  for (const CounterRow& row : counters) {
    Object& holder =
        w::MakeRect(root, row.name, {320.0f, 84.0f}, {{side, 1.0f}, {kEdge * inward, y}}).GetObject();
    // The pill is a child of the holder: the holder keeps the place in the column, and the pill
    // can be moved within it without losing that place.
    w::CounterWidget pill = w::MakeCounter(holder, "mover", row.currency, "0");
    // Replaces the currency's icon. Points needs this, because it borrows the look of Gold and
    // would otherwise show the same icon.
    pill.icon.sprite = content::IconSprite(row.icon);
    *row.counter = &holder;
    *row.mover = &pill.root;
    *row.text = &pill.amount;
    y -= kCounterStep;
  }
  w::TimerWidget timer = w::MakeTimer(root, "timerGO", {{0.5f, 1.0f}, {0.0f, -kEdge}});
  hud.timerGO = &timer.root;
  // The group covers the clock and everything under it, so its alpha hides both the normal and the
  // low text.
  timer.root.AddComponent<ClockUnderTopBar>().group = &timer.root.AddComponent<engine::CanvasGroup>();
  w::PanelWidget outOfTime =
      w::MakePanel(canvas, "OutOfTime", {760.0f, 150.0f}, {{0.5f, 0.5f}, {0.0f, 120.0f}});
  outOfTime.fill.color = c::kDanger.WithAlpha(0.94f);
  outOfTime.root.GetComponent<engine::UiRect>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  w::MakeLabel(outOfTime.root, "title", "OUT OF TIME", theme::font::kTitle, c::kText, {720.0f, 150.0f}, {},
               engine::TextAnchor::MiddleCenter, true);
  auto& outOfTimeAnim = outOfTime.root.AddComponent<engine::Animator>();
  outOfTimeAnim.controller = OutOfTimeAnimation();
  // Two switches are off here, the animator and the panel's object. The HUD keeps the animator,
  // and both have to be on before the animation can be seen.
  outOfTimeAnim.SetEnabled(false);
  outOfTime.root.SetActive(false);
  hud.anim_OutOfTime = &outOfTimeAnim;
  hud.txt_Timer = &timer.normal;
  hud.txt_Timer_Low = &timer.low;

  // What the stage asks, shown under the clock while the countdown runs.
  Object& info =
      w::MakeRect(root, "Informations", {900.0f, 56.0f}, {{0.5f, 1.0f}, {0.0f, -kEdge - 96.0f}}).GetObject();
  // The line starts 96 below the clock's top edge and takes its text from the caller.
  w::MakeLabel(info, "txt_Information", information, theme::font::kSmall, c::kText, {900.0f, 56.0f}, {},
               engine::TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Shadow;
  info.AddComponent<engine::Animator>().controller = InformationAnimation();
  hud.Informations = &info;

  // The message slots and the floating numbers, over the middle of the screen.
  hud.txt_Message1 = &MessageText(canvas, "txt_Message1", kMessageRise[0], theme::font::kTitle, c::kGold);
  hud.txt_Message2 = &MessageText(canvas, "txt_Message2", kMessageRise[1], theme::font::kHeading, c::kCash);
  hud.txt_Message3 = &MessageText(canvas, "txt_Message3", kMessageRise[2], theme::font::kHeading, c::kCash);
  // These rects are read through the three texts, so they can be set only after the texts above.
  hud.rect_Messsage1 = &hud.txt_Message1->Rect();
  hud.rect_Messsage2 = &hud.txt_Message2->Rect();
  hud.rect_Messsage3 = &hud.txt_Message3->Rect();

  Object& layer = w::MakeRect(canvas, "damageDisplay", {0.0f, 0.0f}).GetObject();
  layer.GetComponent<engine::UiRect>()->Stretch();
  auto& damage = layer.AddComponent<game::HUDDamageDisplay>();
  Object& pool = w::MakeRect(layer, "pool", {0.0f, 0.0f}).GetObject();
  // The scale applies to all that is in the pool: a step of 10 shows as 15, the font size of 20 as
  // 30, and the 240 by 60 box as 360 by 90.
  pool.GetTransform().SetLocalScale(engine::Vec3(kNumberPoolScale, kNumberPoolScale, 1.0f));
  // Fills every slot once, so the texts can be reused without making new objects during play. The
  // names count from 1 and the slots from 0: "text1" is texts[0], and its rect has the same index.
  for (int i = 0; i < game::kDamageTextPoolSize; ++i) {
    engine::Text& t = w::MakeLabel(pool, "text" + std::to_string(i + 1), "", 20.0f, c::kText, kNumberBox, {},
                                   engine::TextAnchor::MiddleCenter, true);
    t.effect = engine::TextEffect::Outline;
    t.effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.8f);
    damage.texts[i] = &t;
    damage.rects[i] = &t.Rect();
  }
  // The score is a child of the layer and not of the pool, so the pool's scale leaves its size and
  // its distance from the centre alone.
  engine::Text& score =
      w::MakeLabel(layer, "text_Score", "", theme::font::kHuge, c::kGold, {400.0f, 120.0f},
                   {{0.5f, 0.5f}, {0.0f, kScoreRise}}, engine::TextAnchor::MiddleCenter, true);
  score.effect = engine::TextEffect::Outline;
  score.effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.75f);
  // Centres the pivot, then sets the position again, as for the message slots.
  score.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  score.Rect().SetAnchoredPosition({0.0f, kScoreRise});
  // Starts hidden; the display component holds both the text and its object, one to write to and
  // one to switch on.
  score.GetObject().SetActive(false);
  damage.text_Score = &score;
  damage.go_scoreText = &score.GetObject();
  hud.damageDisplay = &layer;

  return {root, hud, damage, flasher};
}

}  // namespace content::screens
