/*
 * Emits, moves and retires particles on the CPU and hands the living ones out for drawing. Play
 * starts a cycle clock; Simulate ages and moves what lives, then advances that clock and turns
 * bursts and the steady rate into Emit calls. The clock, the burst index and the owed fraction are
 * one state: they are reset together when Play starts a stopped system.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;

Registry<ParticleSystem>& List() {
  static Registry<ParticleSystem> list;
  return list;
}

float Pick(Random& r, FloatRange range) { return r.Range(range.min, range.max); }
Color Pick(Random& r, const ColorRange& range) { return LerpColor(range.min, range.max, r.Value()); }
}  // namespace

void ParticleSystem::Play() {
  // Bursts are kept in time order so that one pass per cycle finds the due ones.
  std::stable_sort(bursts.begin(), bursts.end(),
                   [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  // Play on a system that is already playing keeps its place in the cycle; only a stopped one
  // starts from zero.
  if (!playing_) {
    cycleTime_ = 0.0f;
    nextBurst_ = 0;
    pending_ = 0.0f;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap a particle is dropped, not postponed: its share of the rate or burst is already
  // spent.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  if (!seeded_) {
    // One draw from the engine's stream gives each system its own, so effects repeat with the game's seed
    // and a busy effect does not shift the game's other random numbers.
    random_.Seed(Engine::Get().Rng().NextU64());
    seeded_ = true;
  }
  Random& r = random_;
  Vec3 position{0.0f};
  Vec3 direction = kForward;
  switch (shape) {
    case ParticleShape::Point:
      direction = r.OnUnitSphere();
      break;
    case ParticleShape::Sphere:
      direction = r.OnUnitSphere();
      // The cube root spreads particles evenly through the volume: a draw of 0.125 gives half the
      // radius, and the inner half holds an eighth of the ball.
      position = direction * radius * std::cbrt(r.Value());
      break;
    case ParticleShape::Cone: {
      // A direction within the cone about +z, from a point on its round base.
      const float cosMax = std::cos(coneAngle * kDegToRad);
      // An even draw of z spreads directions evenly over the cap; s then makes the vector unit
      // length, with the max guarding the root against rounding.
      const float z = r.Range(cosMax, 1.0f);
      const float phi = r.Range(0.0f, 6.2831853f);
      const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
      direction = {s * std::cos(phi), s * std::sin(phi), z};
      const Vec2 disc = r.InsideUnitCircle() * radius;
      position = {disc.x, disc.y, 0.0f};
      break;
    }
    case ParticleShape::Box:
      position = Vec3(r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f), r.Range(-0.5f, 0.5f)) * boxSize;
      direction = kForward;
      break;
  }
  Particle p;
  p.velocity = direction * Pick(r, startSpeed);
  p.position = position;
  // The object's pose is applied once, at birth, so later moves of the object leave these
  // particles behind.
  if (worldSpace) {
    const Transform& t = GetTransform();
    p.position = t.TransformPoint(position);
    p.velocity = t.TransformDirection(p.velocity);
  }
  p.color = Pick(r, startColor);
  p.size = Pick(r, startSize);
  p.rotation = Pick(r, startRotation) * kDegToRad;
  p.angularVelocity = Pick(r, angularVelocity) * kDegToRad;
  p.age = 0.0f;
  // The floor keeps age / lifetime finite when the particles are gathered for drawing.
  p.lifetime = std::max(Pick(r, lifetime), 1e-3f);
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  // Age and move the living, then emit, so that new particles start where they were emitted.
  Vec3 pull = Vec3(0.0f, kGravity * gravity, 0.0f);
  // Gravity points down in the world, so a turned object needs it in its own axes.
  if (!worldSpace) pull = GetTransform().InverseTransformDirection(pull);
  // Drag 2 over 0.1 s keeps 0.8 of the speed; the clamp stops a long step from reversing it.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + pull * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;

  const float cycle = std::max(duration, 1e-3f);
  float remaining = dt;
  // A step may cross cycle ends: with a cycle of 1 s at 0.9, a dt of 0.3 runs as 0.1, then 0.2 in
  // the next cycle.
  while (remaining > 0.0f && playing_) {
    const float step = std::min(remaining, cycle - cycleTime_);
    const float from = cycleTime_;
    cycleTime_ += step;
    remaining -= step;
    // The index moves past each burst it handles, so one that falls exactly on a step's end does
    // not fire again in the next step.
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_; ++nextBurst_)
      if (bursts[nextBurst_].time >= from) Emit(bursts[nextBurst_].count);
    // Rate 10 over 0.25 s owes 2.5: two are emitted and 0.5 waits for the next step.
    pending_ += rate * step;
    const int whole = static_cast<int>(pending_);
    pending_ -= float(whole);
    Emit(whole);
    if (cycleTime_ >= cycle) {
      if (!looping) {
        playing_ = false;
        break;
      }
      cycleTime_ = 0.0f;
      nextBurst_ = 0;
    }
  }
}

void ParticleSystem::OnEnable() {
  List().Add(this, registrySlot_);
  if (playOnEnable) {
    // Cleared first so that Play takes its restart branch.
    playing_ = false;
    Play();
  }
}

void ParticleSystem::OnDisable() {
  List().Remove(this, registrySlot_);
  playing_ = false;
  particles_.clear();
}

const std::vector<ParticleSystem*>& ParticleSystem::Active() { return List().Items(); }

}  // namespace engine
