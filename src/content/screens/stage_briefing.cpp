/*
 * Builds the hidden briefing interface under a canvas: a card with the task, a countdown and a
 * boss banner, as three siblings under one root. The objects are handed to the MenuBriefing
 * component on that root, which also receives the clicks of the card's two buttons. Within the
 * root the card's branch is left active, while the countdown and the banner start switched off.
 * Small helpers make the score parts, the badges and the digits, and the digit pictures are copied
 * out of the font atlas during the build.
 */
#include "content/screens/stage_briefing.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/menu_briefing.h"

namespace content::screens {

namespace w = content::widgets;
namespace c = content::theme::colour;
using engine::Object;
using engine::Vec2;

namespace {
constexpr Vec2 kCardSize{1240.0f, 720.0f};
constexpr float kPad = theme::space::kPad;
constexpr Vec2 kTextBox{1120.0f, 240.0f};
// The task is laid out at a large size and shown at a fraction of it, so that the card's long-text
// sizes (124 and 106) shrink it in the same proportion.
constexpr float kTextScale = 0.28f;
// At a scale of 0.28 this shows as 42 units, and the long-text sizes 124 and 106 as about 35 and
// 30.
constexpr float kTextFontSize = 150.0f;
constexpr float kIconSize = 84.0f;
constexpr float kIconStep = 280.0f;
constexpr float kNumberSize = 360.0f;
// The countdown's numbers are pictures painted once from the font: a number that shrinks as text would
// be rasterised afresh at every size it passes through.
constexpr int kNumberPixels = 320;

// One scoring part: its plain icon and its crossed-out twin in the same place.
struct ScoreIcon {
  content::Icon icon;
  const char* title;
};
constexpr ScoreIcon kScoreIcons[] = {
    {content::Icon::Boost, "SPEED"}, {content::Icon::Crosshair, "ACCURACY"}, {content::Icon::Star, "POINTS"}};

// Returns the plain object first and the crossed-out one second, named for example SPEED and
// SPEEDX. Both sit at the same `x` and both are left active, so whoever shows one has to switch
// the other off or they draw over each other.
std::pair<Object*, Object*> ScorePart(Object& group, const ScoreIcon& part, float x) {
  Object& on =
      w::MakeRect(group, std::string(part.title), {kIconStep, 140.0f}, {{0.5f, 0.5f}, {x, 0.0f}}).GetObject();
  w::MakeIcon(on, "icon", part.icon, kIconSize, c::kAccent, {{0.5f, 1.0f}, {0.0f, 0.0f}});
  w::MakeLabel(on, "title", part.title, theme::font::kSmall, c::kText, {kIconStep, 44.0f},
               {{0.5f, 0.0f}, {0.0f, 0.0f}});
  Object& off =
      w::MakeRect(group, std::string(part.title) + "X", {kIconStep, 140.0f}, {{0.5f, 0.5f}, {x, 0.0f}})
          .GetObject();
  w::MakeIcon(off, "icon", part.icon, kIconSize, c::kTextDim, {{0.5f, 1.0f}, {0.0f, 0.0f}});
  w::MakeIcon(off, "cross", content::Icon::Close, kIconSize, c::kDanger, {{0.5f, 1.0f}, {0.0f, 0.0f}});
  w::MakeLabel(off, "title", part.title, theme::font::kSmall, c::kTextDim, {kIconStep, 44.0f},
               {{0.5f, 0.0f}, {0.0f, 0.0f}});
  return {&on, &off};
}

// A badge takes no position, so those made in one group share the same place and are meant to be
// shown one at a time; each starts hidden.
Object& Badge(Object& group, const char* name, content::Icon icon, engine::Color colour, const char* title) {
  Object& o = w::MakeRect(group, name, {kIconStep * 2.0f, 140.0f}).GetObject();
  w::MakeIcon(o, "icon", icon, kIconSize, colour, {{0.5f, 1.0f}, {0.0f, 0.0f}});
  w::MakeLabel(o, "title", title, theme::font::kSmall, colour, {kIconStep * 2.0f, 44.0f},
               {{0.5f, 0.0f}, {0.0f, 0.0f}});
  o.SetActive(false);
  return o;
}

// The digit's glyph copied out of the font's atlas into a picture of its own, white on clear.
std::shared_ptr<engine::Sprite> DigitSprite(char32_t digit) {
  engine::Font& font = *engine::Font::Default();
  // The glyph is requested before the atlas is read, because the pixels copied below have to
  // include this digit at this size.
  const engine::Glyph glyph = font.GetGlyph(digit, kNumberPixels, /*bold=*/true);
  const std::vector<uint8_t>& atlas = engine::GlyphAtlas::Get().Pixels();
  engine::Bitmap bitmap;
  // At least 1 by 1, so an empty glyph still gives a valid, fully clear picture: the loops run
  // over the glyph's own size and then copy nothing.
  bitmap.width = std::max(1, int(glyph.atlas.width));
  bitmap.height = std::max(1, int(glyph.atlas.height));
  bitmap.rgba.assign(size_t(bitmap.width) * size_t(bitmap.height) * 4, 0);
  for (int y = 0; y < int(glyph.atlas.height); ++y)
    for (int x = 0; x < int(glyph.atlas.width); ++x) {
      // Both offsets count four bytes a pixel, but the rows differ in length: the atlas is kSize
      // wide, the picture only as wide as the glyph. For a glyph at (10, 20), pixel (3, 2) comes
      // from column 13 of row 22.
      const size_t from =
          (size_t(glyph.atlas.y + y) * engine::GlyphAtlas::kSize + size_t(glyph.atlas.x + x)) * 4;
      const size_t to = (size_t(y) * size_t(bitmap.width) + size_t(x)) * 4;
      for (int k = 0; k < 4; ++k) bitmap.rgba[to + k] = atlas[from + size_t(k)];
    }
  return engine::Sprite::FromBitmap(bitmap);
}

engine::Image& Number(Object& parent, const char* name, char32_t digit) {
  engine::UiRect& rect = w::MakeRect(parent, name, Vec2(kNumberSize), {});
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 60.0f});
  auto& image = rect.GetObject().AddComponent<engine::Image>();
  image.sprite = DigitSprite(digit);
  // The box is square and a digit is not, so without this a narrow 1 would be stretched to the
  // full width.
  image.preserveAspect = true;
  image.raycastTarget = false;
  // The copied pixels are white, so this tint alone decides the digit's colour.
  image.color = c::kAccent;
  return image;
}
}  // namespace

