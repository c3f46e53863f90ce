#pragma once
// Easing curves: how a tween's progress (0..1 in time) maps to progress in value.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,  // overshoot a little past the ends
  InElastic,
  OutElastic,
  InOutElastic,  // spring past the ends and settle
  InBounce,
  OutBounce,
  InOutBounce,  // bounce off the end like a dropped ball
  // The value blinks between the eased course and the end value as it moves, ending at the end.
  InFlash,
  OutFlash,
  InOutFlash,
};

// The ease that a tween takes when none is named.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress at time progress `t` (clamped to 0..1). Every ease gives 0 at 0 and 1 at 1; Back and
// Elastic leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
