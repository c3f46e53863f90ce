/*
 * Builds the bar of counters at the top of the screen as a prefab and wires it to game::TopBar,
 * which gets handles to the parts it has to change. The row is filled from the right: a running
 * offset places the three currency pills, then the boost meter, then the energy slot, and the two
 * boost panels are centred from that same offset. Amount changes pop through a small animator
 * beside each pill, and one more animator on the safe frame swells the whole row. Both kinds run
 * on unscaled time and find their targets by object name, so names and clip tracks must change
 * together.
 */
#include "content/screens/top_bar.h"

#include "content/screens/widgets.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/top_bar.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float kBarHeight = 96.0f;   // the strip the counters sit in
// The full row is 1516 units wide, while the safe frame of a 4:3 canvas is 1440 * 0.96 - 32 =
// 1350.4. Scaled by 0.78 the row takes about 1182. Even at the peak of the level-up swell, 0.78 *
// 1.12, it is about 1324 and still fits.
constexpr float kRowScale = 0.78f;    // the row is laid out at full pill size, then scaled to fit 4:3
constexpr float kGap = 14.0f;         // between slots, before scaling
// Has to match the width MakeCounter really draws, because the row's offsets are added up from
// this number and not read from the widget.
constexpr float kPillWidth = 320.0f;  // the widgets' currency pill
constexpr float kEnergyWidth = 200.0f;
constexpr float kBoostWidth = 300.0f;
constexpr float kSlotHeight = 84.0f;
constexpr float kAdderDrop = 70.0f;  // the adder pops this far below its counter
constexpr Vec2 kRefillSize{520.0f, 300.0f};
constexpr Vec2 kFullSize{420.0f, 110.0f};

// A dark pill of its own for the energy and boost slots.
w::PanelWidget Slot(Object& row, const char* name, float width, float right) {
  // `right` is the distance from the row's right edge to the slot's right edge, hence the minus
  // sign. A corner radius of half the height, 42 of 84, rounds the ends fully.
  return w::MakePanel(row, name, {width, kSlotHeight}, {{1.0f, 0.5f}, {-right, 0.0f}},
                      {c::kPanel, c::kPanelRim, int(kSlotHeight * 0.5f), false});
}

// The adder beside a counter: an animated label that pops with the amount of a change.
struct Adder {
  // Both are references to components in the scene; the caller stores them in the bar's handles
  // and the struct itself is then dropped.
  engine::Animator& anim;
  engine::Text& text;
};
Adder MakeAdder(Object& row, const char* name, engine::Color tone, float right, float width,
                const char* trigger) {
  // The animator sits on this holder and scales the child named "label", the name
  // AdderController's clips track. The holder keeps its place and scale, so the pop never disturbs
  // the layout.
  engine::UiRect& holder = w::MakeRect(row, name, {width, 60.0f}, {{1.0f, 0.5f}, {-right, -kAdderDrop}});
  engine::Text& text = w::MakeLabel(holder.GetObject(), "label", "", theme::font::kHeading, tone,
                                    {width, 60.0f}, {}, engine::TextAnchor::MiddleCenter, true);
  text.effect = engine::TextEffect::Outline;
  text.effectColor = engine::Color::Hex(0x000000, 0.7f);
  // Starts at nothing, the same scale the controller's hidden state holds, so the label cannot
  // show before the animator first writes to it.
  text.GetTransform().SetLocalScale(Vec3(0.0f));
  auto& anim = holder.GetObject().AddComponent<engine::Animator>();
  anim.controller = AdderController(trigger);
  // Keeps the pop running at normal speed when game time is slowed or stopped.
  anim.unscaledTime = true;
  return {anim, text};
}

