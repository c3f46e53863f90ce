/*
 * Builds the boost's controls for a stage and the refill panel for the briefing out of plain scene
 * objects, then hands their parts to the game components that run them. BuildBoostControls dresses
 * both buttons through Dress, which makes the pictures and returns pointers to those that change,
 * and copies the pointers into the BoostManager's right and left fields. BuildBoostPanel wires up
 * StoreBoosts in the same manner. The builders set the starting look and subscribe the clicks;
 * what happens afterwards is up to the components. The flash picture stands apart: it is made once
 * and then shared.
 */
#include "content/screens/boost_panel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/screens/icons.h"
#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/economy/boost_refill.h"
#include "game/guns/boost.h"
#include "game/presentation/flasher.h"
#include "game/presentation/menu_briefing.h"

namespace content::screens {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::Vec2;

// Pixels of the ring's picture, not canvas units: the same 256-pixel ring is stretched to each
// size below, so a ring's band on screen widens with its size.
constexpr int kRingPixels = 256, kRingThickness = 22;
constexpr float kMeterRing = theme::hud::kAction + 34.0f;  // the meter circles the button's face
constexpr float kShineRing = theme::hud::kAction + 70.0f;
constexpr float kCooldownFace = theme::hud::kAction - 10.0f;
constexpr float kMiddleRing = 250.0f;  // round the crosshair while a boost runs
constexpr Color kTrack = Color::Hex(0x000000, 0.35f);
constexpr Color kCooldownShade = Color::Hex(0x05080c, 0.55f);
constexpr Color kActiveGlow = Color::Hex(0xf7c544, 0.45f);
constexpr Color kActiveFace = Color::Hex(0xf7c544, 0.30f);
constexpr Color kMiddleFill = Color::Hex(0xf7c544, 0.85f);

constexpr Vec2 kPanelSize{980.0f, 620.0f};
constexpr float kPad = 48.0f;
constexpr Vec2 kMeterSize{700.0f, 44.0f};
constexpr float kMeterRise = -30.0f;    // from the card's middle
// The card's 980 units less two pads of 48 and three buttons of 270 leave 74, so 37 between
// neighbours; at 295 or more the buttons would overlap.
constexpr float kButtonWidth = 270.0f;  // three side by side with room between

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
  return engine::Resources::Load<engine::AudioClip>(SoundPath(name));
}

// A picture centred on its parent, of `size` canvas units.
engine::Image& Centred(Object& parent, const char* name, float size, std::shared_ptr<engine::Sprite> sprite,
                       Color colour) {
  Object& o = parent.CreateChild(name);
  auto& rect = o.AddComponent<engine::UiRect>();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  rect.sizeDelta = {size, size};
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.color = colour;
  image.raycastTarget = false;
  return image;
}

// Turns a plain picture into a clock-like sweep and returns the same image, so that it can wrap a
// Centred call. An amount of 1 shows the whole ring or disc, 0 shows none of it.
engine::Image& RadialFill(engine::Image& image, float amount) {
  image.type = engine::ImageType::Filled;
  image.fillMethod = engine::FillMethod::Radial360;
  image.fillOrigin = 2;  // from the top
  image.fillAmount = amount;
  return image;
}

// What one boost button wears.
struct ButtonDress {
  // These point at children of the button, so they are good only as long as the button lives.
  engine::Image* meter;
  engine::Image* cooldown;
  Object* shine;
  Object* active;
  Object* full;
};

// Adds the boost's pictures as children of the button in drawing order. A later child covers an
// earlier one, so the track comes before the meter and the active face before the cooldown shade;
// only the shine is moved to the back.
ButtonDress Dress(Object& button) {
  auto ring = engine::SpriteKit::Ring(kRingPixels, kRingThickness);
  Object& shine = Centred(button, "isActiveShine", kShineRing, ring, kActiveGlow).GetObject();
  shine.GetTransform().SetSiblingIndex(0);  // behind the face
  shine.SetActive(false);
  Centred(button, "boostMeterTrack", kMeterRing, ring, kTrack);
  // The meter starts full and the cooldown starts empty, so the button looks ready before the
  // manager has set either.
  engine::Image& meter = RadialFill(Centred(button, "boostMeter", kMeterRing, ring, c::kGold), 1.0f);
  Object& active =
      Centred(button, "isActiveButton", kCooldownFace, engine::SpriteKit::Circle(kRingPixels), kActiveFace)
          .GetObject();
  active.SetActive(false);
  engine::Image& cooldown = RadialFill(
      Centred(button, "boostCooldown", kCooldownFace, engine::SpriteKit::Circle(kRingPixels), kCooldownShade),
      0.0f);
  // The star is a child of the ring, so switching FullShine takes both; its 0.85 anchors put it
  // near the ring's upper right.
  Object& full = Centred(button, "FullShine", kShineRing, ring, c::kText.WithAlpha(0.7f)).GetObject();
  w::MakeIcon(full, "star", Icon::Star, 56.0f, c::kGold, {{0.85f, 0.85f}, {0.0f, 0.0f}});
  full.SetActive(false);
  return {&meter, &cooldown, &shine, &active, &full};
}

}  // namespace

