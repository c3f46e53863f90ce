#include "content/sounds/gun_sounds.h"

#include <array>
#include <functional>
#include <vector>

#include "content/sounds/register_sounds.h"
#include "content/sounds/sound_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"

namespace content::sounds {
namespace {

using engine::synth::Echo;
using engine::synth::Envelope;
using engine::synth::Filter;
using engine::synth::Reverb;

constexpr Reverb kOutdoors{.seconds = 0.9f, .mix = 0.18f, .damping = 0.6f};
constexpr Echo kBackstop{.delay = 0.23f, .feedback = 0.25f, .mix = 0.22f};
constexpr float kSuppressedShare = 0.4f;  // a suppressor keeps this much of the blast

// A gun's shot, in the numbers that make it its own.
struct ShotRecipe {
  std::string_view gun;
  float crackHz;       // the transient: higher is a smaller, faster round
  float crackSeconds;  // ... and how long it snaps
  float bodyHz;        // the thump of the blast: lower is heavier
  float bodySeconds;
  float blastCutoffHz;  // the noise of the blast, filtered from this down
  float blastSeconds;
  float drive;        // grit of the blast
  float tailSeconds;  // the air and the range answering
  float ringHz;       // a metallic ring of the action (0 none): a revolver's frame, a rifle's bolt
  float level;
};

// clang-format off
constexpr ShotRecipe kShots[] = {
    // gun      crack    snap     body    body s  blast   blast s drive tail  ring    level
    {"m590",   2600.0f, 0.010f,  62.0f, 0.34f, 3200.0f, 0.42f, 3.0f, 0.80f,   0.0f, 1.00f},
    {"micro",  6200.0f, 0.004f, 150.0f, 0.07f, 6000.0f, 0.08f, 1.6f, 0.22f,   0.0f, 0.62f},
    {"hunter", 7400.0f, 0.008f,  75.0f, 0.26f, 4200.0f, 0.30f, 2.6f, 0.95f, 1900.0f, 1.00f},
    {"glock",  5600.0f, 0.005f, 135.0f, 0.12f, 5400.0f, 0.14f, 1.8f, 0.35f,   0.0f, 0.90f},
    {"m4",     7000.0f, 0.005f, 105.0f, 0.10f, 5600.0f, 0.12f, 2.2f, 0.40f,   0.0f, 0.72f},
    {"cx9",    5000.0f, 0.006f, 115.0f, 0.13f, 4800.0f, 0.16f, 1.7f, 0.45f,   0.0f, 0.85f},
    {"m14",    6600.0f, 0.008f,  82.0f, 0.22f, 4400.0f, 0.26f, 2.8f, 0.85f, 1500.0f, 1.00f},
    {"mp5",    4600.0f, 0.004f, 140.0f, 0.07f, 4400.0f, 0.09f, 1.4f, 0.25f,   0.0f, 0.62f},
    {"colt",   3800.0f, 0.009f,  95.0f, 0.20f, 3800.0f, 0.24f, 2.4f, 0.70f, 2300.0f, 0.95f},
};
// clang-format on

Sound Shot(const ShotRecipe& r, float share) {
  Sound s{.echo = kBackstop, .reverb = kOutdoors, .level = r.level * (share < 1.0f ? 0.5f : 1.0f)};
  s.layers.push_back(Tick(0.0f, r.crackHz * (share < 1.0f ? 0.5f : 1.0f), share, r.crackSeconds));
  engine::synth::Layer blast{.wave = engine::synth::Wave::Noise,
                             .envelope = Envelope::Decay(0.0005f, r.blastSeconds * share),
                             .filter = Filter::LowPass,
                             .cutoffHz = r.blastCutoffHz * share,
                             .cutoffEndHz = 500.0f,
                             .drive = r.drive * share,
                             .gain = 0.9f};
  s.layers.push_back(blast);
  s.layers.push_back(Thump(0.0f, r.bodyHz, r.bodySeconds, 0.9f * share + 0.1f));
  s.layers.push_back(Hiss(0.01f, r.tailSeconds * share, 2200.0f, 350.0f, 0.25f * share));
  if (r.ringHz > 0.0f) s.layers.push_back(Ring(0.002f, r.ringHz, 0.12f, 0.18f));
  // The action cycling under the shot: a short metallic clack.
  s.layers.push_back(Tick(0.03f, 3200.0f, 0.25f, 0.004f));
  return s;
}

// Handling sounds: a part sliding (a scrape rising or falling) that ends in a knock.
Sound Rack(float scrapeFromHz, float scrapeToHz, float seconds, float knockHz, float weight) {
  Sound s{.level = 0.55f};
  s.layers.push_back(Hiss(0.0f, seconds, scrapeFromHz, scrapeToHz, 0.45f));
  s.layers.push_back(Tick(seconds, knockHz, 0.9f, 0.005f));
  s.layers.push_back(Ring(seconds, knockHz * 0.42f, 0.07f, 0.35f));
  s.layers.push_back(Thump(seconds, 180.0f * weight, 0.06f, 0.5f * weight));
  return s;
}
// A magazine or a shell seated: a click and the body it is knocked into.
Sound Seat(float clickHz, float bodyHz, float gain) {
  Sound s{.level = 0.5f};
  s.layers.push_back(Tick(0.0f, clickHz, gain, 0.004f));
  s.layers.push_back(Ring(0.0f, clickHz * 0.31f, 0.05f, 0.3f));
  s.layers.push_back(Thump(0.0f, bodyHz, 0.07f, 0.5f));
  return s;
}

struct Row {
  std::string name;
  std::function<Sound()> make;
};

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> out;
    for (const ShotRecipe& r : kShots) {
      const std::string g(r.gun);
      out.push_back({GunSoundName(g, "fire"), [&r] { return Shot(r, 1.0f); }});
      out.push_back({GunSoundName(g, "fire_supp"), [&r] { return Shot(r, kSuppressedShare); }});
      // Pitches follow the gun's size: a small gun's parts click higher.
      const float small = r.crackHz / 5000.0f;
      out.push_back({GunSoundName(g, "magout"),
                     [small] { return Rack(1400.0f, 900.0f, 0.08f, 2600.0f * small, 0.6f); }});
      out.push_back({GunSoundName(g, "magin"), [small] { return Seat(3600.0f * small, 220.0f, 1.0f); }});
      out.push_back({GunSoundName(g, "slide"),
                     [small] { return Rack(2200.0f, 1200.0f, 0.11f, 3400.0f * small, 0.8f); }});
      out.push_back({GunSoundName(g, "slidelock"), [small] { return Seat(4200.0f * small, 300.0f, 0.8f); }});
      out.push_back({GunSoundName(g, "action1"),
                     [small] { return Rack(900.0f, 1800.0f, 0.12f, 2400.0f * small, 1.0f); }});
      out.push_back({GunSoundName(g, "action2"),
                     [small] { return Rack(1800.0f, 800.0f, 0.10f, 2000.0f * small, 1.3f); }});
    }
    return out;
  }();
  return rows;
}

}  // namespace

std::string GunSoundName(std::string_view gun, std::string_view what) {
  return "sfx_" + std::string(gun) + "_" + std::string(what);
}

void RegisterGunSounds() {
  for (const Row& row : Rows())
    engine::Resources::Register<engine::AudioClip>(
        SoundPath(row.name), [&row] { return MakeClip(row.name, row.make(), SoundSeed(row.name)); });
}

}  // namespace content::sounds
