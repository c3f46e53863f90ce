#pragma once
// Particles for muzzle flashes, sparks, dust, casings, explosions and confetti: emitted in bursts or at a
// rate from a shape, moved by speed, gravity and drag, and drawn as camera-facing quads or as small meshes.
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/render/registry.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Texture;
struct Material;

// A value picked uniformly between two ends for each particle.
struct FloatRange {
  float min = 1.0f, max = 1.0f;
};
struct ColorRange {
  Color min{1.0f, 1.0f, 1.0f, 1.0f}, max{1.0f, 1.0f, 1.0f, 1.0f};
};

enum class ParticleShape { Point, Sphere, Cone, Box };
enum class ParticleBlend { Alpha, Additive };

// `count` particles at `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
};

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;  // world space, or the object's space when simulated locally
    Vec3 velocity;
    Color color;
    float size;
    float rotation;         // radians
    float angularVelocity;  // radians a second
    float age;
    float lifetime;
  };

  // Emission.
  bool playOnEnable = true;
  bool looping = true;
  float duration = 1.0f;  // seconds of one cycle
  float rate = 10.0f;     // particles a second while playing
  std::vector<ParticleBurst> bursts;
  int maxParticles = 500;
  bool worldSpace = true;  // false: particles move with the object

  // Each particle's start.
  FloatRange lifetime{1.0f, 1.0f};
  FloatRange startSpeed{1.0f, 1.0f};
  FloatRange startSize{0.1f, 0.1f};
  FloatRange startRotation{0.0f, 0.0f};    // degrees
  FloatRange angularVelocity{0.0f, 0.0f};  // degrees a second
  ColorRange startColor;

  // Over its life: size and colour are the start's multiplied by these, blended from birth to death.
  float sizeAtEnd = 1.0f;
  Color colorAtStart{1.0f, 1.0f, 1.0f, 1.0f};
  Color colorAtEnd{1.0f, 1.0f, 1.0f, 0.0f};
  float gravity = 0.0f;  // multiple of the world's gravity
  float drag = 0.0f;     // fraction of speed lost each second

  // Where particles start and which way they go: along the object's forward axis for a cone.
  ParticleShape shape = ParticleShape::Cone;
  float radius = 0.1f;      // sphere and cone base
  float coneAngle = 25.0f;  // degrees from the axis
  Vec3 boxSize{1.0f, 1.0f, 1.0f};

  // Drawing: quads with a soft round spot (or the texture), or a lit mesh per particle (casings, confetti).
  ParticleBlend blend = ParticleBlend::Additive;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> meshMaterial;

  void Play();
  // Stops emitting; living particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles at once, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Advances by `dt` seconds; the drawing subsystem calls it every frame with game time.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<ParticleSystem*>& Active();

 private:
  friend class Registry<ParticleSystem>;
  void EmitOne();

  std::vector<Particle> particles_;
  Random random_{0};
  bool seeded_ = false;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float pending_ = 0.0f;  // fraction of a particle owed by the rate
  size_t nextBurst_ = 0;
  RegistrySlot registrySlot_;
};

}  // namespace engine