// Every pixel is white and only the alpha varies, so the image that shows the sprite gives the
// flash its colour. The static makes the bitmap on the first call and hands out the same sprite
// after that, so a change to it would show wherever it is used.
std::shared_ptr<engine::Sprite> FlashVignette() {
  constexpr int kW = 256, kH = 144;
  constexpr float kCentreAlpha = 0.35f;  // the middle keeps this much of a flash
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    engine::Bitmap b{kW, kH, std::vector<uint8_t>(size_t(kW) * kH * 4, 255)};
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // Pixel centres are mapped to -1..1 on each axis separately, so the lighter middle is an
        // ellipse in the picture's proportions, not a circle. Column 0 of 256 gives -0.996 and
        // column 255 gives 0.996.
        const float u = (x + 0.5f) / kW * 2.0f - 1.0f, v = (y + 0.5f) / kH * 2.0f - 1.0f;
        // The distance over the root of 2 is 1 at a corner; times 1.25 it reaches 1 at four fifths
        // of the way there, and the rest is clamped. Without the clamp a corner's alpha would be
        // about 1.35, which no longer fits the byte it is stored in.
        const float r = std::min(1.0f, std::sqrt(u * u + v * v) / std::sqrt(2.0f) * 1.25f);
        // The square keeps the middle flat and puts the rise towards the edge: r of 0 gives 0.35,
        // stored as 89, r of 0.5 gives 0.51, stored as 131, and r of 1 gives 255.
        const float a = kCentreAlpha + (1.0f - kCentreAlpha) * r * r;
        b.rgba[(size_t(y) * kW + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255.0f));
      }
    return engine::Sprite::FromBitmap(b);
  }();
  return sprite;
}

game::BoostManager& BuildBoostControls(Object& hudRoot, Object& canvas, Object& rightButton,
                                       Object& leftButton, game::Flasher& flasher) {
  Object& o = hudRoot.CreateChild("BoostManager");
  auto& source = o.AddComponent<engine::AudioSource>();
  // Blend 0 plays the sounds flat, with no distance or direction, as suits the interface.
  source.spatialBlend = 0.0f;
  auto& boost = o.AddComponent<game::BoostManager>();
  boost.audioSrc = &source;
  boost.Flasher = &flasher;
  boost.sfx_boost_start = Sound("sfx_ui_slowmotion");
  boost.sfx_boost_end = Sound("sfx_ui_boost_gun");
  boost.sfx_tap = Sound("sfx_ui_tap");

  // The plain fields take the right button's parts and the left-marked ones the left's; a mixed
  // pair would show one hand's state on the other's button.
  const ButtonDress right = Dress(rightButton);
  const ButtonDress left = Dress(leftButton);
  boost.boostButton = &rightButton;
  boost.boostButton_left = &leftButton;
  boost.boostProgressBar = right.meter;
  boost.boostProgressBar_left = left.meter;
  boost.boostCooldownBar = right.cooldown;
  boost.boostCooldownBar_left = left.cooldown;
  boost.isActiveShine = right.shine;
  boost.isActiveShine_left = left.shine;
  boost.isActiveButton = right.active;
  boost.isActiveButton_left = left.active;
  boost.FullShine = right.full;
  boost.FullShine_Left = left.full;
  // Both buttons call the same handler on the one manager. An object without a Button is still
  // dressed but takes no clicks.
  for (Object* b : {&rightButton, &leftButton})
    if (auto* button = b->GetComponent<engine::Button>())
      button->onClick.Subscribe<&game::BoostManager::ButtonBoost>(&boost);

  // The meter again round the crosshair, so the seconds left are in sight while aiming.
  auto ring = engine::SpriteKit::Ring(kRingPixels, kRingThickness / 2);
  // The track is the fill's parent, so switching this one object shows or hides the whole ring.
  // Its picture has a band of 11 pixels instead of 22, which keeps it slim round the crosshair.
  engine::Image& middle = Centred(canvas, "MiddleProgressCircle", kMiddleRing, ring, kTrack);
  boost.MiddleProgressCircle = &middle.GetObject();
  boost.middleProgressBar =
      &RadialFill(Centred(middle.GetObject(), "fill", kMiddleRing, ring, kMiddleFill), 1.0f);
  middle.GetObject().SetActive(false);
  return boost;
}

