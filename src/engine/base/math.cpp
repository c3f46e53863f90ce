/*
 * Converts between Euler degrees, axes, directions and quaternions, and steps or blends angles,
 * points and colours. Callers work in degrees, and radians appear only around the glm and
 * trigonometric calls. Degenerate directions give a fixed answer instead of a division by zero,
 * and angle blending rests on the wrap functions.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kDegToRad = 0.017453292519943295f;
}  // namespace

Quat QuatFromEuler(Vec3 d) {
  const Quat qx = glm::angleAxis(d.x * kDegToRad, kRight);
  const Quat qy = glm::angleAxis(d.y * kDegToRad, kUp);
  const Quat qz = glm::angleAxis(d.z * kDegToRad, kForward);
  return qy * qx * qz;
}

Vec3 EulerFromQuat(Quat q) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so m[col][row].
  const Mat3 m = glm::mat3_cast(glm::normalize(q));
  // With this order m[2][1] is -sin(x). Rounding can take it slightly past 1, where asin would
  // give NaN, hence the clamp.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // Near 90 degrees cos(x), a factor of both atan2 pairs, vanishes. Euler (90, 50, 20) comes back
  // as about (90, 30, 0), which is the same rotation.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: the y and z turns are one; give it all to y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapAngle360(x * kRadToDeg), WrapAngle360(y * kRadToDeg), WrapAngle360(z * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const float len = glm::length(axis);
  if (len < 1e-9f) return IdentityQuat();
  return glm::angleAxis(degrees * kDegToRad, axis / len);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  if (len < 1e-9f) return IdentityQuat();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // With up parallel to forward the cross product vanishes, so another axis stands in: world up,
  // or right when forward is itself nearly vertical.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  Mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const float lf = glm::length(from), lt = glm::length(to);
  if (lf < 1e-9f || lt < 1e-9f) return IdentityQuat();
  return glm::rotation(from / lf, to / lt);
}

float AngleBetween(Quat a, Quat b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

float AngleBetween(Vec3 a, Vec3 b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-12f) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRadToDeg;
}

float WrapAngle360(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

float WrapAngle180(float d) {
  float r = WrapAngle360(d);
  return r > 180.0f ? r - 360.0f : r;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

// From 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives 360. The result itself is not
// wrapped.
float LerpAngle(float a, float b, float t) { return a + WrapAngle180(b - a) * Clamp01(t); }

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Color LerpColor(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
