/*
 * Turns the text patterns of a song's tracks into mono samples that loop without a gap. Patterns
 * are cut into tokens, tokens become notes with a start step and a length, and each note is
 * synthesised alone and added into a buffer whose length the tempo fixes beforehand. Tones that
 * run past the end wrap round to the start. For a valid song RenderSong puts this work off, so the
 * length it computes must agree with what RenderSongSamples makes.
 */
#include "engine/audio/music.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace engine::synth {
namespace {

constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
constexpr float kA4Hz = 440.0f;
constexpr int kA4Midi = 69;

struct Note {
  int step = 0;
  int steps = 1;  // length in steps
  float hz = 0.0f;
};

std::vector<std::string_view> Tokens(std::string_view pattern) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < pattern.size()) {
    while (i < pattern.size() && (pattern[i] == ' ' || pattern[i] == '\t' || pattern[i] == '\n')) ++i;
    size_t j = i;
    while (j < pattern.size() && pattern[j] != ' ' && pattern[j] != '\t' && pattern[j] != '\n') ++j;
    if (j > i && pattern.substr(i, j - i) != "|") out.push_back(pattern.substr(i, j - i));
    i = j;
  }
  return out;
}

// The notes of a track over the whole song, its pattern repeated to fill it.
std::vector<Note> Notes(const Track& track, int songSteps) {
  const std::vector<std::string_view> tokens = Tokens(track.pattern);
  std::vector<Note> notes;
  if (tokens.empty()) return notes;
  for (int step = 0; step < songSteps; ++step) {
    const std::string_view t = tokens[size_t(step) % tokens.size()];
    if (t == ".") continue;
    // A hold lengthens the last note only if that note ends right here; after a rest or at the
    // very start it does nothing. With "C2 . G1 -" over 8 steps, G1 starts at steps 2 and 6 and
    // lasts 2 steps each time.
    if (t == "-") {
      if (!notes.empty() && notes.back().step + notes.back().steps == step) ++notes.back().steps;
      continue;
    }
    const float hz = t == "x" ? track.instrument.hitHz : NoteHz(t);
    // A bad token, or an "x" whose hitHz is not positive, is logged at each repeat and then acts
    // as a rest.
    if (hz <= 0.0f) {
      LogError("Music pattern \"{}\": \"{}\" is no note; write C4, F#3, Bb2, x, . or -", track.pattern, t);
      continue;
    }
    notes.push_back({step, 1, hz});
  }
  return notes;
}

Samples PlayNote(const Instrument& in, float hz, float seconds, Random& random) {
  Envelope env = in.envelope;
  // The sustain fills what the note's length leaves, and the release runs on after it. The default
  // envelope in a 0.125 s note gets 0.125 - 0.005 - 0.1 = 0.02 s of sustain and lasts 0.225 s in
  // all. With a sustain level of 0 the note's length has no effect.
  if (env.sustain > 0.0f) env.sustainTime = std::max(0.0f, seconds - env.attack - env.hold - env.decay);
  const float length = env.Length();
  Samples tone = Oscillate(in.wave, hz * in.pitchDrop, hz, in.dropSeconds, length, random);
  if (in.detune != 0.0f) {
    const float ratio = std::pow(2.0f, in.detune / 12.0f);
    MixInto(tone, Oscillate(in.wave, hz * in.pitchDrop * ratio, hz * ratio, in.dropSeconds, length, random));
    for (float& x : tone) x *= 0.5f;
  }
  if (in.noise > 0.0f) {
    const Samples noise = Oscillate(Wave::Noise, 0.0f, 0.0f, 0.0f, length, random);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = tone[i] * (1.0f - in.noise) + noise[i] * in.noise;
  }
  if (in.filter != Filter::None) ApplyFilter(tone, in.filter, in.cutoffHz, in.q);
  Distort(tone, in.drive);
  // The envelope comes after the drive, so the distortion stays equally strong through the note
  // instead of fading with its level.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] *= in.gain * env.At(float(i) / kRate);
  return tone;
}