// The bar's flourish after a part upgrade: the row swells and settles.
std::shared_ptr<engine::AnimatorController> LevelUpController() {
  auto pulse = std::make_shared<engine::AnimationClip>("gunlevelup", 0.6f, false);
  // The clip writes whole scales, not factors on the current one, so its first and last keys must
  // equal the scale BuildTopBar gives the row. With any other value the row would jump at the
  // start and stay at the wrong size afterwards.
  const Vec3 rest(kRowScale, kRowScale, 1.0f);
  // The track is looked up from the animator's object, which is the safe frame, so the row must
  // stay its child under this name. The peak is 0.78 * 1.12, about 0.87.
  pulse->Track("rect_top")
      .Scale({{0.0f, rest},
              {0.15f, rest * Vec3(1.12f, 1.12f, 1.0f), engine::Ease::OutQuad},
              {0.6f, rest, engine::Ease::OutBack}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddTrigger("gunlevelup");
  // Idle has no clip, so between pulses nothing drives the row and it stays at the rest scale
  // where the pulse left it.
  controller->AddState("idle", nullptr);
  controller->AddState("pulse", pulse);
  controller->AddTransition("idle", "pulse").When("gunlevelup");
  // A second upgrade during a pulse starts it again instead of waiting for the first to end.
  controller->AddTransition("pulse", "pulse").When("gunlevelup").CanTransitionToSelf();
  controller->AddTransition("pulse", "idle").ExitTime(1.0f);
  return controller;
}

// Builds in an order the later parts rely on: the TopBar component exists before any button is
// wired to it, and the slots are laid before the panels, whose place comes from the final offset.
void BuildTopBar(Object& root) {
  root.AddComponent<engine::UiRect>();
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortOrder = kTopBarSortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  Object& safe = root.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  auto& bar = root.AddComponent<game::TopBar>();
  bar.content = canvas;

  // The row of slots, anchored at the top right of the safe frame, from the right: cash, gold, shards,
  // boost, energy.
  const float rowWidth = 3 * kPillWidth + kEnergyWidth + kBoostWidth + 4 * kGap;
  // Anchored by its top right corner, so scaling draws the row in towards that corner and its
  // right edge stays on the safe frame.
  engine::UiRect& top = w::MakeRect(safe, "rect_top", {rowWidth, kBarHeight}, {{1.0f, 1.0f}, {0.0f, -8.0f}});
  top.GetTransform().SetLocalScale(Vec3(kRowScale, kRowScale, 1.0f));
  bar.rect_top = top;
  auto& flourish = safe.AddComponent<engine::Animator>();
  flourish.controller = LevelUpController();
  flourish.unscaledTime = true;
  bar.anim = flourish;
  Object& row = top.GetObject();

  // Distance from the row's right edge to the next slot. It runs through 0, 334 and 668 for the
  // pills, 1002 for boost and 1316 for energy, so the order of the code is the order on screen.
  float right = 0.0f;
  // One row per currency, with pointers to the TopBar members it fills, so that a single loop
  // builds all three. The trigger is the name under which the adder's controller will listen, so
  // whoever fires it must use the same string.
  struct Pill {
    w::Currency currency;
    const char* name;
    engine::Handle<engine::Text> game::TopBar::*counter;
    void (game::TopBar::*button)();
    engine::Handle<engine::Animator> game::TopBar::*adderAnim;
    engine::Handle<engine::Text> game::TopBar::*adderText;
    const char* trigger;
  };
  const Pill pills[] = {
      {w::Currency::Cash, "Money", &game::TopBar::txt_Money, &game::TopBar::Button_Money,
       &game::TopBar::anim_moneyadder, &game::TopBar::txt_moneyadder, "playMoney"},
      {w::Currency::Gold, "Gold", &game::TopBar::txt_Gold, &game::TopBar::Button_Gold,
       &game::TopBar::anim_goldadder, &game::TopBar::txt_goldadder, "playGold"},
      {w::Currency::Shards, "Shards", &game::TopBar::txt_Shards, &game::TopBar::Button_Skins,
       &game::TopBar::anim_shardsadder, &game::TopBar::txt_shardsadder, "playShards"},
  };
  for (const Pill& p : pills) {
    w::CounterWidget counter =
        w::MakeCounter(row, p.name, p.currency, "0", {{1.0f, 0.5f}, {-right, 0.0f}}, true);
    bar.*p.counter = counter.amount;
    // Copied out because `p` refers to a table local to this function, while the click handler
    // lives on after it returns. The handle lets a late click find the bar gone and do nothing.
    const auto press = p.button;
    engine::Handle<game::TopBar> owner(bar);
    counter.add->onClick.Subscribe(&bar, [owner, press] {
      if (owner) ((*owner).*press)();
    });
    Adder adder = MakeAdder(row, "adder", w::CurrencyColour(p.currency), right, kPillWidth, p.trigger);
    bar.*p.adderAnim = adder.anim;
    bar.*p.adderText = adder.text;
    right += kPillWidth + kGap;
  }

  // The boost meter: its button opens the refill panel.
  w::PanelWidget boost = Slot(row, "BoostTopbar", kBoostWidth, right);
  w::MakeIcon(boost.root, "icon", Icon::Boost, kSlotHeight * 0.7f, c::kGold, {{0.0f, 0.5f}, {14.0f, 0.0f}});
  bar.txt_Boost = w::MakeLabel(boost.root, "txt_Boost", "100%", theme::font::kCounter, c::kText,
                               {kBoostWidth - 100.0f, kSlotHeight}, {{0.0f, 0.5f}, {84.0f, 0.0f}},
                               engine::TextAnchor::MiddleLeft, true);
  w::MakeIcon(boost.root, "plus", Icon::Plus, kSlotHeight * 0.42f, c::kGold, {{1.0f, 0.5f}, {-22.0f, 0.0f}});
  // The button is on the slot's root and the plus is a plain icon, so the meter as a whole is what
  // opens the panel.
  auto& boostButton = boost.root.AddComponent<engine::Button>();
  boostButton.targetGraphic = &boost.fill;
  boostButton.onClick.Subscribe<&game::TopBar::ShowBoostRefill>(&bar);
  bar.BoostTopbar = boost.root;
  right += kBoostWidth + kGap;

  // The energy slot: a count that nothing spends, shown as unlimited.
  w::PanelWidget energy = Slot(row, "Energy", kEnergyWidth, right);
  w::MakeIcon(energy.root, "bolt", Icon::Energy, kSlotHeight * 0.72f, c::kAccent,
              {{0.0f, 0.5f}, {12.0f, 0.0f}});
  // The count has a holder of its own so that it and the infinity sign can be exchanged as two
  // objects; the count is the one active at first.
  engine::UiRect& counted =
      w::MakeRect(energy.root, "icon_Energy", {100.0f, kSlotHeight}, {{1.0f, 0.5f}, {-24.0f, 0.0f}});
  bar.txt_Energy = w::MakeLabel(counted.GetObject(), "txt_Energy", "10", theme::font::kCounter, c::kText,
                                {100.0f, kSlotHeight}, {}, engine::TextAnchor::MiddleCenter, true);
  bar.icon_Energy = counted.GetObject();
  engine::Image& unlimited = w::MakeIcon(energy.root, "icon_EnergyUnlimited", Icon::Infinity,
                                         kSlotHeight * 0.8f, c::kText, {{1.0f, 0.5f}, {-32.0f, 0.0f}});
  bar.icon_EnergyUnlimited = unlimited.GetObject();
  unlimited.GetObject().SetActive(false);

  // The refill panel and the full notice hang below the boost meter.
  const float boostCentre = -(right - kGap - kBoostWidth * 0.5f);
  // Anchored at the row's lower right corner, so half the width is added to bring the panel's
  // centre under the meter: its right edge is at -892 and its left at -1412. Going down by its own
  // height plus 30 leaves a 30-unit gap below the row.
  w::PanelWidget refill =
      w::MakePanel(row, "BoostRefill", kRefillSize,
                   {{1.0f, 0.0f}, {boostCentre + kRefillSize.x * 0.5f, -kRefillSize.y - 30.0f}});
  w::MakeLabel(refill.root, "title", "REFILL BOOST", theme::font::kBody, c::kText, {360.0f, 70.0f},
               {{0.0f, 1.0f}, {30.0f, -20.0f}}, engine::TextAnchor::MiddleLeft, true);
  w::ButtonWidget close = w::MakeRoundButton(refill.root, "Button_BoostRefillClose", Icon::Close, 88.0f,
                                             {{1.0f, 1.0f}, {-14.0f, -14.0f}}, theme::kSecondaryButton);
  close.button.onClick.Subscribe<&game::TopBar::Button_BoostRefillClose>(&bar);
  // The label is made from the same constant TopBar holds for the refill, so the price shown
  // follows it.
  w::ButtonWidget gold = w::MakeButton(refill.root, "Button_BoostRefillGold",
                                       {.label = std::to_string(game::TopBar::kBoostRefillGold),
                                        .icon = Icon::GoldBar,
                                        .style = &theme::kGoldButton,
                                        .width = 210.0f},
                                       {{0.0f, 0.0f}, {30.0f, 30.0f}});
  gold.button.onClick.Subscribe<&game::TopBar::Button_BoostRefillGold>(&bar);
  w::ButtonWidget video =
      w::MakeButton(refill.root, "Button_BoostRefillAd",
                    {.label = "FREE", .icon = Icon::Video, .style = &theme::kCashButton, .width = 230.0f},
                    {{1.0f, 0.0f}, {-30.0f, 30.0f}});
  video.button.onClick.Subscribe<&game::TopBar::Button_BoostRefillAd>(&bar);
  bar.BoostRefill = refill.root;
  refill.root.SetActive(false);

  // Centred by the same rule as the refill panel, so the two share one place beneath the meter and
  // would overlap if both were shown.
  w::PanelWidget full =
      w::MakePanel(row, "BoostIsFull", kFullSize,
                   {{1.0f, 0.0f}, {boostCentre + kFullSize.x * 0.5f, -kFullSize.y - 30.0f}});
  w::MakeIcon(full.root, "icon", Icon::Check, 60.0f, c::kCash, {{0.0f, 0.5f}, {24.0f, 0.0f}});
  w::MakeLabel(full.root, "text", "BOOST IS FULL", theme::font::kBody, c::kText, {300.0f, 70.0f},
               {{0.0f, 0.5f}, {100.0f, 0.0f}}, engine::TextAnchor::MiddleLeft, true);
  bar.BoostIsFull = full.root;
  full.root.SetActive(false);
}

}  // namespace

// Makes a fresh controller on each call, with a hidden state and a pop that one trigger starts.
// The object carrying the animator needs a child named "label", since both clips scale that and
// nothing else.
std::shared_ptr<engine::AnimatorController> AdderController(std::string_view trigger) {
  auto hidden = std::make_shared<engine::AnimationClip>("adder_hidden", 0.1f, false);
  // Two equal keys hold the label at zero for as long as this state lasts.
  hidden->Track("label").Scale({{0.0f, Vec3(0.0f)}, {0.1f, Vec3(0.0f)}});
  auto pop = std::make_shared<engine::AnimationClip>("adder_pop", 1.4f, false);
  // Overshoots to 1.2 by 0.15 s, settles at 1 by 0.3 s, stays readable until 1.15 s and is gone at
  // 1.4 s. It ends at zero, so the change to the hidden state cannot be seen.
  pop->Track("label").Scale({{0.0f, Vec3(0.2f)},
                             {0.15f, Vec3(1.2f), engine::Ease::OutQuad},
                             {0.3f, Vec3(1.0f), engine::Ease::InOutQuad},
                             {1.15f, Vec3(1.0f)},
                             {1.4f, Vec3(0.0f), engine::Ease::InQuad}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddTrigger(std::string(trigger));
  controller->AddState("hidden", hidden);
  controller->AddState("pop", pop);
  controller->AddTransition("hidden", "pop").When(std::string(trigger));
  // A new amount that arrives while the last is still on show restarts the pop from its first key.
  controller->AddTransition("pop", "pop").When(std::string(trigger)).CanTransitionToSelf();
  controller->AddTransition("pop", "hidden").ExitTime(1.0f);
  return controller;
}

void RegisterTopBar() { engine::Resources::RegisterPrefab(std::string(kTopBarPrefab), BuildTopBar); }

}  // namespace content
