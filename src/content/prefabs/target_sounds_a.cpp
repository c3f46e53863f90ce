/*
 * Builds each sound as a list of short synthetic layers: ticks, rings, thumps, hisses and sweeps,
 * with a start time, pitch and gain. Small builder functions fill a Sound and return it by value,
 * and a few start from another builder's result and add to it. Rows() pairs clip names with these
 * builders, and RegisterTargetSoundsA hands that table to RegisterSoundRows. The builders share no
 * state, so changing one alters only its own clips and those of the builders that call it.
 */
#include "content/prefabs/target_sounds_a.h"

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

// Hard wood struck: a knock and its hollow ring.
Sound WoodKnock(float hz, float level) {
  Sound s{.reverb = kOutdoors, .level = level};
  // The partials follow hz, so one number retunes the whole knock: 300 gives rings at 300 and 810
  // and a thump at 120. The 2.7 ratio is no whole multiple, which keeps it sounding like struck
  // wood rather than a musical note.
  s.layers.push_back(Tick(0.0f, 3200.0f, 0.8f, 0.004f));
  s.layers.push_back(Ring(0.0f, hz, 0.09f, 0.6f, Wave::Triangle));
  s.layers.push_back(Ring(0.0f, hz * 2.7f, 0.05f, 0.3f));
  s.layers.push_back(Thump(0.0f, hz * 0.4f, 0.07f, 0.5f));
  return s;
}

// Pins falling against each other: a run of wooden knocks.
Sound PinClatter(float hz) {
  // The first knock is the full one at time zero, so the loop starts at 1, which also keeps the
  // divisions by i from dividing by zero.
  Sound s = WoodKnock(hz, 0.75f);
  for (int i = 1; i < 4; ++i) {
    // The odd knocks come 0.02 late, which breaks an even beat: they fall at 0.09, 0.14 and 0.23.
    // Each is higher and weaker than the last, with ring gains of 0.45, 0.225 and 0.15.
    const float at = 0.07f * float(i) + 0.02f * float(i % 2);
    s.layers.push_back(Ring(at, hz * (1.0f + 0.13f * float(i)), 0.07f, 0.45f / float(i), Wave::Triangle));
    s.layers.push_back(Tick(at, 2600.0f, 0.4f / float(i)));
  }
  return s;
}

// Clay breaking: a dry crack and the crumbs that follow.
Sound ClayBreak(float hz) {
  Sound s{.reverb = kOutdoors, .level = 0.7f};
  s.layers.push_back(Tick(0.0f, hz, 1.0f, 0.008f));
  s.layers.push_back(Hiss(0.0f, 0.12f, hz, hz * 0.4f, 0.8f));
  // The crumbs tick at 0.05, 0.09, 0.13 and 0.17, so the last ones are heard after the crack
  // itself is over.
  for (int i = 0; i < 4; ++i) s.layers.push_back(Tick(0.05f + 0.04f * float(i), hz * 0.7f, 0.3f, 0.005f));
  return s;
}

// Something soft and wet bursting: fruit.
Sound Splat(float bodyHz, float level) {
  Sound s{.reverb = kOutdoors, .level = level};
  s.layers.push_back(Thump(0.0f, bodyHz, 0.1f, 0.9f));
  // The low-pass cutoff slides from 2600 down to 500, so the noise starts bright and turns dull,
  // which makes it wet rather than dry.
  Layer wet{.wave = Wave::Noise,
            .envelope = Envelope::Decay(0.002f, 0.22f),
            .filter = Filter::LowPass,
            .cutoffHz = 2600.0f,
            .cutoffEndHz = 500.0f,
            .gain = 0.8f};
  s.layers.push_back(wet);
  s.layers.push_back(Hiss(0.04f, 0.2f, 1800.0f, 700.0f, 0.35f));
  return s;
}

// A ball struck: the slap of the shell and the boom of the air inside.
Sound BallHit(float hz) {
  Sound s{.reverb = kOutdoors, .level = 0.7f};
  s.layers.push_back(Tick(0.0f, 2000.0f, 0.7f, 0.006f));
  s.layers.push_back(Ring(0.0f, hz, 0.16f, 0.7f));
  s.layers.push_back(Thump(0.0f, hz * 0.6f, 0.1f, 0.5f));
  return s;
}

// A ball going flat: the bang and the hiss of the air.
Sound BallPop() {
  Sound s{.reverb = kOutdoors, .level = 0.8f};
  s.layers.push_back(Tick(0.0f, 3000.0f, 1.0f, 0.01f));
  s.layers.push_back(Thump(0.0f, 120.0f, 0.08f, 0.7f));
  s.layers.push_back(Hiss(0.02f, 0.7f, 5200.0f, 2200.0f, 0.6f));
  return s;
}

