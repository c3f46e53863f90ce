/*
 * Builds four small stage screens as object trees under the canvas and ties their buttons to
 * methods of a menu component on each screen's root. Each builder starts from a switched-off
 * holder, adds the menu component, creates the panel with its controls, and stores in the
 * component the objects the menu has to change later. The component must exist before its buttons,
 * because the subscriptions take its address. The abort prompt must exist before the fail screen,
 * which keeps a reference to it. Positions are offsets from an anchor in the parent, with y
 * growing upwards.
 */
#include "content/screens/stage_dialogs.h"

#include <string>

#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/variant_offer.h"
#include "game/economy/variant_store.h"
#include "game/presentation/stage_menus.h"

namespace content::screens {

namespace w = content::widgets;
namespace c = content::theme::colour;
using engine::Object;
using engine::Vec2;

namespace {
constexpr float kPad = theme::space::kPad;
constexpr float kGap = theme::space::kGap;
// The sensitivity slider shows the setting in tenths, over its whole range.
constexpr float kSensitivityShownMin = 1.0f, kSensitivityShownMax = 300.0f;

// Turns a sound's name into its resource path and loads the clip; the caller shares ownership
// through the returned pointer.
std::shared_ptr<engine::AudioClip> Sound(const char* name) {
  return engine::Resources::Load<engine::AudioClip>(content::SoundPath(name));
}

// A full-screen holder, switched off, over which a dialog sits.
Object& Holder(Object& canvas, const char* name) {
  // The rect gets no size of its own and is then stretched, so it follows the size of the canvas.
  // It is already off when it is returned, so the builders add and wire their components on an
  // inactive object.
  Object& o = w::MakeRect(canvas, name, {0.0f, 0.0f}).GetObject();
  o.GetComponent<engine::UiRect>()->Stretch();
  o.SetActive(false);
  return o;
}

// The backdrop goes in first, so that the panel, a later sibling, is drawn over it. The title
// hangs kPad below the top edge and is 80 high, so whatever the caller puts under it has to start
// more than kPad + 80 down.
w::PanelWidget Dialog(Object& holder, const char* title, Vec2 size) {
  w::MakeBackdrop(holder, "backdrop");
  w::PanelWidget panel = w::MakePanel(holder, "panel", size);
  w::MakeLabel(panel.root, "title", title, theme::font::kTitle, c::kText, {size.x - 2.0f * kPad, 80.0f},
               {{0.5f, 1.0f}, {0.0f, -kPad}}, engine::TextAnchor::MiddleCenter, true);
  return panel;
}

// The method is a template argument, so a single call makes the button and subscribes a member
// function fixed at compile time. This fits handlers that need nothing beyond the click; one that
// takes a value needs a lambda instead, as the gun tools below do.
template <auto Method, class T>
w::ButtonWidget Wired(Object& parent, const char* name, const w::ButtonDesign& design, w::Spot at,
                      T* target) {
  w::ButtonWidget b = w::MakeButton(parent, name, design, at);
  b.button.onClick.Subscribe<Method>(target);
  return b;
}
}  // namespace

// The two buttons are 380 wide in a 980 panel, which leaves 220 for both margins and the space
// between them.
game::PromptAbort& BuildAbortPrompt(Object& canvas) {
  Object& holder = Holder(canvas, "Prompt_Abort");
  holder.AddComponent<engine::AudioSource>();
  auto& prompt = holder.AddComponent<game::PromptAbort>();
  prompt.sfx_tap = Sound("sfx_ui_tap");
  prompt.sfx_close = Sound("sfx_ui_close");
  w::PanelWidget panel = Dialog(holder, "LEAVE THE STAGE?", {980.0f, 460.0f});
  // The title ends 80 below the padding and this line begins at 110, so 30 units stay between
  // them.
  w::MakeLabel(panel.root, "detail", "This attempt will not count.", theme::font::kBody, c::kTextDim,
               {900.0f, 60.0f}, {{0.5f, 1.0f}, {0.0f, -kPad - 110.0f}});
  Wired<&game::PromptAbort::Button_Yes>(
      panel.root, "Button_Yes",
      {.label = "LEAVE", .icon = content::Icon::Back, .style = &theme::kDangerButton, .width = 380.0f},
      {{0.0f, 0.0f}, {kPad, kPad}}, &prompt);
  Wired<&game::PromptAbort::Button_No>(panel.root, "Button_No",
                                       {.label = "STAY", .icon = content::Icon::Play, .width = 380.0f},
                                       {{1.0f, 0.0f}, {-kPad, kPad}}, &prompt);
  return prompt;
}

// The holder has two children that can be shown apart: the content, with its backdrop and panel,
// and the Retry button. Whatever sits in the content disappears with it, so anything that must
// stay up beside a lone Retry belongs on the holder.
game::FailMenu& BuildFailScreen(Object& canvas, game::PromptAbort& prompt) {
  Object& holder = Holder(canvas, "---MenuFail");
  auto& fail = holder.AddComponent<game::FailMenu>();
  fail.Prompt_Abort = &prompt.GetObject();

  // The body: the title, the stage's reason and Home; Retry stands apart so that it can show alone.
  Object& content = w::MakeRect(holder, "content", {0.0f, 0.0f}).GetObject();
  // The backdrop is made inside the content, so the content has to fill the screen for the
  // backdrop to have the whole of it to cover.
  content.GetComponent<engine::UiRect>()->Stretch();
  fail.content = &content;
  w::PanelWidget panel = Dialog(content, "STAGE FAILED", {1100.0f, 560.0f});
  // The stage's own messages ("OUT OF TIME", the last hit's call) stay up beneath this panel: it is solid,
  // so that they do not read through its text.
  panel.fill.color.a = 1.0f;
  // Raised by 60 to leave room for Retry, which is placed 320 below the middle of the screen.
  panel.root.GetComponent<engine::UiRect>()->SetAnchoredPosition({0.0f, 60.0f});
  w::MakeIcon(panel.root, "icon", content::Icon::Close, 110.0f, c::kDanger,
              {{0.5f, 1.0f}, {0.0f, -kPad - 100.0f}});
  // Empty until a reason is written into it. The box is 1000 wide in a panel of 1100 and wraps, so
  // a long reason breaks into lines instead of running over the panel's edge.
  engine::Text& reason = w::MakeLabel(panel.root, "txt_Fail", "", theme::font::kHeading, c::kText,
                                      {1000.0f, 130.0f}, {{0.5f, 1.0f}, {0.0f, -kPad - 230.0f}});
  reason.wrap = true;
  fail.txt_Fail = &reason;
  Object& challenge =
      w::MakeBadge(panel.root, "icon_Challenge", "DAILY CHALLENGE", c::kGold, {{0.5f, 1.0f}, {0.0f, -14.0f}})
          .root;
  // Built hidden and handed to the menu, so that the badge shows only once something switches it
  // on.
  challenge.SetActive(false);
  fail.icon_Challenge = &challenge;
  Wired<&game::FailMenu::returnToMenu>(
      panel.root, "Button_Home",
      {.label = "HOME", .icon = content::Icon::Back, .style = &theme::kSecondaryButton, .width = 340.0f},
      {{0.5f, 0.0f}, {0.0f, kPad}}, &fail);
  w::ButtonWidget retry = Wired<&game::FailMenu::resetGame>(
      holder, "button_RETRY", {.label = "RETRY", .icon = content::Icon::Reload, .width = 420.0f},
      {{0.5f, 0.5f}, {0.0f, -320.0f}}, &fail);
  // Anchors and pivot all go to the middle, so the button is placed by its own centre and would
  // scale about it.
  retry.button.GetComponent<engine::UiRect>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  fail.button_RETRY = &retry.button.GetObject();
  return fail;
}

// Makes one card with an entry for every offer, all on the same spot and all hidden. Showing an
// offer means switching on just the entry at its index; two entries on at once would lie over each
// other.
game::MenuVariantPrompt& BuildVariantPrompt(Object& canvas) {
  // No backdrop: the stage gun, already wearing the variant on offer, stays in view beside the card.
  Object& holder = Holder(canvas, std::string(game::MenuVariantPrompt::kObjectName).c_str());
  auto& source = holder.AddComponent<engine::AudioSource>();
  auto& prompt = holder.AddComponent<game::MenuVariantPrompt>();
  prompt.audioSrc = &source;
  prompt.sfx_close = Sound("sfx_ui_close");
  prompt.sfx_rumble = Sound("sfx_ui_rumble_upgrade");

  const Vec2 size{820.0f, 640.0f};
  w::PanelWidget panel = w::MakePanel(holder, "Content", size, {{0.0f, 0.5f}, {kPad, 40.0f}});
  // There is no backdrop behind this card, so a solid fill is what keeps the scene from showing
  // through its text.
  panel.fill.color.a = 1.0f;
  prompt.Content = &panel.root;
  Object& p = panel.root;
  w::MakeLabel(p, "title", "TRY IT NOW", theme::font::kTitle, c::kText, {size.x - 2.0f * kPad, 80.0f},
               {{0.5f, 1.0f}, {0.0f, -kPad}}, engine::TextAnchor::MiddleCenter, true);
  // The entry and its clip are stored at the offer's index in kOffers. The three arrays run in
  // parallel, so a new offer needs a slot in both of the prompt's arrays too.
  for (size_t i = 0; i < game::MenuVariantPrompt::kOffers.size(); ++i) {
    const game::VariantOfferRow& offer = game::MenuVariantPrompt::kOffers[i];
    // The lookup may find nothing. The title and the clip's name then fall back on the offer's own
    // item name, so the entry is still filled in.
    const game::VariantRow* row = game::FindVariant(offer.gun, offer.level);
    Object& item = w::MakeRect(p, "menu_" + std::string(offer.item), {size.x - 2.0f * kPad, 170.0f},
                               {{0.5f, 1.0f}, {0.0f, -kPad - 100.0f}})
                       .GetObject();
    w::MakeLabel(item, "name", row ? std::string(row->title) : std::string(offer.item), theme::font::kHuge,
                 c::kGold, {size.x - 2.0f * kPad, 110.0f}, {{0.5f, 1.0f}, {0.0f, 0.0f}},
                 engine::TextAnchor::MiddleCenter, true);
    // Level 1 reads as the first variant, every other level as the second.
    w::MakeLabel(item, "detail", offer.level == 1 ? "FIRST VARIANT" : "SECOND VARIANT", theme::font::kBody,
                 c::kTextDim, {size.x - 2.0f * kPad, 60.0f}, {{0.5f, 1.0f}, {0.0f, -110.0f}});
    item.SetActive(false);
    prompt.items[i] = &item;
    // The name is joined in a temporary string that lives until the end of this statement, so its
    // characters are still there while Sound uses them.
    prompt.itemClips[i] = Sound(("sfx_store_" + std::string(row ? row->name : offer.item)).c_str());
  }
  // An entry starts 100 below the padding and is 170 high, so it ends at 270; this text begins at
  // 280.
  w::MakeLabel(p, "pitch", "Your gun wears it now. Keep it for the next try?", theme::font::kBody, c::kText,
               {size.x - 2.0f * kPad, 100.0f}, {{0.5f, 1.0f}, {0.0f, -kPad - 280.0f}})
      .wrap = true;
  w::ButtonWidget buy =
      Wired<&game::MenuVariantPrompt::Button_Buy>(p, "Button_Buy",
                                                  {.label = "000",
                                                   .icon = w::CurrencyIcon(w::Currency::Gold),
                                                   .style = &theme::kGoldButton,
                                                   .width = 340.0f},
                                                  {{1.0f, 0.0f}, {-kPad, kPad}}, &prompt);
  // The price is the button's own label, so writing to this text changes what the button shows.
  prompt.txt_price_gold = buy.label;
  Wired<&game::MenuVariantPrompt::Button_NoThanks>(
      p, "Button_NoThanks", {.label = "NO THANKS", .style = &theme::kSecondaryButton, .width = 340.0f},
      {{0.0f, 0.0f}, {kPad, kPad}}, &prompt);
  return prompt;
}

// Lays out three groups: the settings rows in the upper part of the panel, the actions along its
// bottom, and the developer tools directly on the holder. The menu receives the texts and the
// slider that display the settings, and the objects of the parts that can be shown or hidden.
game::PauseMenu& BuildPauseScreen(Object& canvas) {
  Object& holder = Holder(canvas, "---MenuPause");
  auto& pause = holder.AddComponent<game::PauseMenu>();
  const Vec2 size{1280.0f, 800.0f};
  w::PanelWidget panel = Dialog(holder, "PAUSED", size);
  Object& p = panel.root;

  // Settings: quality and the aiming sensitivity, a row each: name, then the controls from left to right.
  const float t = theme::kMinTouch;
  const float rowX = kPad;
  // The names are 320 wide and the controls begin 330 after the row's start, so the controls of
  // both rows line up with 10 units to spare.
  const float controlsX = rowX + 330.0f;
  const float qualityY = -170.0f, sensitivityY = -170.0f - t - kGap;
  auto rowName = [&](const char* name, const char* text, float y) {
    w::MakeLabel(p, name, text, theme::font::kBody, c::kTextDim, {320.0f, t}, {{0.0f, 1.0f}, {rowX, y}},
                 engine::TextAnchor::MiddleLeft);
  };
  rowName("quality", "QUALITY", qualityY);
  w::ButtonWidget quality = Wired<&game::PauseMenu::Button_Quality>(
      p, "Button_Quality", {.label = "MEDIUM", .style = &theme::kSecondaryButton, .width = 320.0f},
      {{0.0f, 1.0f}, {controlsX, qualityY}}, &pause);
  pause.txt_quality = quality.label;

  rowName("sensitivity", "AIM SPEED", sensitivityY);
  // Wired makes only the labelled kind of button, so the round ones are subscribed by hand.
  w::ButtonWidget down =
      w::MakeRoundButton(p, "Button_Decrease", content::Icon::Back, t,
                         {{0.0f, 1.0f}, {controlsX, sensitivityY}}, theme::kSecondaryButton);
  down.button.onClick.Subscribe<&game::PauseMenu::Button_Decrease_Sensitivity>(&pause);
  // From here each position is the previous control's plus its width and a gap, so widening one
  // moves those after it; Reset alone hangs from the right edge. The fixed widths take 330 + 300 +
  // 110 = 740 of the panel's 1280, which leaves 540 for three round buttons, two full gaps and
  // both paddings.
  const float barX = controlsX + t + kGap;
  constexpr float kBarWidth = 300.0f;
  // The bar is 24 high in a row of height t, so it drops by half the difference to sit level with
  // the buttons: a row of 84 would lower it by 30.
  engine::Slider& bar = w::MakeProgressBar(p, "slider_sensitivity", {kBarWidth, 24.0f}, c::kAccent, 0.0f,
                                           {{0.0f, 1.0f}, {barX, sensitivityY - (t - 24.0f) * 0.5f}});
  // Whatever sets or reads this slider has to work in the shown range of 1 to 300, not in a
  // fraction from 0 to 1.
  bar.minValue = kSensitivityShownMin;
  bar.maxValue = kSensitivityShownMax;
  pause.slider_sensitivity = &bar;
  const float valueX = barX + kBarWidth + kGap * 0.5f;
  pause.txt_sensitivity =
      &w::MakeLabel(p, "txt_sensitivity", "7", theme::font::kHeading, c::kText, {110.0f, t},
                    {{0.0f, 1.0f}, {valueX, sensitivityY}}, engine::TextAnchor::MiddleCenter, true);
  w::ButtonWidget up = w::MakeRoundButton(p, "Button_Increase", content::Icon::Plus, t,
                                          {{0.0f, 1.0f}, {valueX + 110.0f + kGap * 0.5f, sensitivityY}},
                                          theme::kSecondaryButton);
  up.button.onClick.Subscribe<&game::PauseMenu::Button_Increase_Sensitivity>(&pause);
  w::ButtonWidget reset = w::MakeRoundButton(p, "Button_Reset_Sensitivity", content::Icon::Reload, t,
                                             {{1.0f, 1.0f}, {-kPad, sensitivityY}}, theme::kSecondaryButton);
  reset.button.onClick.Subscribe<&game::PauseMenu::Button_Reset_Sensitivity>(&pause);

  // Resume, restart and home along the bottom.
  Wired<&game::PauseMenu::resumeGame>(p, "Button_Resume",
                                      {.label = "RESUME", .icon = content::Icon::Play, .width = 400.0f},
                                      {{1.0f, 0.0f}, {-kPad, kPad}}, &pause);
  // The three bottom buttons take 400 + 380 + 340 = 1120 of the 1280 width. The remaining 160 has
  // to cover both paddings and the two spaces between them, so there is little room to widen one.
  w::ButtonWidget restart = Wired<&game::PauseMenu::resetGame>(
      p, "resetButton",
      {.label = "RESTART", .icon = content::Icon::Reload, .style = &theme::kSecondaryButton, .width = 380.0f},
      {{0.5f, 0.0f}, {0.0f, kPad}}, &pause);
  pause.resetButton = &restart.button.GetObject();
  // Home sits in a rect of its own, so the place (homeButton) and the button inside it
  // (Button_ReturnToMenu) can be switched separately.
  Object& home =
      w::MakeRect(p, "homeButton", {340.0f, theme::kMinTouch}, {{0.0f, 0.0f}, {kPad, kPad}}).GetObject();
  w::ButtonWidget menu = Wired<&game::PauseMenu::returnToMenu>(
      home, "Button_ReturnToMenu",
      {.label = "HOME", .icon = content::Icon::Back, .style = &theme::kSecondaryButton, .width = 340.0f}, {},
      &pause);
  pause.homeButton = &home;
  pause.Button_ReturnToMenu = &menu.button.GetObject();

  // Developer tools, above the panel: a stronger gun and the skip.
  Object& builder = w::MakeRect(holder, "DEV_GUN_BUILDER_CONTENT", {420.0f, theme::kMinTouch},
                                {{0.0f, 1.0f}, {kGap, -kGap}})
                        .GetObject();
  // This group and the skip button hang on the holder, not on the panel, and the menu holds an
  // object for each, so they can be hidden without touching the pause panel.
  Wired<&game::PauseMenu::DEV_showGunBuilder>(
      builder, "DEV_showGunBuilder",
      {.label = "GUN TOOLS", .icon = content::Icon::Gear, .style = &theme::kSecondaryButton, .width = 420.0f},
      {}, &pause);
  pause.DEV_GUN_BUILDER_CONTENT = &builder;
  w::DialogWidget tools = w::MakeDialog(holder, "DEV_gunBuilder", "GUN TOOLS", {900.0f, 760.0f});
  tools.close.button.onClick.Subscribe<&game::PauseMenu::DEV_hideGunBuilder>(&pause);
  Wired<&game::PauseMenu::ultraGun>(
      tools.body, "ultraGun",
      {.label = "ULTRA GUN", .icon = content::Icon::Fire, .style = &theme::kDangerButton, .width = 360.0f},
      {{0.5f, 1.0f}, {0.0f, 0.0f}}, &pause);
  // Every part at one level, in each of the three variants.
  constexpr int kBuilderLevels[] = {0, 3, 7};
  // The index is the variant counted from 0, so the order must match the labels: entry 0 is the
  // button shown as V1.
  constexpr void (game::PauseMenu::*kVariants[])(int) = {&game::PauseMenu::DevGunSettingV0,
                                                         &game::PauseMenu::DevGunSettingV1,
                                                         &game::PauseMenu::DevGunSettingV2};
  // A row for each variant and a column for each level. For v = 1 and i = 2 the label is "V2 L7"
  // and a click calls DevGunSettingV1(7).
  for (int v = 0; v < 3; ++v)
    for (int i = 0; i < 3; ++i) {
      const int lvl = kBuilderLevels[i];
      // Rows are counted up from the bottom corner, hence 2 - v, which puts V1 on top. The columns
      // start at 40, 290 and 540, so the last button ends at 760, within the dialog's width of
      // 900.
      w::ButtonWidget b = w::MakeButton(
          tools.body, "DevGunSetting",
          {.label = "V" + std::to_string(v + 1) + " L" + std::to_string(lvl),
           .style = &theme::kSecondaryButton,
           .width = 220.0f},
          {{0.0f, 0.0f}, {40.0f + 250.0f * float(i), 20.0f + (theme::kMinTouch + 8.0f) * float(2 - v)}});
      // These handlers take a level, so a lambda carries it. The method and the level are captured
      // by value, because the loop's variables are gone by the time of the click; the menu is held
      // by a handle and checked before the call.
      b.button.onClick.Subscribe(&pause,
                                 [menu = engine::Handle<game::PauseMenu>(&pause), set = kVariants[v], lvl] {
                                   if (game::PauseMenu* m = menu.Get()) (m->*set)(lvl);
                                 });
    }
  // The dialog starts closed and is reached through the object stored in the menu.
  tools.root.SetActive(false);
  pause.DEV_gunBuilder = &tools.root;
  Object& skip =
      w::MakeRect(holder, "DEV_SKIP_CONTENT", {300.0f, theme::kMinTouch}, {{1.0f, 1.0f}, {-kGap, -kGap}})
          .GetObject();
  Wired<&game::PauseMenu::skipLevel>(
      skip, "skipLevel",
      {.label = "SKIP", .icon = content::Icon::Arrow, .style = &theme::kGoldButton, .width = 300.0f}, {},
      &pause);
  pause.DEV_SKIP_CONTENT = &skip;
  return pause;
}

}  // namespace content::screens
