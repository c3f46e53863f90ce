/*
 * Animates the central score pop-up and the stream of damage numbers. For each damage number
 * DamageText stamps the time in a ring of three, and ShowInSlot takes the next pool text, asks
 * ChooseStartSpot for a start and a target, then starts a move and a scale tween. The stamp must
 * come before the spot is chosen, and the ring index may move on only afterwards, since the choice
 * compares the current entry with the two before it. Tween ids carry the slot number, so reusing a
 * text stops only its own animation.
 */
#include "game/presentation/hud_damage_display.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace game {

using engine::Ease;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {
const Vec2 kParked{-1000.0f, -1000.0f};  // where a finished number waits, off screen
constexpr float kSpotSpacing = 3.0f;     // the side spots lie this far left and right of the first

constexpr float kScoreRise = 100.0f, kScoreSeconds = 0.5f, kScoreStartScale = 0.1f;

constexpr float kNumberSeconds = 0.4f, kNumberStartScale = 0.2f, kNumberEndScale = 2.0f;
constexpr float kFontSize = 20.0f, kCritFontSize = 25.0f;
const engine::Color kNumberColour{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kCritColour{1.0f, 1.0f, 0.0f, 1.0f};

// How closely numbers follow each other, in milliseconds.
constexpr float kCloseToPrevious = 100.0f, kCloseToBefore = 200.0f, kApartFromPrevious = 500.0f;

// The x range each spot throws its numbers into (upper bound excluded), and the common y range.
struct SpotThrow {
  int minX, maxX;
};
// Indexed by currentPosIndex like the spots: first, left, right. Each side's numbers are thrown
// further to that side.
constexpr SpotThrow kSpotThrows[3] = {{-15, 15}, {-35, -15}, {15, 35}};
constexpr int kThrowMinY = 70, kThrowMaxY = 120;
}  // namespace

void HUDDamageDisplay::OnCreate() {
  // The score pop-up's home is read from the layout, which a GUI just switched on has not had yet.
  engine::Ui::ForceUpdateCanvases();
  if (engine::Object* score = go_scoreText.Get()) pos_scoreText = score->GetTransform().Position();
  // Read before the loop below parks the rectangles, because the first one is parked too and would
  // otherwise give the off-screen position.
  if (engine::UiRect* first = rects[0].Get()) textPos1 = first->AnchoredPosition();
  textPos2 = textPos1 - Vec2(kSpotSpacing, 0.0f);
  textPos3 = textPos1 + Vec2(kSpotSpacing, 0.0f);
  currentPosIndex = 0;
  millisecondsSinceLastHit = {0.0f, 0.0f, 0.0f};
  travelPosition = Vec2(0.0f);
  for (auto& rect : rects)
    if (engine::UiRect* r = rect.Get()) r->SetAnchoredPosition(kParked);
}

void HUDDamageDisplay::ScoreText(const std::string& scoreString, bool /*isCrit*/) {
  engine::Object* score = go_scoreText.Get();
  if (!score) {
    engine::LogError("HUDDamageDisplay on '{}' has no go_scoreText: set it to the score pop-up's object.",
                     GetObject().Name());
    return;
  }
  if (engine::Text* text = text_Score.Get()) text->text = scoreString;
  // Both old tweens must stop before the restart: the old scale tween's completion would switch
  // the pop-up off in the middle of the new one.
  Tween::Kill("scoreTextMove");
  Tween::Kill("scoreTextScale");
  engine::Transform& t = score->GetTransform();
  t.SetPosition(pos_scoreText);
  score->SetActive(true);
  Tween::Move(t, pos_scoreText + Vec3(0.0f, kScoreRise, 0.0f), kScoreSeconds)
      .SetEase(Ease::OutCirc)
      .SetId("scoreTextMove");
  // Depth scale stays 1: the pop-up is flat anyway, and a zero would make its matrix singular.
  t.SetLocalScale(Vec3(kScoreStartScale, kScoreStartScale, 1.0f));
  const engine::Handle<engine::Object> target(score);
  // Runs as long as the move, so the pop-up is switched off as it reaches the top.
  Tween::Scale(t, Vec3(1.0f, 1.0f, 1.0f), kScoreSeconds)
      .SetEase(Ease::OutBack)
      .SetId("scoreTextScale")
      .OnComplete([target] {
        if (engine::Object* o = target.Get()) o->SetActive(false);
      });
}

void HUDDamageDisplay::DamageText(const std::string& scoreString, bool isCrit) {
  millisecondsSinceLastHit[hitTimerCount] = engine::Time::Now() * 1000.0f;
  // An out-of-range textNum falls back to slot 1. After slot 20 the count wraps to 1, so a number
  // still flying there is cut short and its text reused.
  const int slot = (textNum >= 1 && textNum <= kDamageTextPoolSize) ? textNum : 1;
  ShowInSlot(slot, scoreString, isCrit);
  textNum = slot == kDamageTextPoolSize ? 1 : slot + 1;
}

// Slots count from 1 and the arrays from 0, hence the slot - 1 below.
void HUDDamageDisplay::ShowInSlot(int slot, const std::string& scoreString, bool isCrit) {
  const std::string posId = fmt::format("tween_pos{}", slot);
  const std::string scaleId = fmt::format("tween_scale{}", slot);
  // The earlier scale tween parks the text when it completes, so it has to be stopped before the
  // text is reused.
  Tween::Kill(posId);
  Tween::Kill(scaleId);
  const Vec2 start = ChooseStartSpot();
  engine::Text* text = texts[slot - 1].Get();
  engine::UiRect* rect = rects[slot - 1].Get();
  if (!text || !rect) {
    engine::LogError("HUDDamageDisplay on '{}' has no text{} or rect{}: fill the pool's 20 texts.",
                     GetObject().Name(), slot, slot);
    // The ring moves on here as well, so a missing text doesn't make the next number overwrite
    // this one's time.
    hitTimerCount = (hitTimerCount + 1) % 3;
    return;
  }
  text->text = scoreString;
  text->fontSize = isCrit ? kCritFontSize : kFontSize;
  text->color = isCrit ? kCritColour : kNumberColour;

  rect->SetAnchoredPosition(start);
  const engine::Handle<engine::UiRect> target(rect);
  Tween::To<Vec2>([target] { return target->AnchoredPosition(); },
                  [target](Vec2 p) { target->SetAnchoredPosition(p); }, travelPosition, kNumberSeconds)
      .SetEase(Ease::OutCirc)
      .SetId(posId)
      .SetOwner(*rect);
  engine::Transform& t = rect->GetTransform();
  t.SetLocalScale(Vec3(kNumberStartScale, kNumberStartScale, 1.0f));
  // The OutBack ease swells past 2 before settling. Its completion moves the text off screen
  // instead of switching it off, so the slot needs no reactivation.
  Tween::Scale(t, Vec3(kNumberEndScale, kNumberEndScale, 1.0f), kNumberSeconds)
      .SetEase(Ease::OutBack)
      .SetId(scaleId)
      .OnComplete([target] {
        if (engine::UiRect* r = target.Get()) r->SetAnchoredPosition(kParked);
      });
  hitTimerCount = (hitTimerCount + 1) % 3;
}

Vec2 HUDDamageDisplay::ChooseStartSpot() {
  // With hitTimerCount at 0, the previous number's time is in entry 2 and the one before that in
  // entry 1.
  const float now = millisecondsSinceLastHit[hitTimerCount];
  const float previous = millisecondsSinceLastHit[(hitTimerCount + 2) % 3];
  const float before = millisecondsSinceLastHit[(hitTimerCount + 1) % 3];
  // Hits at 1000, 1050 and 1120 ms after a pause: the first uses spot 0; the second is within 100
  // ms and moves to 1; the third is also within 200 ms of the first, so it moves two steps and
  // wraps to 0. A gap over 500 ms returns to spot 0, and gaps in between can leave the spot
  // unchanged.
  if (now <= previous + kCloseToPrevious) currentPosIndex = (currentPosIndex + 1) % 3;
  if (now <= before + kCloseToBefore) currentPosIndex = (currentPosIndex + 1) % 3;
  if (now > previous + kApartFromPrevious) currentPosIndex = 0;

  const Vec2 spots[3] = {textPos1, textPos2, textPos3};
  const SpotThrow& range = kSpotThrows[currentPosIndex];
  engine::Random& rng = engine::Engine::Get().Rng();
  const int x = rng.Range(range.minX, range.maxX);
  const int y = rng.Range(kThrowMinY, kThrowMaxY);
  travelPosition = Vec2(static_cast<float>(x), static_cast<float>(y));
  return spots[currentPosIndex];
}

}  // namespace game
