/*
 * Turns a clip name into a Sound, a list of synth layers with a reverb, an echo and a level.
 * BoardSound looks the name up in two tables of numbers, whose rows go through FromMechanism or
 * FromSting, then in a list of functions that each build one interface sound, and last against
 * three names spelled out in its own body. BoardSoundNames walks the same tables and list, so a
 * new row is found and listed without further work. The three spelled-out names stand in both
 * functions and have to be kept equal by hand.
 */
#include "content/sounds/board_sounds.h"

#include <array>
#include <functional>

#include "engine/audio/music.h"

namespace content::sounds {

using engine::synth::Echo;
using engine::synth::Envelope;
using engine::synth::Filter;
using engine::synth::NoteHz;
using engine::synth::Reverb;

namespace {

constexpr Reverb kSmallRoom{.seconds = 0.35f, .mix = 0.12f, .damping = 0.5f};
constexpr Reverb kHall{.seconds = 1.4f, .mix = 0.22f, .damping = 0.35f};
// Negative because 0 is a real strike time. The exact float comparison in FromMechanism works
// because the table stores this very constant.
constexpr float kUnused = -1.0f;

// ---- gun handling: parts that slide and strike ----

// One gun mechanism: metal parts that strike at given moments, a part that slides before them, and the
// gun's weight under the last strike.
struct Mechanism {
  std::string_view name;
  float ringHz;                 // the pitch the metal rings at
  // Order does not matter and gaps are allowed: FromMechanism skips unused slots and looks for the
  // latest strike itself.
  std::array<float, 3> clicks;  // seconds at which parts strike; kUnused for none
  float slideAt;                // when a part starts to slide
  // Read only when slideSeconds is above 0.
  float slideSeconds;           // how long it slides; 0 for no slide
  float slideHz;                // the colour of the scrape
  // Sets both the pitch and the strength of the closing thump; at 0 there is no thump.
  float weight;                 // 0 light .. 1 heavy
  float level;
};

// clang-format off
constexpr Mechanism kMechanisms[] = {
  // name                       ring   strikes                       slide at, for, colour  weight level
  {"sfx_blackhawk_hammer",     2900, {0.0f,   0.05f,  kUnused},   0.0f,  0.0f,  0.0f,    0.2f, 0.75f},
  {"sfx_colt_hammer",          2300, {0.0f,   0.07f,  0.11f},     0.0f,  0.0f,  0.0f,    0.35f, 0.8f},
  {"sfx_colt_rod",             3400, {0.16f,  0.22f,  0.27f},     0.0f,  0.15f, 5200.0f, 0.05f, 0.6f},
  {"sfx_glock17_slidelock",    1900, {0.0f,   kUnused, kUnused},  0.0f,  0.0f,  0.0f,    0.7f, 0.9f},
  {"sfx_handling_pistolDraw",  2600, {0.22f,  kUnused, kUnused},  0.0f,  0.22f, 1400.0f, 0.3f, 0.75f},
  {"sfx_m4_slide",             1700, {0.14f,  0.3f,   kUnused},   0.02f, 0.12f, 2400.0f, 0.8f, 0.9f},
  {"sfx_m9_slide",             2100, {0.0f,   0.16f,  kUnused},   0.02f, 0.12f, 3000.0f, 0.5f, 0.85f},
  {"sfx_m590_pump1",           1300, {0.12f,  kUnused, kUnused},  0.0f,  0.12f, 1800.0f, 0.9f, 0.95f},
  {"sfx_m590_pump2",           1500, {0.1f,   kUnused, kUnused},  0.0f,  0.1f,  2200.0f, 1.0f, 0.95f},
  {"sfx_magout1",              2000, {0.0f,   kUnused, kUnused},  0.02f, 0.1f,  2600.0f, 0.25f, 0.7f},
  {"sfx_magin1",               1800, {0.1f,   kUnused, kUnused},  0.0f,  0.09f, 2000.0f, 0.55f, 0.8f},
  {"sfx_magout2",              1600, {0.0f,   0.03f,  kUnused},   0.04f, 0.14f, 1900.0f, 0.3f, 0.7f},
  {"sfx_magin2",               1500, {0.12f,  0.15f,  kUnused},   0.0f,  0.12f, 1600.0f, 0.65f, 0.8f},
  {"sfx_hunter_pump1",         2400, {0.0f,   0.13f,  kUnused},   0.02f, 0.11f, 3300.0f, 0.45f, 0.85f},
  {"sfx_hunter_pump2",         2200, {0.11f,  0.16f,  kUnused},   0.0f,  0.1f,  2800.0f, 0.6f, 0.85f},
};
// clang-format on

Sound FromMechanism(const Mechanism& m) {
  Sound s{.reverb = kSmallRoom, .level = m.level};
  // The scrape brightens as it moves, ending at one and a half times its first colour: 2400 to
  // 3600 Hz for sfx_m4_slide.
  if (m.slideSeconds > 0.0f)
    s.layers.push_back(Hiss(m.slideAt, m.slideSeconds, m.slideHz, m.slideHz * 1.5f, 0.5f));
  // Stays 0 if no slot is used, which puts the thump at the very start.
  float last = 0.0f;
  for (float at : m.clicks) {
    if (at == kUnused) continue;
    // Each strike is three layers: a click, a square ring and a weaker partial. For sfx_m4_slide,
    // with a ring of 1700 Hz, they lie at 2550, 1700 and 2499 Hz. The 1.47 ratio is no whole
    // number, so the two rings clash like struck metal instead of blending into one note.
    s.layers.push_back(Tick(at, m.ringHz * 1.5f, 1.0f));
    s.layers.push_back(Ring(at, m.ringHz, 0.035f, 0.35f, Wave::Square));
    s.layers.push_back(Ring(at, m.ringHz * 1.47f, 0.02f, 0.2f));
    last = std::max(last, at);
  }
  // A heavier part lands lower and louder. Weight 1 gives 90 Hz; weight 0.2, as in
  // sfx_blackhawk_hammer, gives 90 + 60 * 0.8 = 138 Hz at a fifth of the strength, placed at its
  // last strike, 0.05 s.
  if (m.weight > 0.0f) s.layers.push_back(Thump(last, 90.0f + 60.0f * (1.0f - m.weight), 0.09f, m.weight));
  return s;
}

// ---- the gold store: a short sting for each gun variant ----

// A sting: a chord struck over a low hit, then a figure of notes, in the variant's character, and a wash of
// noise for the variants named after weather, fire or wind.
struct Sting {
  std::string_view name;
  const char* root;             // the sting's key note
  // May fall or repeat as well as climb: sfx_store_reaper walks down 12, 8, 3, 0 to its root.
  std::array<float, 4> figure;  // semitones above the root, played in turn
  float stepSeconds;            // time between the figure's notes
  Wave wave;                    // the voice of the figure
  // The chord takes all of it, the figure's notes half, so the tune stays clearer than the chord
  // beneath it.
  float drive;                  // grit
  float boom;                   // weight of the low hit, 0..1
  float rattle;                 // a snake's rattle, 0..1
  // The chord rings this long, each note of the figure three quarters of it.
  float ringSeconds;            // how long the chord and the figure ring
  float airHz;                  // colour of the noise wash; 0 for none
};

// clang-format off
constexpr Sting kStings[] = {
  // name                       root   figure            step   voice           drive boom  rattle ring   air
  {"sfx_store_alpine",        "D5",  {0, 4, 7, 12},    0.09f, Wave::Triangle, 0.0f, 0.2f, 0.0f,  0.7f,  6000.0f},
  {"sfx_store_amazon",        "G4",  {0, 3, 5, 10},    0.08f, Wave::Triangle, 0.0f, 0.5f, 0.0f,  0.5f,  0.0f},
  {"sfx_store_badger",        "A3",  {0, 3, 0, 7},     0.06f, Wave::Saw,      2.0f, 0.5f, 0.0f,  0.3f,  0.0f},
  {"sfx_store_hellfire",      "E3",  {0, 1, 6, 12},    0.09f, Wave::Saw,      4.0f, 1.0f, 0.0f,  0.6f,  1800.0f},
  {"sfx_store_jackal",        "C4",  {0, 3, 7, 10},    0.07f, Wave::Square,   0.5f, 0.5f, 0.0f,  0.45f, 0.0f},
  {"sfx_store_quillane",      "F5",  {0, 7, 12, 19},   0.08f, Wave::Triangle, 0.0f, 0.3f, 0.0f,  0.8f,  0.0f},
  {"sfx_store_madness",       "Bb3", {0, 6, 1, 11},    0.06f, Wave::Saw,      3.0f, 0.6f, 0.0f,  0.5f,  0.0f},
  {"sfx_store_reaper",        "D3",  {12, 8, 3, 0},    0.2f,  Wave::Triangle, 1.0f, 0.9f, 0.0f,  1.3f,  0.0f},
  {"sfx_store_rocker",        "E3",  {0, 7, 12, 10},   0.08f, Wave::Saw,      5.0f, 0.7f, 0.0f,  0.45f, 0.0f},
  {"sfx_store_thunder",       "B2",  {0, 7, 12, 15},   0.1f,  Wave::Saw,      1.5f, 1.0f, 0.0f,  1.3f,  250.0f},
  {"sfx_store_viking",        "G3",  {0, 7, 0, 12},    0.16f, Wave::Square,   0.5f, 0.8f, 0.0f,  0.9f,  0.0f},
  {"sfx_store_viper",         "C5",  {0, 1, 3, 1},     0.05f, Wave::Square,   0.5f, 0.2f, 0.3f,  0.35f, 0.0f},
  {"sfx_store_warthog",       "F2",  {0, 5, 7, 5},     0.11f, Wave::Saw,      3.0f, 1.0f, 0.0f,  0.5f,  0.0f},
  {"sfx_store_rattle_snake",  "A4",  {0, 1, 0, 7},     0.07f, Wave::Square,   0.2f, 0.3f, 1.0f,  0.45f, 0.0f},
  {"sfx_store_boss",          "C3",  {0, 3, 6, 9},     0.12f, Wave::Saw,      2.5f, 1.0f, 0.0f,  0.7f,  0.0f},
  {"sfx_store_fallen_king",   "G3",  {12, 10, 7, 3},   0.18f, Wave::Triangle, 0.5f, 0.7f, 0.0f,  1.1f,  0.0f},
  {"sfx_store_pharoah",       "E4",  {0, 1, 4, 5},     0.11f, Wave::Triangle, 0.3f, 0.5f, 0.0f,  0.6f,  3500.0f},
  {"sfx_store_jungle_cat",    "A3",  {0, 3, 5, 7},     0.07f, Wave::Triangle, 1.0f, 0.6f, 0.4f,  0.4f,  0.0f},
};
// clang-format on

constexpr float kChordGain = 0.35f;
// Above kChordGain, so that a single note of the figure stands out over each chord voice still
// ringing.
constexpr float kFigureGain = 0.6f;
// Also counted in the length of the noise wash.
constexpr float kFigureStart = 0.12f;  // the figure follows the chord's strike

// Everything but the figure and the rattle starts at 0 as one hit. The rattle, if there is one,
// comes in at 0.1 s and the figure at kFigureStart.
Sound FromSting(const Sting& g) {
  Sound s{.reverb = kHall, .level = 0.85f};
  const float root = NoteHz(g.root);
  // The chord: root, fifth and octave, struck together.
  for (float interval : {0.0f, 7.0f, 12.0f}) {
    // The chord has no third, so it fits figures with a minor third (3 semitones, as in
    // sfx_store_jackal) and with a major one (4, as in sfx_store_alpine).
    Layer chord = Ring(0.0f, Semitones(root, interval), g.ringSeconds, kChordGain, g.wave);
    // Has to be set before push_back, which stores a copy; a later change to the local layer would
    // be lost.
    chord.drive = g.drive;
    s.layers.push_back(chord);
  }
  if (g.boom > 0.0f) s.layers.push_back(Thump(0.0f, 55.0f, 0.5f, g.boom));
  s.layers.push_back(Tick(0.0f, 3000.0f, 0.5f, 0.02f));
  for (size_t i = 0; i < g.figure.size(); ++i) {
    // With a step of 0.1 s, sfx_store_thunder plays its four notes at 0.12, 0.22, 0.32 and 0.42 s.
    const float at = kFigureStart + g.stepSeconds * float(i);
    Layer note = Ring(at, Semitones(root, g.figure[i]), g.ringSeconds * 0.75f, kFigureGain, g.wave);
    note.drive = g.drive * 0.5f;
    s.layers.push_back(note);
  }
  // A rattle: a quick run of bright ticks over the figure.
  for (int i = 0; g.rattle > 0.0f && i < 14; ++i)
    s.layers.push_back(Tick(0.1f + 0.028f * float(i), 5000.0f, g.rattle * 0.5f, 0.012f));
  if (g.airHz > 0.0f) {
    // Counts one step more than the last note's start, so the wash outlasts the figure. For
    // sfx_store_alpine it is 0.7 + 0.12 + 4 * 0.09 = 1.18 s, while the last note starts at 0.39 s
    // and rings about 0.53 s.
    const float seconds = g.ringSeconds + kFigureStart + g.stepSeconds * float(g.figure.size());
    s.layers.push_back(Hiss(0.0f, seconds, g.airHz, g.airHz * 0.6f, 0.7f));
  }
  return s;
}

// ---- the interface ----

Sound Blip(float fromHz, float toHz, float seconds, float level) {
  Sound s{.reverb = kSmallRoom, .level = level};
  s.layers.push_back(Sweep(0.0f, Wave::Sine, fromHz, toHz, seconds));
  s.layers.push_back(Tick(0.0f, 5000.0f, 0.25f, 0.003f));
  return s;
}

// Notes enter one after another, spacing seconds apart, and overlap when ring is longer than
// spacing. Bell adds to the layer list it is given, where Ring and Tick return a layer to push.
Sound Chord(std::initializer_list<const char*> notes, float spacing, float ring, float level) {
  Sound s{.reverb = kHall, .level = level};
  float at = 0.0f;
  for (const char* n : notes) {
    Bell(s.layers, at, NoteHz(n), ring, 0.7f);
    at += spacing;
  }
  return s;
}

// A fast Chord with a faint rising shimmer and an echo laid over it, shared by the three star
// sounds.
Sound Star(std::initializer_list<const char*> notes) {
  Sound s = Chord(notes, 0.05f, 0.9f, 0.8f);
  s.layers.push_back(Hiss(0.0f, 0.5f, 6000.0f, 9000.0f, 0.15f));
  // The echo belongs to the whole sound, so it repeats the shimmer as well as the bells. Feedback
  // below 1 makes each repeat quieter than the one before.
  s.echo = {.delay = 0.11f, .feedback = 0.3f, .mix = 0.25f};
  return s;
}

// Noise sinking from 180 to 70 Hz, a saw drone that sags by a tenth, and an opening thump lasting
// 0.6 of the whole. Callers add their own layers to the result, timed against the seconds they
// passed in.
Sound Rumble(float lowHz, float seconds, float drive, float level) {
  Sound s{.reverb = kHall, .level = level};
  Layer noise = Hiss(0.0f, seconds, 180.0f, 70.0f, 1.0f);
  noise.filter = Filter::LowPass;
  s.layers.push_back(noise);
  Layer drone = Sweep(0.0f, Wave::Saw, lowHz, lowHz * 0.9f, seconds, 0.5f);
  drone.drive = drive;
  drone.cutoffHz = 300.0f;
  s.layers.push_back(drone);
  s.layers.push_back(Thump(0.0f, 45.0f, seconds * 0.6f, 0.9f));
  return s;
}

// Each tooth is a click and a short ring. The ring's pitch cycles through hz, hz + 40 and hz + 80,
// so neighbouring teeth differ slightly and the run does not sound like one sample repeated.
Sound Ratchet(int teeth, float gap, float hz, float level) {
  Sound s{.reverb = kSmallRoom, .level = level};
  for (int i = 0; i < teeth; ++i) {
    s.layers.push_back(Tick(gap * float(i), hz * 1.4f, 0.8f, 0.006f));
    s.layers.push_back(Ring(gap * float(i), hz + 40.0f * float(i % 3), 0.02f, 0.3f, Wave::Square));
  }
  return s;
}

using Maker = std::function<Sound()>;
// Holds a function instead of a finished Sound, so listing the names builds no layers.
struct InterfaceSound {
  std::string_view name;
  Maker make;
};

// The list is built on the first call and kept for the rest of the program, so the reference stays
// valid. Names should be unique, as BoardSound takes the first match.
const std::vector<InterfaceSound>& InterfaceSounds() {
  static const std::vector<InterfaceSound> sounds = {
      {"sfx_ui_boost_gun",
       [] {
         Sound s = Rumble(55.0f, 0.6f, 1.0f, 0.8f);
         // Climbs two octaves to 880 Hz, which is A5, the note of the bell that strikes as the
         // sweep nears its top.
         s.layers.push_back(Sweep(0.05f, Wave::Saw, 220.0f, 880.0f, 0.6f, 0.6f));
         Bell(s.layers, 0.6f, NoteHz("A5"), 0.6f, 0.5f);
         return s;
       }},
      {"sfx_ui_cash",
       [] {
         Sound s = Chord({"C7", "E7"}, 0.07f, 0.5f, 0.7f);
         s.layers.push_back(Tick(0.0f, 1500.0f, 0.8f, 0.03f));
         s.layers.push_back(Thump(0.2f, 120.0f, 0.08f, 0.5f));
         return s;
       }},
      {"sfx_ui_chime",
       [] {
         return Chord({"C6", "E6", "G6"}, 0.08f, 1.0f, 0.7f);
       }},
      {"sfx_ui_close", [] { return Blip(900.0f, 420.0f, 0.07f, 0.55f); }},
      {"sfx_ui_collect_money",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.75f};
         // The loop below counts to six by hand, so its bound has to change along with this list.
         constexpr const char* kCoins[] = {"E6", "B6", "G6", "D7", "A6", "E7"};
         for (int i = 0; i < 6; ++i) Bell(s.layers, 0.045f * float(i), NoteHz(kCoins[i]), 0.25f, 0.6f);
         return s;
       }},
      {"sfx_ui_countdown",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.7f};
         s.layers.push_back(Ring(0.0f, 880.0f, 0.25f, 0.8f, Wave::Triangle));
         s.layers.push_back(Ring(0.0f, 1760.0f, 0.1f, 0.2f));
         return s;
       }},
      {"sfx_ui_drums_gauntlet",
       [] {
         Sound s{.reverb = kHall, .level = 0.9f};
         // The gaps halve from 0.25 to 0.125 s, so the drums hurry toward the end.
         constexpr float kHits[] = {0.0f, 0.25f, 0.5f, 0.625f, 0.75f};
         for (int i = 0; i < 5; ++i) {
           // Pitch alternates between 70 and 80 Hz while the strength grows from 0.6 to 1.0 at the
           // fifth hit.
           s.layers.push_back(Thump(kHits[i], 70.0f + 10.0f * float(i % 2), 0.35f, 0.6f + 0.1f * float(i)));
           s.layers.push_back(Tick(kHits[i], 1200.0f, 0.3f, 0.02f));
         }
         return s;
       }},
      {"sfx_ui_gear",
       [] {
         Sound s = Ratchet(5, 0.035f, 1500.0f, 0.7f);
         // Lands after the fifth tooth, which falls at 4 * 0.035 = 0.14 s.
         s.layers.push_back(Thump(0.18f, 110.0f, 0.1f, 0.7f));
         return s;
       }},
      {"sfx_ui_menu",
       [] {
         Sound s{.reverb = kHall, .level = 0.6f};
         for (const char* n : {"C4", "G4", "E5"}) {
           // Equal start and end pitches make the sweep a steady note.
           Layer pad = Sweep(0.0f, Wave::Triangle, NoteHz(n), NoteHz(n), 0.7f, 0.5f);
           // Replaces the envelope Sweep gave the layer, so the pad swells in over 0.06 s.
           pad.envelope = Envelope::Adsr(0.06f, 0.2f, 0.6f, 0.2f, 0.4f);
           s.layers.push_back(pad);
         }
         s.layers.push_back(Hiss(0.0f, 0.4f, 800.0f, 4000.0f, 0.3f));
         return s;
       }},
      {"sfx_ui_message",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.65f};
         s.layers.push_back(Ring(0.0f, NoteHz("E5"), 0.2f, 0.8f, Wave::Triangle));
         s.layers.push_back(Ring(0.11f, NoteHz("A5"), 0.35f, 0.8f, Wave::Triangle));
         return s;
       }},
      {"sfx_ui_pen",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.55f};
         // Three strokes with 0.03 s of silence between them; the middle one falls in colour where
         // the others rise, like a hand moving back.
         s.layers.push_back(Hiss(0.0f, 0.12f, 3000.0f, 5000.0f, 0.8f));
         s.layers.push_back(Hiss(0.15f, 0.09f, 4500.0f, 2500.0f, 0.7f));
         s.layers.push_back(Hiss(0.27f, 0.14f, 2800.0f, 4800.0f, 0.8f));
         return s;
       }},
      {"sfx_ui_rite",
       [] {
         Sound s{.reverb = kHall, .level = 0.65f};
         s.layers.push_back(Ring(0.0f, NoteHz("G5"), 0.3f, 0.7f, Wave::Triangle));
         s.layers.push_back(Ring(0.09f, NoteHz("D6"), 0.5f, 0.7f, Wave::Triangle));
         return s;
       }},
      {"sfx_ui_rumble_hostile",
       [] {
         Sound s = Rumble(41.0f, 1.3f, 2.5f, 0.9f);
         s.layers.push_back(Sweep(0.1f, Wave::Saw, 58.0f, 61.0f, 1.2f, 0.35f));  // a rub a tone off
         // A far warning horn rising over the rumble.
         s.layers.push_back(Sweep(0.2f, Wave::Triangle, NoteHz("D5"), NoteHz("F5"), 1.0f, 0.3f));
         return s;
       }},
      {"sfx_ui_rumble_upgrade",
       [] {
         Sound s = Rumble(49.0f, 0.9f, 1.0f, 0.85f);
         // One octave, 196 to 392 Hz, is covered in 0.8 s, and the bell strikes just as it ends.
         s.layers.push_back(Sweep(0.0f, Wave::Square, 196.0f, 392.0f, 0.8f, 0.3f));
         Bell(s.layers, 0.8f, NoteHz("G5"), 0.6f, 0.5f);
         return s;
       }},
      {"sfx_ui_rumble_war",
       [] {
         // A distant barrage: the rumble under war drums.
         Sound s = Rumble(36.0f, 1.5f, 4.0f, 1.0f);
         for (float at : {0.0f, 0.3f, 0.45f, 0.75f, 1.05f}) s.layers.push_back(Thump(at, 65.0f, 0.25f, 0.8f));
         // These times repeat three of the drum times above and have to move with them, or the
         // cracks come loose from their hits.
         for (float at : {0.3f, 0.45f, 1.05f}) s.layers.push_back(Tick(at, 1800.0f, 0.5f, 0.04f));
         return s;
       }},
      {"sfx_ui_screw",
       [] {
         Sound s = Ratchet(9, 0.045f, 2600.0f, 0.6f);
         s.layers.push_back(Sweep(0.0f, Wave::Triangle, 1800.0f, 2400.0f, 0.4f, 0.12f));
         return s;
       }},
      {"sfx_ui_slowmotion",
       [] {
         Sound s{.reverb = kHall, .level = 0.85f};
         // Falls almost three octaves, with the air below dropping over the same 1.1 s.
         s.layers.push_back(Sweep(0.0f, Wave::Sine, 420.0f, 55.0f, 1.1f, 1.0f));
         Layer air = Hiss(0.0f, 1.1f, 3000.0f, 300.0f, 0.5f);
         s.layers.push_back(air);
         return s;
       }},
      {"sfx_ui_spray",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.6f};
         // Three clicks, the last at 0.08 s, come before the hiss starts at 0.14 s.
         for (int i = 0; i < 3; ++i) s.layers.push_back(Tick(0.04f * float(i), 2500.0f, 0.6f, 0.01f));
         Layer hiss = Hiss(0.14f, 0.55f, 7000.0f, 6000.0f, 1.0f);
         hiss.filter = Filter::HighPass;
         s.layers.push_back(hiss);
         return s;
       }},
      {"sfx_ui_star1",
       [] {
         // The three stars open on C6, E6 and G6, each followed by the note a fifth above, so they
         // climb when played in turn; the third adds a G7 on top.
         return Star({"C6", "G6"});
       }},
      {"sfx_ui_star2",
       [] {
         return Star({"E6", "B6"});
       }},
      {"sfx_ui_star3",
       [] {
         return Star({"G6", "D7", "G7"});
       }},
      {"sfx_ui_token",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.7f};
         s.layers.push_back(Ring(0.0f, NoteHz("B5"), 0.09f, 0.6f, Wave::Square));
         s.layers.push_back(Ring(0.08f, NoteHz("E6"), 0.35f, 0.6f, Wave::Square));
         return s;
       }},
      {"sfx_ui_trigger",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.6f};
         s.layers.push_back(Tick(0.0f, 3500.0f, 1.0f, 0.005f));
         s.layers.push_back(Ring(0.0f, 2800.0f, 0.02f, 0.3f, Wave::Square));
         s.layers.push_back(Thump(0.0f, 160.0f, 0.04f, 0.3f));
         return s;
       }},
      {"sfx_ui_camera_shutter",
       [] {
         Sound s{.reverb = kSmallRoom, .level = 0.65f};
         // Two clacks 0.07 s apart, with a short hiss between them that ends at 0.055 s, before
         // the second.
         s.layers.push_back(Tick(0.0f, 2500.0f, 1.0f, 0.01f));
         s.layers.push_back(Hiss(0.005f, 0.05f, 3000.0f, 1500.0f, 0.6f));
         s.layers.push_back(Tick(0.07f, 2000.0f, 0.9f, 0.012f));
         s.layers.push_back(Thump(0.07f, 140.0f, 0.05f, 0.4f));
         return s;
       }},
      {"sfx_ui_tap",
       [] {
         // Names no reverb, so Sound's default applies, unlike the other interface sounds.
         Sound s{.level = 0.45f};
         s.layers.push_back(Ring(0.0f, 1800.0f, 0.025f, 0.8f, Wave::Triangle));
         s.layers.push_back(Tick(0.0f, 4000.0f, 0.4f, 0.003f));
         return s;
       }},
      {"sfx_shards",
       [] {
         // Designated initializers have to follow the order in which Sound declares its fields:
         // echo, reverb, level.
         Sound s{.echo = {.delay = 0.09f, .feedback = 0.35f, .mix = 0.3f}, .reverb = kHall, .level = 0.75f};
         constexpr float kGlass[] = {3520.0f, 2960.0f, 4186.0f, 3322.0f, 4699.0f};
         for (int i = 0; i < 5; ++i) s.layers.push_back(Ring(0.035f * float(i), kGlass[i], 0.5f, 0.5f));
         s.layers.push_back(Hiss(0.0f, 0.3f, 8000.0f, 10000.0f, 0.2f));
         return s;
       }},
  };
  return sounds;
}

}  // namespace

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> BoardSoundNames() {
  std::vector<std::string_view> names;
  for (const Mechanism& m : kMechanisms) names.push_back(m.name);
  names.push_back("sfx_gun_zoom1");
  names.push_back("sfx_gun_zoom2");
  names.push_back("sfx_music_clicker1");
  for (const Sting& g : kStings) names.push_back(g.name);
  for (const InterfaceSound& i : InterfaceSounds()) names.push_back(i.name);
  return names;
}