// Voices: short glides in a buzzy wave, one after another.
struct Syllable {
  // The syllables below are filled by position, so changing the order of these fields would
  // silently change every voice.
  float at, fromHz, toHz, seconds, gain;
};
// The list lives only for the call, so each syllable is turned into a layer here and the list is
// not kept. Start times are absolute, not gaps after the previous syllable.
Sound Voice(std::initializer_list<Syllable> syllables, Wave wave, float level) {
  Sound s{.reverb = kOutdoors, .level = level};
  for (const Syllable& y : syllables)
    s.layers.push_back(Sweep(y.at, wave, y.fromHz, y.toHz, y.seconds, y.gain));
  return s;
}

Sound Cluck() {
  // Two quick rising notes, then a longer falling one that ends at 0.36.
  return Voice({{0.0f, 700.0f, 1100.0f, 0.06f, 0.8f},
                {0.1f, 800.0f, 1300.0f, 0.05f, 0.7f},
                {0.18f, 1200.0f, 600.0f, 0.18f, 0.9f}},
               Wave::Square, 0.45f);
}
Sound Bleat() {
  Sound s = Voice({{0.0f, 480.0f, 520.0f, 0.08f, 0.7f}}, Wave::Saw, 0.4f);
  // Each pulse lasts 0.06 and the next starts 0.06 later, so they join without a gap, and the jump
  // from 470 back to 540 makes the quaver. They run from 0.08 to 0.50 while the gain drops from
  // 0.8 to 0.38; beyond twelve pulses it would go below zero.
  for (int i = 0; i < 7; ++i)  // the quaver of a goat's voice
    s.layers.push_back(
        Sweep(0.08f + 0.06f * float(i), Wave::Saw, 540.0f, 470.0f, 0.06f, 0.8f - 0.07f * float(i)));
  return s;
}
Sound Oink() {
  Sound s =
      Voice({{0.0f, 260.0f, 180.0f, 0.16f, 0.9f}, {0.2f, 280.0f, 170.0f, 0.14f, 0.8f}}, Wave::Saw, 0.5f);
  // A breathy noise lies under both grunts, across the pause between them.
  s.layers.push_back(Hiss(0.0f, 0.32f, 900.0f, 500.0f, 0.4f));
  return s;
}
Sound Bray() {
  // High rising notes alternate with low falling ones, each starting just after the one before has
  // ended; the whole bray takes 1.25.
  return Voice({{0.0f, 720.0f, 820.0f, 0.25f, 0.8f},
                {0.27f, 240.0f, 190.0f, 0.35f, 0.9f},
                {0.65f, 700.0f, 800.0f, 0.22f, 0.7f},
                {0.9f, 230.0f, 180.0f, 0.35f, 0.8f}},
               Wave::Saw, 0.45f);
}
Sound Gobble() {
  Sound s{.reverb = kOutdoors, .level = 0.45f};
  // Nine chirps, each 0.04 long with a 0.005 gap, start lower each time, from 900 down to 660, but
  // all land on 500.
  for (int i = 0; i < 9; ++i)
    s.layers.push_back(
        Sweep(0.045f * float(i), Wave::Square, 900.0f - 30.0f * float(i), 500.0f, 0.04f, 0.8f));
  return s;
}

