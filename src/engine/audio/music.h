#pragma once
// A small step sequencer: tracks of note patterns played by instruments built from the synthesis kit,
// rendered into one clip that loops without a seam (tails that run past the end sound at the start).
//
//   constexpr synth::Track kTracks[] = {
//       {.instrument = kBass, .pattern = "C2 . C2 . | Eb2 . G1 -"},
//       {.instrument = kKick, .pattern = "x . . . x . . ."}};
//   auto clip = synth::RenderSong("menu", {.bpm = 112, .bars = 4, .tracks = kTracks}, seed);
//
// A pattern is one token a step: a note ("C2", "F#3", "Bb4"), "x" (a hit at the instrument's own pitch),
// "." (rest) or "-" (the note before lasts one step longer); "|" marks bars for the reader and is skipped.
// A pattern shorter than the song repeats.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/synth.h"

namespace engine {
class AudioClip;
namespace synth {

struct Instrument {
  Wave wave = Wave::Sine;
  Envelope envelope = Envelope::Adsr(0.005f, 0.1f, 0.6f, 0.0f, 0.1f);  // its sustain time follows the note
  float hitHz = 220.0f;                                                // pitch of "x"
  float pitchDrop = 1.0f;    // each note starts this many times higher and falls to its pitch (kicks, toms)
  float dropSeconds = 0.0f;  // time of that fall
  float noise = 0.0f;        // share of noise mixed into the tone, 0..1 (snares, hats)
  float detune = 0.0f;       // a second oscillator this many semitones off, for a fuller tone; 0 is none
  Filter filter = Filter::None;
  float cutoffHz = 2000.0f;
  float q = 0.707f;
  float drive = 0.0f;
  float gain = 1.0f;
};

struct Track {
  Instrument instrument;
  std::string_view pattern;
  float gain = 1.0f;
};

struct Song {
  float bpm = 120.0f;
  int beatsPerBar = 4;
  int stepsPerBeat = 4;  // sixteenth notes in a bar of four
  int bars = 4;
  std::span<const Track> tracks;
  Reverb reverb;  // wraps round the loop too
};

// Frequency of a note name such as "A4" (440 Hz), "C#3" or "Bb1"; 0 for anything else.
float NoteHz(std::string_view name);
float SongSeconds(const Song& song);
// The song's samples: exactly SongSeconds long, finished like any sound, and seamless when looped.
Samples RenderSongSamples(const Song& song, uint64_t seed);
std::shared_ptr<AudioClip> RenderSong(std::string name, const Song& song, uint64_t seed);

}  // namespace synth
}  // namespace engine
