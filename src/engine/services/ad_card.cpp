/*
 * Builds the advert card as a tree of UI objects and runs its countdown. Build puts the component
 * on the root object and gives it handles to the countdown text and the ring; OnFrame then takes
 * unscaled time off secondsLeft and redraws both through ShowTime. The two ways out, the countdown
 * reaching zero and the close button, meet in End, which destroys the card and tells the local
 * provider the outcome, if that is the service in use.
 */
#include "engine/services/ad_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/services/ad_service.h"
#include "engine/services/local_ad_provider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

constexpr int kCardSortOrder = 1000;  // above every screen of the game
constexpr Color kBackdrop = Color::Hex(0x0b0f16, 0.96f);
constexpr Color kPanel = Color::Hex(0x1c2330, 0.95f);
constexpr Color kAccent = Color::Hex(0xff8a1f);
constexpr Color kTextColor = Color::Hex(0xf2f4f8);
constexpr Color kMutedText = Color::Hex(0x9aa4b5);
constexpr float kRingDiameter = 220.0f;

// `size` goes into sizeDelta, so it counts on top of the span between the anchors. With equal
// anchors it is the child's own size; the backdrop's anchors {0, 0} to {1, 1} with a zero size
// cover the whole root.
Object& AddChild(Object& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position) {
  Object& o = parent.CreateChild(name);
  auto& r = o.AddComponent<UiRect>();
  r.SetAnchors(anchorMin, anchorMax, {0.5f, 0.5f});
  r.sizeDelta = size;
  r.SetAnchoredPosition(position);
  return o;
}

Text& AddLabel(Object& parent, const char* name, const std::string& text, float size, Color color,
               Vec2 position, bool bold) {
  // The box is 1.6 times the font size high, so the countdown at size 84 gets 134.4 units.
  Object& o = AddChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, size * 1.6f}, position);
  auto& t = o.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  // Labels let touches through; otherwise the "X" would take the press meant for the close button
  // under it.
  t.raycastTarget = false;
  return t;
}

}  // namespace

Object& AdCard::Build(float seconds) {
  Object& root = Object::Create(LocalAdProvider::kCardName);
  root.MakePersistent();
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortOrder = kCardSortOrder;
  root.AddComponent<CanvasScaler>();
  root.AddComponent<UiRect>();

  Object& backdrop = AddChild(root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  backdrop.AddComponent<Image>().color = kBackdrop;  // catches every touch beneath the card

  Object& panel = AddChild(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {760.0f, 560.0f}, {0, 0});
  auto& panelImage = panel.AddComponent<Image>();
  panelImage.sprite = SpriteKit::RoundedRect(28);
  panelImage.type = ImageType::Sliced;
  panelImage.color = kPanel;

  AddLabel(panel, "Title", "SPONSORED BREAK", 30.0f, kMutedText, {0, 225}, true);
  Object& ringBack =
      AddChild(panel, "RingBack", {0.5f, 0.5f}, {0.5f, 0.5f}, {kRingDiameter, kRingDiameter}, {0, 40});
  auto& back = ringBack.AddComponent<Image>();
  back.sprite = SpriteKit::Ring(256, 18);
  back.color = kTextColor.WithAlpha(0.12f);
  Object& ringFill =
      AddChild(panel, "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {kRingDiameter, kRingDiameter}, {0, 40});
  auto& ring = ringFill.AddComponent<Image>();
  ring.sprite = SpriteKit::Ring(256, 18);
  ring.type = ImageType::Filled;
  ring.fillMethod = FillMethod::Radial360;
  ring.fillOrigin = FillOrigin::kRadialTop;
  // Starts empty over the faint RingBack of the same size and place; ShowTime fills it as the time
  // runs.
  ring.fillAmount = 0.0f;
  ring.color = kAccent;
  ring.raycastTarget = false;
  Text& count = AddLabel(panel, "Countdown", "", 84.0f, kTextColor, {0, 52}, true);
  AddLabel(panel, "Unit", "SECONDS", 20.0f, kMutedText, {0, -2}, true);
  AddLabel(panel, "Hint", "Watch to the end to earn your reward", 28.0f, kMutedText, {0, -150}, false);
  AddLabel(panel, "HintClose", "Closing early gives no reward", 22.0f, kMutedText.WithAlpha(0.7f), {0, -195},
           false);

  // Anchored to the panel's top right corner. The centre lies 58 units in and half the button is
  // 44, which leaves a margin of 14.
  Object& close = AddChild(panel, LocalAdProvider::kCloseButton, {1, 1}, {1, 1}, {88.0f, 88.0f}, {-58, -58});
  auto& closeImage = close.AddComponent<Image>();
  closeImage.sprite = SpriteKit::Circle(128);
  closeImage.color = kTextColor.WithAlpha(0.14f);
  auto& closeButton = close.AddComponent<Button>();
  AddLabel(close, "X", "X", 34.0f, kTextColor, {0, 0}, true);

  auto& card = root.AddComponent<AdCard>();
  // Both must be set before ShowTime, which derives the ring's fill from their ratio.
  card.secondsLeft = card.totalSeconds = seconds;
  card.countdown = Handle<Text>(count);
  card.ring = Handle<Image>(ring);
  closeButton.onClick.Subscribe<&AdCard::Close>(&card);
  // Draws the first figure now, so that the card does not appear with the empty text that the
  // countdown label was built with.
  card.ShowTime();
  return root;
}

void AdCard::OnFrame() {
  if (ended_) return;
  // Null when another service has been injected; the card then counts down without regard to any
  // pause.
  auto* provider = dynamic_cast<LocalAdProvider*>(&AdService::Get());
  if (provider && provider->Paused()) return;
  secondsLeft -= Time::UnscaledDelta();
  if (secondsLeft <= 0.0f) {
    End(true);
    // Leaves before ShowTime, since End has already given the card up for destruction.
    return;
  }
  ShowTime();
}

void AdCard::Close() { End(false); }

void AdCard::End(bool rewarded) {
  // Only the first outcome counts: a close press after the countdown has ended, or the reverse,
  // must not report to the provider twice.
  if (ended_) return;
  ended_ = true;
  Destroy(GetObject());
  if (auto* provider = dynamic_cast<LocalAdProvider*>(&AdService::Get())) provider->CardEnded(rewarded);
}

void AdCard::ShowTime() {
  // Rounds up, so 3.2 seconds left reads 4 and the last part of a second still reads 1 instead of
  // 0. With 5 seconds in total, the ring then stands at 1 - 3.2 / 5 = 0.36.
  const int whole = std::max(1, static_cast<int>(std::ceil(secondsLeft)));
  if (Text* t = countdown.Get()) t->text = std::to_string(whole);
  // A total of zero shows a full ring instead of dividing by zero.
  if (Image* r = ring.Get()) r->fillAmount = totalSeconds > 0.0f ? 1.0f - secondsLeft / totalSeconds : 1.0f;
}

}  // namespace engine
