/*
 * Describes the stage sounds as layered synth recipes and hands them out as audio clips. Each
 * recipe function returns a Sound value, and a table pairs clip names with the functions that make
 * them. Registration passes that table on, after which the lookups find clips by full name or by
 * name prefix, so the names in the table decide which clips play together as variants.
 */
#include "content/prefabs/stage_sounds.h"

#include <functional>
#include <string>

#include "content/prefabs/sound_recipes.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"

namespace content::prefabs {
namespace {

// Sound covers about 343 m in a second, so 0.23 s is the round trip to a bank some 39 m away. The
// blast sets a longer echo of its own.
constexpr Echo kBackstop{.delay = 0.23f, .feedback = 0.25f, .mix = 0.22f};  // the berm answers a shot

// A pistol shot: the crack of the powder, the body of the blast, and the air it pushes out.
Sound PistolShot(float crackHz, float bodyHz, float level) {
  // The two pitches tune only the tick and the thump; the noise blast and the hiss are the same
  // for every shot. The suppressed row therefore differs by a crack of 2600 instead of 5200, a
  // body of 90 instead of 120, and a level of 0.45 instead of 1.
  Sound s{.echo = kBackstop, .reverb = kOutdoors, .level = level};
  s.layers.push_back(Tick(0.0f, crackHz, 1.0f, 0.006f));
  Layer blast{.wave = Wave::Noise,
              .envelope = Envelope::Decay(0.0005f, 0.16f),
              .filter = Filter::LowPass,
              .cutoffHz = 5200.0f,
              .cutoffEndHz = 700.0f,
              .drive = 2.0f,
              .gain = 0.9f};
  s.layers.push_back(blast);
  s.layers.push_back(Thump(0.0f, bodyHz, 0.14f, 0.9f));
  s.layers.push_back(Hiss(0.01f, 0.35f, 2400.0f, 400.0f, 0.25f));
  return s;
}

// A brass casing that lands and bounces: three shrinking pings.
Sound Casing(float hz) {
  Sound s{.level = 0.35f};
  for (int i = 0; i < 3; ++i) {
    // The factor shrinks the gaps as a bounce loses height: the pings start at 0, 0.072 and 0.108
    // s, with gains of 1, 0.7 and 0.4. It suits three pings only; a fourth would start at 0.108 s
    // as well, with a gain of just 0.1.
    const float at = 0.09f * float(i) * (1.0f - 0.2f * float(i));
    const float gain = 1.0f - 0.3f * float(i);
    s.layers.push_back(Tick(at, hz * 1.6f, gain * 0.6f));
    s.layers.push_back(Ring(at, hz, 0.08f, gain * 0.5f));
    s.layers.push_back(Ring(at, hz * 2.76f, 0.05f, gain * 0.25f));
  }
  return s;
}

// A bullet that whines off steel.
Sound Ricochet(float fromHz, float toHz) {
  Sound s{.reverb = kOutdoors, .level = 0.45f};
  Layer whine{.wave = Wave::Sine,
              .startHz = fromHz,
              .endHz = toHz,
              .sweepSeconds = 0.32f,
              .envelope = Envelope::Decay(0.004f, 0.34f),
              .gain = 0.7f};
  s.layers.push_back(whine);
  // The hiss starts half as high again as the whine and ends on the same pitch: for 3400 to 1300
  // Hz it is given 5100 to 1300.
  s.layers.push_back(Hiss(0.0f, 0.25f, fromHz * 1.5f, toHz, 0.3f));
  return s;
}

// A steel plate struck: a clang with the plate's partials and a long ring.
Sound SteelStrike(float hz, float ringSeconds) {
  Sound s{.reverb = kOutdoors, .level = 0.8f};
  s.layers.push_back(Tick(0.0f, 6000.0f, 0.9f, 0.003f));
  // The partials are fixed ratios of the base pitch, and the higher ones are given shorter rings
  // so the clang mellows as it fades. The gong's 210 Hz and 1.8 s give 487.2 Hz for 1.08 s and
  // 892.5 Hz for 0.63 s.
  s.layers.push_back(Ring(0.0f, hz, ringSeconds, 0.8f));
  s.layers.push_back(Ring(0.0f, hz * 2.32f, ringSeconds * 0.6f, 0.45f));
  s.layers.push_back(Ring(0.0f, hz * 4.25f, ringSeconds * 0.35f, 0.25f));
  s.layers.push_back(Thump(0.0f, 140.0f, 0.06f, 0.4f));
  return s;
}

// Glass that breaks: a bright crash and the shards that tinkle after it.
Sound Shatter(float brightHz) {
  Sound s{.reverb = kOutdoors, .level = 0.75f};
  s.layers.push_back(Hiss(0.0f, 0.18f, brightHz, brightHz * 0.5f, 1.0f));
  s.layers.push_back(Tick(0.0f, brightHz, 1.0f, 0.01f));
  for (int i = 0; i < 7; ++i) {
    // The i % 3 term breaks the even beat: shards start at 0.05, 0.108, 0.166, 0.185, 0.243, 0.301
    // and 0.32 s.
    const float at = 0.05f + 0.045f * float(i) + 0.013f * float(i % 3);
    // Stepping by 5 modulo 7 visits every pitch step once in a mixed order (0, 5, 3, 1, 6, 4, 2),
    // so the shards neither repeat a note nor climb a scale. With brightHz at 5200 they lie
    // between 2860 and 6292 Hz.
    s.layers.push_back(Ring(at, brightHz * (0.55f + 0.11f * float((i * 5) % 7)), 0.09f, 0.35f));
  }
  return s;
}

// A tin can punched through and knocked away.
Sound TinHit() {
  Sound s{.reverb = kOutdoors, .level = 0.7f};
  s.layers.push_back(Tick(0.0f, 4200.0f, 1.0f, 0.005f));
  s.layers.push_back(Ring(0.0f, 1250.0f, 0.09f, 0.5f, Wave::Triangle));
  s.layers.push_back(Ring(0.0f, 2870.0f, 0.06f, 0.3f));
  s.layers.push_back(Thump(0.0f, 260.0f, 0.05f, 0.4f));
  return s;
}

// A blast: the boom, the crackle of the cloud, and the rumble that rolls back from the hills.
Sound Explosion() {
  Sound s{.echo = {.delay = 0.4f, .feedback = 0.3f, .mix = 0.3f},
          .reverb = {.seconds = 1.8f, .mix = 0.3f, .damping = 0.7f},
          .level = 1.0f};
  s.layers.push_back(Thump(0.0f, 70.0f, 0.9f, 1.0f));
  Layer roar{.wave = Wave::Noise,
             .envelope = Envelope::Decay(0.003f, 1.1f),
             .filter = Filter::LowPass,
             .cutoffHz = 3000.0f,
             .cutoffEndHz = 200.0f,
             .drive = 3.0f,
             .gain = 1.0f};
  s.layers.push_back(roar);
  // Six ticks, 0.07 s apart from 0.06 to 0.41 s, crackle over the roar.
  for (int i = 0; i < 6; ++i) s.layers.push_back(Tick(0.06f + 0.07f * float(i), 2500.0f, 0.35f, 0.01f));
  return s;
}

// The range officer's start beep.
Sound ShotTimer() {
  Sound s{.level = 0.6f};
  s.layers.push_back(Ring(0.0f, 2093.0f, 0.5f, 0.8f, Wave::Square));
  // Replaces the envelope that came with the ring, so the beep holds its tone before it stops. It
  // must directly follow the push, since back() is whichever layer was added last.
  s.layers.back().envelope = Envelope::Adsr(0.005f, 0.05f, 0.7f, 0.35f, 0.05f);
  return s;
}

// A plate swinging up on its hinge.
Sound PopUp() {
  Sound s{.reverb = kOutdoors, .level = 0.5f};
  s.layers.push_back(Hiss(0.0f, 0.2f, 800.0f, 2400.0f, 0.5f));
  // The tick and the ring wait until 0.2 s, so the plate is heard to stop after its swing.
  s.layers.push_back(Tick(0.2f, 3000.0f, 0.8f));
  s.layers.push_back(Ring(0.2f, 620.0f, 0.25f, 0.4f));
  return s;
}

// Built on the first call and shared afterwards. A new row whose name begins with a prefix in use,
// such as "sfx_ricochet", joins that group of variants without any other change.
const std::vector<SoundRow>& Rows() {
  static const std::vector<SoundRow> rows = {
      {"sfx_usp_fire", [] { return PistolShot(5200.0f, 120.0f, 1.0f); }},
      {"sfx_usp_fire_supp", [] { return PistolShot(2600.0f, 90.0f, 0.45f); }},
      {"sfx_usp_casing1", [] { return Casing(3900.0f); }},
      {"sfx_usp_casing2", [] { return Casing(4300.0f); }},
      {"sfx_usp_casing3", [] { return Casing(3600.0f); }},
      {"sfx_ricochet1", [] { return Ricochet(3400.0f, 1300.0f); }},
      {"sfx_ricochet2", [] { return Ricochet(2800.0f, 900.0f); }},
      {"sfx_ricochet3", [] { return Ricochet(4100.0f, 1800.0f); }},
      {"sfx_hit_pin", [] { return SteelStrike(820.0f, 0.6f); }},
      {"sfx_hit_popper", [] { return SteelStrike(540.0f, 0.7f); }},
      {"sfx_hit_man", [] { return SteelStrike(430.0f, 0.5f); }},
      {"sfx_hit_gong", [] { return SteelStrike(210.0f, 1.8f); }},
      {"sfx_hit_popup", [] { return SteelStrike(690.0f, 0.45f); }},
      {"sfx_hit_can", TinHit},
      {"sfx_glass_shatter1", [] { return Shatter(5200.0f); }},
      {"sfx_glass_shatter2", [] { return Shatter(4400.0f); }},
      {"sfx_explosion1", Explosion},
      {"sfx_shot_timer", ShotTimer},
      {"sfx_popup", PopUp},
  };
  return rows;
}

}  // namespace

void RegisterStageSounds() { RegisterSoundRows(Rows()); }

std::shared_ptr<engine::AudioClip> StageSound(std::string_view clipName) {
  return engine::Resources::Load<engine::AudioClip>(SoundPath(clipName));
}

// Gives an empty list when no name matches. A prefix can catch more than numbered variants:
// "sfx_usp_fire" also matches "sfx_usp_fire_supp".
std::vector<std::shared_ptr<engine::AudioClip>> StageSounds(std::string_view prefix) {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (const std::string& path : engine::Resources::Paths<engine::AudioClip>(SoundPath(prefix)))
    clips.push_back(engine::Resources::Load<engine::AudioClip>(path));
  return clips;
}

std::vector<std::shared_ptr<engine::AudioClip>> Ricochets() { return StageSounds("sfx_ricochet"); }

}  // namespace content::prefabs
