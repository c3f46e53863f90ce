#include "content/prefabs/target_sounds_b.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/prefabs/sound_recipes.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"

namespace content::prefabs {
namespace {

// Latex that bursts: a sharp crack of bright noise and the slap of the skin.
Sound BalloonPop() {
  Sound s{.reverb = kOutdoors, .level = 0.8f};
  s.layers.push_back(Tick(0.0f, 7000.0f, 1.0f, 0.012f));
  s.layers.push_back(Hiss(0.0f, 0.06f, 3000.0f, 900.0f, 0.8f));
  s.layers.push_back(Thump(0.0f, 180.0f, 0.05f, 0.6f));
  return s;
}

// A goat's startled bleat: three wavering pulses of a nasal saw.
Sound GoatBleat() {
  Sound s{.reverb = kOutdoors, .level = 0.6f};
  for (int i = 0; i < 3; ++i) {
    Layer pulse{.wave = Wave::Saw,
                .startHz = 520.0f - 20.0f * float(i),
                .endHz = 470.0f - 25.0f * float(i),
                .sweepSeconds = 0.09f,
                .envelope = Envelope::Adsr(0.01f, 0.03f, 0.7f, 0.05f, 0.04f),
                .filter = Filter::BandPass,
                .cutoffHz = 1400.0f,
                .q = 1.6f,
                .gain = 0.8f,
                .delay = 0.11f * float(i)};
    s.layers.push_back(pulse);
  }
  return s;
}

// An eagle struck: a soft thump of feathers and a short screech.
Sound EagleHit() {
  Sound s{.reverb = kOutdoors, .level = 0.65f};
  s.layers.push_back(Thump(0.0f, 220.0f, 0.06f, 0.5f));
  s.layers.push_back(Hiss(0.0f, 0.12f, 1800.0f, 700.0f, 0.4f));
  Layer screech{.wave = Wave::Saw,
                .startHz = 2600.0f,
                .endHz = 1700.0f,
                .sweepSeconds = 0.28f,
                .envelope = Envelope::Decay(0.01f, 0.3f),
                .filter = Filter::BandPass,
                .cutoffHz = 2800.0f,
                .q = 2.0f,
                .gain = 0.5f,
                .delay = 0.03f};
  s.layers.push_back(screech);
  return s;
}

// The trap's arm released: a clack and the whoosh of the throw.
Sound LauncherThrow() {
  Sound s{.reverb = kOutdoors, .level = 0.7f};
  s.layers.push_back(Tick(0.0f, 2400.0f, 1.0f, 0.01f));
  s.layers.push_back(Thump(0.0f, 110.0f, 0.12f, 0.8f));
  s.layers.push_back(Hiss(0.02f, 0.3f, 600.0f, 2200.0f, 0.5f));
  return s;
}

// A rocket leaving its tube: a thud and a rising roar of hiss.
Sound RocketFire() {
  Sound s{.reverb = kOutdoors, .level = 0.75f};
  s.layers.push_back(Thump(0.0f, 90.0f, 0.2f, 0.9f));
  s.layers.push_back(Hiss(0.0f, 0.6f, 900.0f, 3500.0f, 0.7f));
  return s;
}

// A rocket's casing struck.
Sound RocketHit(float hz) {
  Sound s{.reverb = kOutdoors, .level = 0.7f};
  s.layers.push_back(Tick(0.0f, 5000.0f, 0.9f, 0.004f));
  s.layers.push_back(Ring(0.0f, hz, 0.25f, 0.6f));
  s.layers.push_back(Ring(0.0f, hz * 2.7f, 0.12f, 0.3f));
  return s;
}

// A hypercube struck: an electric zap that falls away.
Sound HypercubeHit() {
  Sound s{.reverb = kOutdoors, .level = 0.55f};
  s.layers.push_back(Sweep(0.0f, Wave::Square, 1800.0f, 220.0f, 0.16f, 0.5f));
  s.layers.push_back(Tick(0.0f, 6000.0f, 0.6f, 0.006f));
  s.layers.push_back(Ring(0.0f, 880.0f, 0.2f, 0.3f, Wave::Triangle));
  return s;
}

// An orb's armour struck: a hollow, glassy knock.
Sound OrbHit(float hz) {
  Sound s{.reverb = {.seconds = 1.2f, .mix = 0.3f, .damping = 0.4f}, .level = 0.6f};
  s.layers.push_back(Tick(0.0f, 3500.0f, 0.7f, 0.005f));
  s.layers.push_back(Ring(0.0f, hz, 0.45f, 0.6f));
  s.layers.push_back(Ring(0.0f, hz * 1.5f, 0.3f, 0.3f));
  return s;
}

// An orb that comes apart: a deep crumble and a falling chime.
Sound OrbDie() {
  Sound s{.reverb = {.seconds = 1.5f, .mix = 0.35f, .damping = 0.5f}, .level = 0.8f};
  s.layers.push_back(Thump(0.0f, 80.0f, 0.5f, 0.9f));
  s.layers.push_back(Hiss(0.0f, 0.5f, 1500.0f, 300.0f, 0.6f));
  s.layers.push_back(Sweep(0.02f, Wave::Sine, 1200.0f, 300.0f, 0.6f, 0.4f));
  return s;
}

const std::vector<SoundRow>& Rows() {
  static const std::vector<SoundRow> rows = {
      {"sfx_balloon_pop", BalloonPop},
      {"sfx_goat_bleat", GoatBleat},
      {"sfx_eagle_hit", EagleHit},
      {"sfx_launcher_throw", LauncherThrow},
      {"sfx_rocket_fire", RocketFire},
      {"sfx_rocket_hit1", [] { return RocketHit(720.0f); }},
      {"sfx_rocket_hit2", [] { return RocketHit(860.0f); }},
      {"sfx_hypercube_hit", HypercubeHit},
      {"sfx_orb_hit1", [] { return OrbHit(420.0f); }},
      {"sfx_orb_hit2", [] { return OrbHit(510.0f); }},
      {"sfx_orb_die", OrbDie},
  };
  return rows;
}

}  // namespace

void RegisterTargetSoundsB() { RegisterSoundRows(Rows()); }

}  // namespace content::prefabs