game::StoreBoosts& BuildBoostPanel(Object& canvas, game::MenuBriefing& briefing) {
  Object& root = w::MakeRect(canvas, "BoostStore", {0.0f, 0.0f}).GetObject();
  root.GetComponent<engine::UiRect>()->Stretch();
  w::MakeBackdrop(root, "backdrop");
  w::PanelWidget card = w::MakePanel(root, "card", kPanelSize);
  auto& audio = root.AddComponent<engine::AudioSource>();
  audio.spatialBlend = 0.0f;

  w::MakeIcon(card.root, "icon", Icon::Boost, 110.0f, c::kGold, {{0.0f, 1.0f}, {kPad, -kPad}});
  w::MakeLabel(card.root, "title", "BOOST", theme::font::kTitle, c::kGold, {600.0f, 80.0f},
               {{0.0f, 1.0f}, {kPad + 140.0f, -kPad - 14.0f}}, engine::TextAnchor::MiddleLeft, true);
  engine::Text& text = w::MakeLabel(
      card.root, "txt_Description", "Slow time down and hit harder. Fill your boost before you go!",
      theme::font::kBody, c::kText, {kPanelSize.x - 2.0f * kPad, 110.0f},
      {{0.5f, 1.0f}, {0.0f, -kPad - 140.0f}}, engine::TextAnchor::MiddleCenter, false);
  text.wrap = true;

  // The meter: a gold bar over a dark track.
  engine::UiRect& track = w::MakeRect(card.root, "meter", kMeterSize, {{0.5f, 0.5f}, {0.0f, kMeterRise}});
  // The track is sliced so that its rounded ends keep their shape on a long bar. The fill is cut
  // off along its length by the fill amount, so its rect stays stretched over the track at every
  // level.
  auto& trackImage = track.GetObject().AddComponent<engine::Image>();
  trackImage.sprite = engine::SpriteKit::RoundedRect(theme::radius::kPanel / 2);
  trackImage.type = engine::ImageType::Sliced;
  trackImage.color = kTrack;
  Object& fillObject = track.GetObject().CreateChild("fill");
  fillObject.AddComponent<engine::UiRect>().Stretch();
  auto& fill = fillObject.AddComponent<engine::Image>();
  fill.sprite = engine::SpriteKit::RoundedRect(theme::radius::kPanel / 2);
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.color = c::kGold;
  fill.raycastTarget = false;
  w::BadgeWidget low = w::MakeBadge(card.root, "BoostIsLow", "BOOST IS LOW", c::kDanger,
                                    {{1.0f, 1.0f}, {-kPad, -kPad - 26.0f}});

  w::ButtonWidget gold = w::MakeButton(
      card.root, "Button_Gold", {.label = "1 GOLD", .style = &theme::kGoldButton, .width = kButtonWidth},
      {{1.0f, 0.0f}, {-kPad, kPad}});
  w::ButtonWidget video =
      w::MakeButton(card.root, "Button_Video", {.label = "WATCH", .icon = Icon::Video, .width = kButtonWidth},
                    {{0.5f, 0.0f}, {0.0f, kPad}});
  w::ButtonWidget close =
      w::MakeButton(card.root, "Button_Close",
                    {.label = "NO THANKS", .style = &theme::kSecondaryButton, .width = kButtonWidth},
                    {{0.0f, 0.0f}, {kPad, kPad}});

  auto& panel = root.AddComponent<game::StoreBoosts>();
  panel.menuBriefing = &briefing;
  panel.BoostIsLow = &low.root;
  panel.boostProgressBar = &fill;
  panel.txt_Description = &text;
  panel.Button_Close = &close.button.GetObject();
  panel.Button_Video = &video.button.GetObject();
  panel.Button_Gold = &gold.button.GetObject();
  // The panel goes at its close; its sounds play on the briefing's source when it has one, so they end whole.
  auto* briefingSource = briefing.GetObject().GetComponent<engine::AudioSource>();
  panel.audioSrc = briefingSource ? briefingSource : &audio;
  panel.sfx_click = Sound("sfx_ui_tap");
  panel.sfx_boost = Sound("sfx_ui_chime");
  panel.sfx_close = Sound("sfx_ui_close");
  gold.button.onClick.Subscribe<&game::StoreBoosts::Button_Boost_Gold>(&panel);
  video.button.onClick.Subscribe<&game::StoreBoosts::Button_Boost_Ad>(&panel);
  close.button.onClick.Subscribe<&game::StoreBoosts::Button_DonePress>(&panel);
  // Hidden last, once the component has all its fields. The root's own audio source goes off with
  // it, which is why that one is only the fallback above.
  root.SetActive(false);
  return panel;
}

}  // namespace content::screens
