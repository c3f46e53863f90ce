#pragma once
// The words the stage and target sounds are written in: the sound kit's layers and effects, and the open
// range every one of them rings in.
#include "content/sounds/sound_kit.h"
#include "engine/audio/synth.h"

namespace content::prefabs {

using engine::synth::Echo;
using engine::synth::Envelope;
using engine::synth::Filter;
using engine::synth::Reverb;
using sounds::Hiss;
using sounds::Layer;
using sounds::Ring;
using sounds::Sound;
using sounds::Sweep;
using sounds::Thump;
using sounds::Tick;
using sounds::Wave;

// A range in the open: a short, light tail.
inline constexpr Reverb kOutdoors{.seconds = 0.9f, .mix = 0.18f, .damping = 0.6f};

}  // namespace content::prefabs