// Surfaces: the body behind a hit.
Sound ConcreteThud() {
  Sound s{.reverb = kOutdoors, .level = 0.6f};
  s.layers.push_back(Tick(0.0f, 4200.0f, 0.8f, 0.006f));
  s.layers.push_back(Thump(0.0f, 90.0f, 0.08f, 0.6f));
  s.layers.push_back(Hiss(0.0f, 0.25f, 2500.0f, 900.0f, 0.5f));
  return s;
}
Sound MetalClang() {
  Sound s{.reverb = kOutdoors, .level = 0.7f};
  s.layers.push_back(Tick(0.0f, 6000.0f, 0.9f, 0.003f));
  // The three rings are not whole multiples of each other, as in struck metal, and the higher ones
  // die sooner, leaving the low one to ring on.
  s.layers.push_back(Ring(0.0f, 380.0f, 0.6f, 0.6f));
  s.layers.push_back(Ring(0.0f, 1010.0f, 0.4f, 0.4f));
  s.layers.push_back(Ring(0.0f, 1730.0f, 0.25f, 0.25f));
  return s;
}
Sound PlasticKnock() {
  Sound s{.reverb = kOutdoors, .level = 0.6f};
  s.layers.push_back(Tick(0.0f, 2400.0f, 0.7f, 0.006f));
  s.layers.push_back(Ring(0.0f, 210.0f, 0.2f, 0.7f, Wave::Triangle));
  return s;
}
Sound GroundPuff() {
  Sound s{.reverb = kOutdoors, .level = 0.5f};
  s.layers.push_back(Thump(0.0f, 70.0f, 0.06f, 0.6f));
  s.layers.push_back(Hiss(0.0f, 0.3f, 1500.0f, 400.0f, 0.7f));
  return s;
}
Sound CardboardThump() {
  Sound s{.reverb = kOutdoors, .level = 0.55f};
  s.layers.push_back(Thump(0.0f, 140.0f, 0.09f, 0.8f));
  s.layers.push_back(Hiss(0.0f, 0.1f, 1400.0f, 600.0f, 0.5f));
  return s;
}
Sound RubberBonk() {
  Sound s{.reverb = kOutdoors, .level = 0.55f};
  s.layers.push_back(Sweep(0.0f, Wave::Sine, 180.0f, 110.0f, 0.15f, 0.9f));
  s.layers.push_back(Tick(0.0f, 1500.0f, 0.4f));
  return s;
}
Sound DoorSwing() {
  Sound s{.reverb = kOutdoors, .level = 0.6f};
  s.layers.push_back(Sweep(0.0f, Wave::Saw, 520.0f, 900.0f, 0.35f, 0.25f));  // the creak of the hinge
  s.layers.push_back(Hiss(0.0f, 0.45f, 600.0f, 300.0f, 0.4f));
  // The door meets its stop at 0.42, after the creak has ended at 0.35.
  s.layers.push_back(Thump(0.42f, 110.0f, 0.12f, 0.8f));
  return s;
}
Sound DoorKick() {
  // A low, loud knock gives the wood, and the longer thump adds the weight of the boot.
  Sound s = WoodKnock(160.0f, 0.9f);
  s.layers.push_back(Thump(0.0f, 80.0f, 0.15f, 1.0f));
  return s;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Builders that need a pitch or level are wrapped in a lambda that fixes it; the
// others are named directly. The strings are the keys clips are looked up by, so renaming one here
// means renaming it wherever it is loaded.
const std::vector<SoundRow>& Rows() {
  static const std::vector<SoundRow> rows = {
      {"sfx_bowling_pin1", [] { return PinClatter(430.0f); }},
      {"sfx_bowling_pin2", [] { return PinClatter(510.0f); }},
      {"sfx_bowling_pin3", [] { return PinClatter(380.0f); }},
      {"sfx_puck_fold", [] { return WoodKnock(240.0f, 0.7f); }},
      {"sfx_clay_break1", [] { return ClayBreak(3800.0f); }},
      {"sfx_clay_break2", [] { return ClayBreak(3100.0f); }},
      {"sfx_ring_hit", [] { return ClayBreak(2600.0f); }},
      {"sfx_fruit_hit1", [] { return Splat(190.0f, 0.6f); }},
      {"sfx_fruit_hit2", [] { return Splat(160.0f, 0.6f); }},
      {"sfx_fruit_burst1", [] { return Splat(120.0f, 0.95f); }},
      {"sfx_fruit_burst2", [] { return Splat(100.0f, 0.95f); }},
      {"sfx_ball_hit1", [] { return BallHit(180.0f); }},
      {"sfx_ball_hit2", [] { return BallHit(210.0f); }},
      {"sfx_ball_pop1", BallPop},
      {"sfx_cluck", Cluck},
      {"sfx_bleat", Bleat},
      {"sfx_oink", Oink},
      {"sfx_bray", Bray},
      {"sfx_gobble", Gobble},
      {"sfx_hit_concrete", ConcreteThud},
      {"sfx_hit_metal", MetalClang},
      {"sfx_hit_plastic", PlasticKnock},
      {"sfx_hit_ground", GroundPuff},
      {"sfx_hit_cardboard", CardboardThump},
      {"sfx_hit_rubber", RubberBonk},
      {"sfx_hit_wood", [] { return WoodKnock(300.0f, 0.65f); }},
      {"sfx_door_open", DoorSwing},
      {"door_Kick_Wood", DoorKick},
  };
  return rows;
}

}  // namespace

void RegisterTargetSoundsA() { RegisterSoundRows(Rows()); }

}  // namespace content::prefabs
