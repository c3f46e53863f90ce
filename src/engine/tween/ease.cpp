#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// How far Back eases overshoot: about a tenth of the distance.
constexpr float kBackOvershoot = 1.70158f;
// Elastic eases ring with this period (as a part of the tween's time).
constexpr float kElasticPeriod = 0.3f;
// Flash eases blink this many times on their way.
constexpr int kFlashCount = 2;

// Each family is written once as its "in" curve; "out" and "in-out" are made from it by symmetry.
using Curve = float (*)(float);

float SineIn(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float QuadIn(float t) { return t * t; }
float CubicIn(float t) { return t * t * t; }
float QuartIn(float t) { return t * t * t * t; }
float QuintIn(float t) { return t * t * t * t * t; }
float ExpoIn(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float CircIn(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float BackIn(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
float ElasticIn(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = kElasticPeriod / 4.0f;
  const float u = t - 1.0f;
  return -std::exp2(10.0f * u) * std::sin((u - s) * 2.0f * kPi / kElasticPeriod);
}
float BounceOut(float t) {
  // Four arcs of a falling ball, each lower than the last.
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}
float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

float Out(Curve in, float t) { return 1.0f - in(1.0f - t); }
float InOut(Curve in, float t) { return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t); }

// A triangle wave with kFlashCount peaks, zero at both ends: the blink of the flash eases.
float FlashWave(float t) {
  const float phase = t * kFlashCount;
  const float f = phase - std::floor(phase);
  return 1.0f - std::abs(2.0f * f - 1.0f);
}
float Flash(Curve course, float t) {
  const float p = course(t);
  return p + (1.0f - p) * FlashWave(t);
}

struct Family {
  Curve in;
};
constexpr Family kFamilies[] = {
    {SineIn},
    {QuadIn},
    {CubicIn},
    {QuartIn},
    {QuintIn},
    {ExpoIn},
    {CircIn},
    {BackIn},
    {ElasticIn},
    {BounceIn},
    {QuadIn} /* flash rides a quadratic course */,
};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Curve in = kFamilies[index / 3].in;
  const int shape = index % 3;  // 0 in, 1 out, 2 in-out
  if (ease >= Ease::InFlash) {
    switch (shape) {
      case 0:
        return Flash(in, t);
      case 1:
        return Flash([](float u) { return Out(QuadIn, u); }, t);
      default:
        return Flash([](float u) { return InOut(QuadIn, u); }, t);
    }
  }
  switch (shape) {
    case 0:
      return in(t);
    case 1:
      return Out(in, t);
    default:
      return InOut(in, t);
  }
}

}  // namespace engine