game::MenuBriefing& BuildStageBriefing(Object& canvas) {
  Object& root = w::MakeRect(canvas, "menuBriefing", {0.0f, 0.0f}).GetObject();
  root.GetComponent<engine::UiRect>()->Stretch();
  root.SetActive(false);
  root.AddComponent<engine::AudioSource>();
  auto& b = root.AddComponent<game::MenuBriefing>();
  b.sfx_countdown = engine::Resources::Load<engine::AudioClip>(content::SoundPath("sfx_ui_countdown"));
  b.sfx_click = engine::Resources::Load<engine::AudioClip>(content::SoundPath("sfx_ui_tap"));

  // The card over a dimmed world.
  Object& content = w::MakeRect(root, "briefingMenu_content", {0.0f, 0.0f}).GetObject();
  content.GetComponent<engine::UiRect>()->Stretch();
  w::MakeBackdrop(content, "backdrop");
  w::PanelWidget card = w::MakePanel(content, "card", kCardSize);
  b.briefingMenu_content = &content;
  b.txt_stage = &w::MakeLabel(card.root, "txt_stage", "", theme::font::kTitle, c::kAccent,
                              {kCardSize.x - 2.0f * kPad, 80.0f}, {{0.5f, 1.0f}, {0.0f, -kPad}},
                              engine::TextAnchor::MiddleCenter, true);
  // Dividing by the scale gives a layout box of 4000 by about 857 units, which the scale set below
  // brings back to 1120 by 240 on the card. Both have to use the same factor, or the text wraps at
  // a different width from the one shown.
  engine::Text& task = w::MakeLabel(card.root, "txt_briefing", "", kTextFontSize, c::kText,
                                    kTextBox / kTextScale, {{0.5f, 1.0f}, {0.0f, -kPad - 110.0f}});
  task.wrap = true;
  task.GetTransform().SetLocalScale(engine::Vec3(kTextScale, kTextScale, 1.0f));
  b.txt_briefing = &task;

  Object& score =
      w::MakeRect(card.root, "Score_Icons", {kIconStep * 3.0f, 150.0f}, {{0.5f, 0.0f}, {0.0f, 190.0f}})
          .GetObject();
  // Three parts, each 280 wide, centred at -280, 0 and 280, fill the 840-unit group edge to edge.
  const auto [speed, speedX] = ScorePart(score, kScoreIcons[0], -kIconStep);
  const auto [accuracy, accuracyX] = ScorePart(score, kScoreIcons[1], 0.0f);
  const auto [points, pointsX] = ScorePart(score, kScoreIcons[2], kIconStep);
  b.Score_Icons = &score;
  b.icon_Speed = speed;
  b.icon_SpeedX = speedX;
  b.icon_Accuracy = accuracy;
  b.icon_AccuracyX = accuracyX;
  b.icon_Points = points;
  b.icon_PointsX = pointsX;
  // Same size and place as Score_Icons, so the two groups are alternatives. This one is left
  // active, yet it shows nothing until one of its badges is switched on.
  Object& boss =
      w::MakeRect(card.root, "Boss_Icons", {kIconStep * 3.0f, 150.0f}, {{0.5f, 0.0f}, {0.0f, 190.0f}})
          .GetObject();
  b.Boss_Icons = &boss;
  b.icon_Boss = &Badge(boss, "icon_Boss", content::Icon::Gun, c::kDanger, "BOSS STAGE");
  b.icon_Pips = &Badge(boss, "icon_Pips", content::Icon::MapPin, c::kGold, "FIND THE MARKED ONES");
  b.icon_Challenge = &Badge(boss, "icon_Challenge", content::Icon::Star, c::kGold, "DAILY CHALLENGE");

  w::ButtonWidget ready = w::MakeButton(card.root, "Button_Ready",
                                        {.label = "READY", .icon = content::Icon::Play, .width = 420.0f},
                                        {{1.0f, 0.0f}, {-kPad, kPad}});
  w::ButtonWidget abort = w::MakeButton(
      card.root, "Button_Abort",
      {.label = "ABORT", .icon = content::Icon::Back, .style = &theme::kSecondaryButton, .width = 340.0f},
      {{0.0f, 0.0f}, {kPad, kPad}});
  ready.button.onClick.Subscribe<&game::MenuBriefing::Button_ReadyClicked>(&b);
  abort.button.onClick.Subscribe<&game::MenuBriefing::Button_AbortClicked>(&b);
  b.Button_Ready = &ready.button.GetObject();
  b.Button_Abort = &abort.button.GetObject();

  // The countdown's numbers, one at a time in the middle of the screen.
  Object& countdown = w::MakeRect(root, "briefingMenu_countdown", {0.0f, 0.0f}).GetObject();
  countdown.GetComponent<engine::UiRect>()->Stretch();
  countdown.SetActive(false);
  b.briefingMenu_countdown = &countdown;
  // The digits are stacked in one spot and each is left active; only the parent is hidden. Showing
  // the countdown therefore also means choosing which digit is on.
  b.countdown3 = &Number(countdown, "countdown3", U'3');
  b.countdown2 = &Number(countdown, "countdown2", U'2');
  b.countdown1 = &Number(countdown, "countdown1", U'1');

  // The boss intro: a banner that grows, then squashes flat as the stage begins.
  w::PanelWidget intro =
      w::MakePanel(root, "briefingMenu_bossIntro", {1100.0f, 260.0f}, {{0.5f, 0.5f}, {0.0f, 80.0f}});
  intro.fill.color = c::kDanger.WithAlpha(0.92f);
  w::MakeIcon(intro.root, "icon", content::Icon::Gun, 150.0f, c::kText, {{0.0f, 0.5f}, {kPad, 0.0f}});
  // The icon ends at kPad + 150 from the left and this title begins at 1100 - 800 - kPad = 300 -
  // kPad, so the two stay apart while kPad is at most 75.
  w::MakeLabel(intro.root, "title", "BOSS FIGHT", theme::font::kHuge, c::kText, {800.0f, 140.0f},
               {{1.0f, 0.5f}, {-kPad, 0.0f}}, engine::TextAnchor::MiddleCenter, true);
  intro.root.GetComponent<engine::UiRect>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
  intro.root.SetActive(false);
  b.briefingMenu_bossIntro = &intro.root;
  return b;
}

}  // namespace content::screens