// Adds `source` at `offset`, wrapping what runs past the end round to the start.
void MixWrapped(Samples& loop, const Samples& source, size_t offset, float gain) {
  // The loop must not be empty. The modulo also lets a tone longer than the loop wrap more than
  // once.
  for (size_t i = 0; i < source.size(); ++i) loop[(offset + i) % loop.size()] += gain * source[i];
}

}  // namespace

float NoteHz(std::string_view name) {
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0f;
  int semitone = kSemitones[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  if (i >= name.size()) return 0.0f;
  int octave = 0;
  bool negative = false;
  if (name[i] == '-') negative = true, ++i;
  if (i >= name.size()) return 0.0f;
  for (; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0.0f;
    octave = octave * 10 + (name[i] - '0');
  }
  if (negative) octave = -octave;
  // C4 is 60 and A4 is 69. An accidental may cross the octave: "Cb4" is 12 * 5 - 1 = 59, the same
  // as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return kA4Hz * std::pow(2.0f, float(midi - kA4Midi) / 12.0f);
}

float SongSeconds(const Song& song) {
  return song.bpm > 0.0f ? 60.0f / song.bpm * float(song.beatsPerBar * song.bars) : 0.0f;
}

Samples RenderSongSamples(const Song& song, uint64_t seed) {
  const int songSteps = song.bars * song.beatsPerBar * song.stepsPerBeat;
  const size_t length = size_t(std::lround(SongSeconds(song) * kRate));
  if (songSteps <= 0 || length == 0) {
    LogError("Music: a song needs a positive tempo, bars, beats and steps");
    return {};
  }
  // Kept as a fraction, since the error of a rounded step would add up over the song. At the
  // defaults, 352800 samples over 64 steps make 5512.5 a step, and each note's start is rounded by
  // itself.
  const double stepSamples = double(length) / songSteps;
  // One generator serves the tracks in order, so adding or moving a noisy note changes the noise
  // of those after it.
  Random random(seed);
  Samples loop(length, 0.0f);
  for (const Track& track : song.tracks) {
    for (const Note& n : Notes(track, songSteps)) {
      const Samples tone = PlayNote(track.instrument, n.hz, float(n.steps * stepSamples / kRate), random);
      MixWrapped(loop, tone, size_t(std::lround(n.step * stepSamples)), track.gain);
    }
  }
  if (song.reverb.seconds > 0.0f && song.reverb.mix > 0.0f) {
    // Reverb two rounds of the loop and keep the second: its start holds the tail of the round before, as
    // every round after the first will when the clip loops.
    Samples twice(loop);
    twice.insert(twice.end(), loop.begin(), loop.end());
    ApplyReverb(twice, song.reverb);
    loop.assign(twice.begin() + std::ptrdiff_t(length), twice.begin() + std::ptrdiff_t(2 * length));
  }
  // Taking away the mean, not filtering, keeps the loop's ends joined.
  const float mean = Mean(loop);
  for (float& x : loop) x -= mean;
  // Finish is not called here: its fade at the end would leave a dip at each turn of the loop.
  Normalise(loop, 1.0f);
  SoftLimit(loop, kCeiling);
  return loop;
}

std::shared_ptr<AudioClip> RenderSong(std::string name, const Song& song, uint64_t seed) {
  // A song is long to make and its length is known beforehand: it is made when first played.
  const int steps = song.bars * song.beatsPerBar * song.stepsPerBeat;
  const long length = std::lround(SongSeconds(song) * kRate);
  if (steps <= 0 || length <= 0) return ToClip(std::move(name), RenderSongSamples(song, seed));
  // The captured Song holds a span of tracks and views of their patterns, not copies, so that
  // memory must stay alive until the samples are made.
  return AudioClip::MakeDeferred(std::move(name), int(length), 1, kRate,
                                 [song, seed] { return RenderSongSamples(song, seed); });
}

}  // namespace engine::synth
