/*
 * Plays full-screen colour flashes on one image. Each public method passes a style row to Flash,
 * which kills the tween with the same id, sets the colour and starting alpha at once and then
 * fades the alpha to its end value. Boost on and boost off share the id "time", so each replaces
 * the other's fade.
 */
#include "game/presentation/flasher.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace game {

using engine::Ease;
using engine::Tween;

struct Flasher::FlashStyle {
  std::string_view tweenId;
  // A pointer to member, so the colour is read from this Flasher when the flash starts and a
  // changed field takes effect on the next flash.
  engine::Color Flasher::*colour;
  float alphaAtOnce;
  float fadeTo;
  float seconds;
  Ease ease;
  bool hideWhenDone;
};

namespace {
// The flashes, one row each. Explosion and kill flashes take the image away when they end, so they also
// end a running boost tint; the boost rows leave it on.
constexpr float kExplosionAlpha = 0.8f, kExplosionSeconds = 0.3f;
constexpr float kKillAlpha = 0.5f, kKillSeconds = 0.25f;
constexpr float kBoostTintAlpha = 0.6f, kBoostOnSeconds = 0.6f, kBoostOffSeconds = 0.3f;
}  // namespace

void Flasher::Flash_Explosion() {
  Flash({"explosionFlash", &Flasher::white, kExplosionAlpha, 0.0f, kExplosionSeconds, Ease::OutCirc, true});
}
void Flasher::Flash_DummyKill() {
  Flash({"dummykill", &Flasher::black, kKillAlpha, 0.0f, kKillSeconds, Ease::OutCirc, true});
}
void Flasher::Flash_BoostOn() {
  Flash({"time", &Flasher::red, 1.0f, kBoostTintAlpha, kBoostOnSeconds, Ease::OutFlash, false});
}
void Flasher::Flash_BoostOff() {
  Flash({"time", &Flasher::blue, 1.0f, 0.0f, kBoostOffSeconds, Ease::OutFlash, false});
}

void Flasher::hideImage() {
  if (engine::Image* image = img.Get()) image->SetEnabled(false);
}

void Flasher::Flash(const FlashStyle& style) {
  Tween::Kill(style.tweenId);
  engine::Image* image = img.Get();
  if (!image) {
    engine::LogError("Flasher on '{}' has no image: set its img to the full-screen image of the GUI.",
                     GetObject().Name());
    return;
  }
  image->SetEnabled(true);
  // The assignment brings the colour's own alpha along, so SetAlpha has to follow it: black
  // arrives with alpha 1 and a kill flash then starts at 0.5.
  image->color = this->*style.colour;
  image->SetAlpha(style.alphaAtOnce);
  const engine::Handle<engine::Image> target(image);
  Tween tween = Tween::To<float>([target] { return target->color.a; },
                                 [target](float a) { target->SetAlpha(a); }, style.fadeTo, style.seconds)
                    .SetEase(style.ease)
                    .SetId(style.tweenId)
                    .SetOwner(*image);
  if (style.hideWhenDone)
    tween.OnComplete([self = engine::Handle<Flasher>(this)] {
      // The callback holds a handle instead of `this`, so a fade that outlives the Flasher does
      // nothing here.
      if (Flasher* flasher = self.Get()) flasher->hideImage();
    });
}

}  // namespace game
