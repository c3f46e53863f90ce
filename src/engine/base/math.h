#pragma once
// Vectors, quaternions and matrices, with the engine's space conventions:
// left-handed, y up, z forward, x right, metres. Euler angles are degrees, applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr float kGravity = -9.81f;

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler degrees: z first, then x, then y.
Quat QuatFromEuler(Vec3 degrees);
// Euler degrees of a rotation in 0..360; x lies in 0..90 or 270..360, and a positive x looks down.
Vec3 EulerFromQuat(Quat q);
// Rotation of `degrees` about `axis` (need not be unit length).
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation that looks along `forward` with `up` as near to up as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Shortest rotation that carries direction `from` onto `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
// Angle between two rotations in degrees, 0..180.
float AngleBetween(Quat a, Quat b);
// Angle between two directions in degrees, 0..180.
float AngleBetween(Vec3 a, Vec3 b);

// Wraps an angle to 0..360.
float WrapAngle360(float degrees);
// Wraps an angle to -180..180.
float WrapAngle180(float degrees);
// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
// Linear interpolation of an angle in degrees along the shorter way.
float LerpAngle(float a, float b, float t);
// Spherical interpolation of rotations with t clamped to 0..1.
Quat Slerp(Quat a, Quat b, float t);
inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// A colour with components 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // From 0xRRGGBB and an alpha of 0..1.
  static constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};
Color LerpColor(Color a, Color b, float t);

}  // namespace engine