// Builds the recipe anew on each call. When the name is unknown, out is left as the caller passed
// it.
bool BoardSound(std::string_view name, Sound& out) {
  for (const Mechanism& m : kMechanisms)
    if (m.name == name) return out = FromMechanism(m), true;
  for (const Sting& g : kStings)
    if (g.name == name) return out = FromSting(g), true;
  for (const InterfaceSound& i : InterfaceSounds())
    if (i.name == name) return out = i.make(), true;
  // The zooms are air moving past the lens, up and down; the clicker a wood block.
  if (name == "sfx_gun_zoom1" || name == "sfx_gun_zoom2") {
    // The two zooms mirror each other: zoom1 sweeps its air from 600 up to 3500 Hz, zoom2 back
    // down.
    const bool in = name == "sfx_gun_zoom1";
    // Assigning a whole new Sound drops whatever layers out held before the new ones are pushed.
    out = {.reverb = kSmallRoom, .level = 0.6f};
    out.layers.push_back(Hiss(0.0f, 0.3f, in ? 600.0f : 3500.0f, in ? 3500.0f : 600.0f, 1.0f));
    out.layers.push_back(Sweep(0.0f, Wave::Sine, in ? 300.0f : 600.0f, in ? 600.0f : 300.0f, 0.3f, 0.25f));
    return true;
  }
  if (name == "sfx_music_clicker1") {
    out = {.reverb = kSmallRoom, .level = 0.6f};
    out.layers.push_back(Ring(0.0f, 1250.0f, 0.04f, 1.0f));
    out.layers.push_back(Ring(0.0f, 1250.0f * 2.4f, 0.015f, 0.3f));
    out.layers.push_back(Tick(0.0f, 3000.0f, 0.4f, 0.003f));
    return true;
  }
  return false;
}

}  // namespace content::sounds
