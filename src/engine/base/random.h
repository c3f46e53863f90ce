#pragma once
// Seeded random numbers. The engine owns one stream (Engine::Random()); the same seed gives the same run.
#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);           // restarts the stream
  uint64_t NextU64();                 // raw 64 bits
  float Value();                      // uniform in 0..1, both ends included
  float Range(float min, float max);  // uniform in min..max, both ends included
  int Range(int min, int max);        // uniform integer in min..max-1; min when max <= min
  Vec3 InsideUnitSphere();            // uniform point in the unit ball
  Vec3 OnUnitSphere();                // uniform unit vector
  Vec2 InsideUnitCircle();            // uniform point in the unit disc

 private:
  uint64_t state_[4]{};
};

}  // namespace engine
