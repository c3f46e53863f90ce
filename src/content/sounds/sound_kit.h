#pragma once
// The pieces the game's sounds are built from: short named layers (a tick, a ring, a thump, a hiss, a
// sweep, a bell) placed in time, and a sound made of them at a chosen level. Every sound is rendered by the
// synthesis kit, so it is finished without DC and never clips.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace engine {
class AudioClip;
}

namespace content::sounds {

using engine::synth::Layer;
using engine::synth::Wave;

// A sound before rendering: its layers, a room, and how loud it plays beside the others (0..1).
struct Sound {
  std::vector<Layer> layers;
  engine::synth::Echo echo;
  engine::synth::Reverb reverb;
  float level = 1.0f;
};

// A bright transient of filtered noise: the strike of a part, the start of a click.
Layer Tick(float at, float brightHz, float gain = 1.0f, float seconds = 0.004f);
// A tone that starts at once and dies away: the ring of metal, a pluck, a beep.
Layer Ring(float at, float hz, float seconds, float gain = 1.0f, Wave wave = Wave::Sine);
// A low knock that drops in pitch: the weight behind a click, a drum.
Layer Thump(float at, float hz, float seconds, float gain = 1.0f);
// Band-passed noise that swells and fades, its colour moving from `fromHz` to `toHz`: scrapes and air.
Layer Hiss(float at, float seconds, float fromHz, float toHz, float gain = 1.0f);
// A held tone gliding from one pitch to another.
Layer Sweep(float at, Wave wave, float fromHz, float toHz, float seconds, float gain = 1.0f);
// A struck bell: its note and the inharmonic partial that makes it a bell.
void Bell(std::vector<Layer>& layers, float at, float hz, float seconds, float gain = 1.0f);

// Frequency of a note `semitones` above `hz`.
float Semitones(float hz, float semitones);

// The sound rendered, scaled to its level, as a clip. The same seed gives the same samples; a clip's samples
// are made when a sound device first plays it.
engine::synth::Samples RenderSound(const Sound& sound, uint64_t seed);
std::shared_ptr<engine::AudioClip> MakeClip(std::string name, const Sound& sound, uint64_t seed);

}  // namespace content::sounds
