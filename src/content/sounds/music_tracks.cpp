/*
 * Holds four pieces of music as compile-time data; nothing is synthesized here. A band of
 * instruments comes first, then for each piece an array of tracks that pairs an instrument with a
 * pattern of steps, and last a table that gives each piece its clip name, tempo, length and
 * reverb. In the patterns x strikes a drum, a note name starts a pitch, a dash holds it, a dot
 * rests and a bar line marks the measure. The instruments are shared, so retuning one changes each
 * piece that plays it.
 */
#include "content/sounds/music_tracks.h"

namespace content::sounds {

using engine::synth::Envelope;
using engine::synth::Filter;
using engine::synth::Instrument;
using engine::synth::Track;
using engine::synth::Wave;

namespace {

// ---- the band ----

constexpr Instrument kKick{.wave = Wave::Sine,
                           .envelope = Envelope::Decay(0.001f, 0.32f),
                           .hitHz = 48.0f,
                           .pitchDrop = 3.0f,
                           .dropSeconds = 0.05f,
                           .drive = 1.2f};
// A pitched triangle body with noise mixed in. The high pass sits at 160 Hz, just under the 185 Hz
// body: raising it past the body would thin the drum out to little more than its noise.
constexpr Instrument kSnare{.wave = Wave::Triangle,
                            .envelope = Envelope::Decay(0.001f, 0.2f),
                            .hitHz = 185.0f,
                            .noise = 0.7f,
                            .filter = Filter::HighPass,
                            .cutoffHz = 160.0f,
                            .gain = 0.55f};
// Takes the snare's place in the bonus stage. It is pure noise, so it has no hitHz; the band pass
// around 1500 Hz gives it its colour.
constexpr Instrument kClap{.wave = Wave::Noise,
                           .envelope = Envelope::Decay(0.002f, 0.15f),
                           .filter = Filter::BandPass,
                           .cutoffHz = 1500.0f,
                           .q = 0.9f,
                           .gain = 0.5f};
// Plays in all four pieces. Its 0.035 s decay is well under the shortest step, about 0.107 s for a
// sixteenth at 140 bpm, so neighbouring hits stay apart.
constexpr Instrument kHat{.wave = Wave::Noise,
                          .envelope = Envelope::Decay(0.0005f, 0.035f),
                          .filter = Filter::HighPass,
                          .cutoffHz = 7500.0f,
                          .gain = 0.22f};
// Heard only in the second boss, where it fills the end of every other bar on steps 14 and 16,
// after the kick's last hit on step 11. Its pitch falls less far than the kick's and takes longer,
// 0.08 against 0.05 s, which makes it sound more like a tuned drum.
constexpr Instrument kTom{.wave = Wave::Sine,
                          .envelope = Envelope::Decay(0.001f, 0.35f),
                          .hitHz = 90.0f,
                          .pitchDrop = 1.8f,
                          .dropSeconds = 0.08f,
                          .noise = 0.1f,
                          .gain = 0.7f};
// The soft bass of the menu and the bonus stage. Like the other melodic instruments it sets no
// hitHz, since its pitch comes from the note names in the pattern.
constexpr Instrument kRoundBass{.wave = Wave::Triangle,
                                .envelope = Envelope::Adsr(0.004f, 0.12f, 0.6f, 0.0f, 0.08f),
                                .detune = 0.08f,
                                .filter = Filter::LowPass,
                                .cutoffHz = 600.0f,
                                .gain = 0.8f};
// The bass of both bosses. A saw is rich in harmonics, so the low pass at 900 Hz keeps it below
// the lead. The 0.04 s release is shorter than a sixteenth, which keeps the repeated notes of the
// first boss distinct.
constexpr Instrument kDriveBass{.wave = Wave::Saw,
                                .envelope = Envelope::Adsr(0.003f, 0.06f, 0.7f, 0.0f, 0.04f),
                                .detune = 0.12f,
                                .filter = Filter::LowPass,
                                .cutoffHz = 900.0f,
                                .q = 1.1f,
                                .drive = 1.5f,
                                .gain = 0.6f};
// Meant for long held notes: the attack takes 0.25 s, longer than a sixteenth in the pieces that
// use it, so a one-step note there would end before reaching full level. A track carries one
// voice, so the menu stacks three pad tracks for its chords, A3, C4 and E4 in the first bar; the
// low gain leaves room for that sum.
constexpr Instrument kPad{.wave = Wave::Triangle,
                          .envelope = Envelope::Adsr(0.25f, 0.4f, 0.7f, 0.0f, 0.6f),
                          .detune = 0.1f,
                          .filter = Filter::LowPass,
                          .cutoffHz = 1800.0f,
                          .gain = 0.22f};
// The tune of the bonus stage. Most of its notes last one step with a rest after them, and the
// 0.12 s release, about one sixteenth at 128 bpm, lets them ring into that rest.
constexpr Instrument kPluck{.wave = Wave::Square,
                            .envelope = Envelope::Adsr(0.004f, 0.15f, 0.35f, 0.0f, 0.12f),
                            .filter = Filter::LowPass,
                            .cutoffHz = 2600.0f,
                            .gain = 0.3f};
// The menu's tune. Its detune of 12 is far from the 0.2 or less of the other instruments, so it is
// part of the timbre and not a slight thickening; bringing it into line with them would change the
// sound altogether.
constexpr Instrument kBellLead{.wave = Wave::Sine,
                               .envelope = Envelope::Adsr(0.003f, 0.3f, 0.3f, 0.0f, 0.3f),
                               .detune = 12.0f,
                               .gain = 0.4f};
// The tune of both bosses. Its low pass opens to 2200 Hz, well above the 900 Hz of the bass that
// plays with it, so the lead stays audible over the bass.
constexpr Instrument kGrowlLead{.wave = Wave::Saw,
                                .envelope = Envelope::Adsr(0.01f, 0.1f, 0.7f, 0.0f, 0.1f),
                                .detune = 0.15f,
                                .filter = Filter::LowPass,
                                .cutoffHz = 2200.0f,
                                .q = 1.3f,
                                .drive = 0.8f,
                                .gain = 0.32f};
// Short accents in the first boss. The level drops quickly to a sustain of 0.2, so a held step
// sounds like a hit dying away and not like a held chord.
constexpr Instrument kStab{.wave = Wave::Saw,
                           .envelope = Envelope::Adsr(0.003f, 0.2f, 0.2f, 0.0f, 0.15f),
                           .detune = 0.2f,
                           .filter = Filter::LowPass,
                           .cutoffHz = 1400.0f,
                           .drive = 2.0f,
                           .gain = 0.3f};

// ---- the menu: an easy groove in A minor, Am F C G, eighth notes ----

constexpr Track kMenuTracks[] = {
    {.instrument = kKick, .pattern = "x . . x x . . ."},
    {.instrument = kSnare, .pattern = ". . x . . . x .", .gain = 0.8f},
    {.instrument = kHat, .pattern = "x x x x x x x x"},
    {.instrument = kRoundBass,
     .pattern = "A1 - . A1 A2 . E2 . | F1 - . F1 F2 . C2 . | C2 - . C2 C3 . G1 . | G1 - . G1 G2 . D2 ."},
    {.instrument = kPad,
     .pattern = "A3 - - - - - - - | F3 - - - - - - - | G3 - - - - - - - | G3 - - - - - - -"},
    {.instrument = kPad,
     .pattern = "C4 - - - - - - - | A3 - - - - - - - | C4 - - - - - - - | B3 - - - - - - -"},
    {.instrument = kPad,
     .pattern = "E4 - - - - - - - | C4 - - - - - - - | E4 - - - - - - - | D4 - - - - - - -"},
    {.instrument = kBellLead,
     .pattern = "E5 - D5 C5 D5 - E5 - | C5 - A4 - . . . . | G4 - C5 - E5 - G5 - | F5 - E5 - D5 - . . | "
                "E5 - D5 C5 D5 - E5 - | F5 - E5 C5 A4 - . . | G4 - C5 D5 E5 - D5 C5 | B4 - - - D5 - . ."},
};

// ---- the first boss: driving sixteenths in E minor, Em Em C D twice, the tune answered an octave up and a
// snare fill into the loop ----

constexpr Track kBoss1Tracks[] = {
    {.instrument = kKick, .pattern = "x . . . x . . x x . . . x . x ."},
    {.instrument = kSnare,
     .pattern = ". . . . x . . . . . . . x . . . | . . . . x . . . . . . . x . . . | "
                ". . . . x . . . . . . . x . . . | . . . . x . . . . . . . x . . . | "
                ". . . . x . . . . . . . x . . . | . . . . x . . . . . . . x . . . | "
                ". . . . x . . . . . . . x . . . | . . . . x . . . . . x . x x x x"},
    {.instrument = kHat, .pattern = "x . x x x . x x x . x x x . x x"},
    {.instrument = kDriveBass,
     .pattern = "E1 . E1 E2 E1 . E1 E2 E1 . E1 E2 G1 . A1 . | E1 . E1 E2 E1 . E1 E2 E1 . E1 E2 G1 . A1 . | "
                "C2 . C2 C3 C2 . C2 C3 C2 . C2 C3 B1 . A1 . | D2 . D2 D3 D2 . D2 D3 D2 . D2 D3 F#2 . D2 ."},
    {.instrument = kStab,
     .pattern = "E3 - . . . . . . . . . . . . . . | E3 - . . . . . . . . . . B3 - . . | "
                "C4 - . . . . . . . . . . . . . . | D4 - . . . . . . . . . . F#4 - . ."},
    {.instrument = kGrowlLead,
     .pattern = "E4 - - . G4 - . E4 . . B4 - A4 - G4 - | F#4 - - . G4 - . A4 . . G4 - F#4 - D4 - | "
                "E4 - - . G4 - . C5 . . B4 - G4 - E4 - | D4 - - . F#4 - . A4 . . D5 - - - . . | "
                "B4 - - . E5 - . B4 . . D5 - C5 - B4 - | A4 - - . B4 - . C5 . . B4 - A4 - F#4 - | "
                "G4 - - . B4 - . E5 . . D5 - C5 - B4 - | A4 - F#4 - D4 - F#4 - A4 - - - D5 - - -"},
};

// ---- the second boss: heavy half time in D with a flat second, Dm Eb Dm C twice, the tune climbing the
// second time ----

constexpr Track kBoss2Tracks[] = {
    {.instrument = kKick, .pattern = "x . . . . . . . x . x . . . . ."},
    {.instrument = kSnare, .pattern = ". . . . . . . . x . . . . . . ."},
    {.instrument = kHat, .pattern = "x . x . x . x . x . x . x . x ."},
    {.instrument = kTom, .pattern = ". . . . . . . . . . . . . . . . | . . . . . . . . . . . . . x . x"},
    {.instrument = kDriveBass,
     .pattern = "D1 - - . D1 . D2 . D1 - . . D1 . C2 . | Eb1 - - . Eb1 . Eb2 . Eb1 - . . Eb1 . D2 . | "
                "D1 - - . D1 . D2 . D1 - . . D1 . C2 . | C1 - - . C1 . C2 . C1 - . . D1 . Eb1 ."},
    {.instrument = kPad,
     .pattern = "F3 - - - - - - - - - - - - - - - | G3 - - - - - - - - - - - - - - - | "
                "F3 - - - - - - - - - - - - - - - | E3 - - - - - - - - - - - - - - -"},
    {.instrument = kGrowlLead,
     .pattern = "A4 - - - Bb4 - - - A4 - G4 - F4 - - - | G4 - - - Bb4 - - - A4 - G4 - Eb4 - - - | "
                "F4 - - - G4 - - - A4 - D5 - C5 - A4 - | G4 - - - - - - - E4 - - - D4 - - - | "
                "D5 - - - C5 - - - A4 - Bb4 - A4 - - - | Bb4 - - - C5 - - - Bb4 - G4 - Eb4 - - - | "
                "D5 - - - F5 - - - E5 - D5 - A4 - - - | C5 - - - Bb4 - A4 - G4 - - - E4 - - -"},
};

// ---- the bonus stage: bright and bouncy in C major, C G Am F twice, the second time with the tune
// turned round and a clap fill ----

constexpr Track kBonusTracks[] = {
    {.instrument = kKick, .pattern = "x . . . x . . . x . . . x . . ."},
    {.instrument = kClap,
     .pattern = ". . . . x . . . . . . . x . . x | . . . . x . . . . . . . x . . x | "
                ". . . . x . . . . . . . x . . x | . . . . x . . . . . . . x . . x | "
                ". . . . x . . . . . . . x . . x | . . . . x . . . . . . . x . . x | "
                ". . . . x . . . . . . . x . . x | . . . . x . . . . . . . x . x x"},
    {.instrument = kHat, .pattern = ". . x . . . x . . . x . . . x ."},
    {.instrument = kRoundBass,
     .pattern = "C2 . C3 . C2 . C3 . C2 . C3 . C2 . C3 . | G1 . G2 . G1 . G2 . G1 . G2 . G1 . G2 . | "
                "A1 . A2 . A1 . A2 . A1 . A2 . A1 . A2 . | F1 . F2 . F1 . F2 . F1 . F2 . G1 . G2 ."},
    {.instrument = kPad,
     .pattern = "E4 - - - - - - - - - - - - - - - | D4 - - - - - - - - - - - - - - - | "
                "C4 - - - - - - - - - - - - - - - | C4 - - - - - - - - - - - - - - -"},
    {.instrument = kPluck,
     .pattern = "E5 . G5 . C6 . G5 . E5 . G5 . A5 - G5 . | D5 . G5 . B5 . G5 . D5 . F5 . E5 - D5 . | "
                "C5 . E5 . A5 . E5 . C5 . E5 . G5 - E5 . | F5 . A5 . C6 . A5 . G5 . F5 . E5 - D5 . | "
                "G5 . E5 . C5 . E5 . G5 . C6 . B5 - G5 . | B5 . G5 . D5 . G5 . B5 . D6 . C6 - B5 . | "
                "A5 . E5 . C5 . E5 . A5 . C6 . B5 - A5 . | A5 . F5 . C5 . F5 . G5 . B5 . C6 - - ."},
};

// Eight bars of four beats make 32 beats, so the menu lasts 32 * 60 / 96 = 20 s and the bonus
// stage 15 s. The menu sets two steps per beat because its patterns are written in eighths, eight
// to a bar; the others keep the default and are written in sixteenths, sixteen to a bar. Changing
// stepsPerBeat therefore means rewriting the patterns. These run for one, two, four or eight bars,
// lengths that divide the eight evenly, so keep to them when adding a track.
constexpr MusicTrack kTracks[] = {
    {"music_loop1",
     {.bpm = 96.0f,
      .stepsPerBeat = 2,
      .bars = 8,
      .tracks = kMenuTracks,
      .reverb = {.seconds = 1.2f, .mix = 0.2f}}},
    {"music_boss1",
     {.bpm = 140.0f, .bars = 8, .tracks = kBoss1Tracks, .reverb = {.seconds = 0.8f, .mix = 0.12f}}},
    {"music_boss2",
     {.bpm = 122.0f, .bars = 8, .tracks = kBoss2Tracks, .reverb = {.seconds = 1.0f, .mix = 0.15f}}},
    {"music_bonus1",
     {.bpm = 128.0f, .bars = 8, .tracks = kBonusTracks, .reverb = {.seconds = 0.7f, .mix = 0.12f}}},
};

}  // namespace

// A view of the static table, valid for the whole program and made without copying. A piece added
// to kTracks shows up here by itself.
std::span<const MusicTrack> MusicTracks() { return kTracks; }

}  // namespace content::sounds
