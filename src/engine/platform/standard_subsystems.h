#pragma once
// The one place that knows every module that takes part in a frame, and their order.
namespace engine {

class Engine;

// Adds physics, animation, tweens, audio, drawing and the interface toolkit, in that order. `headless` runs
// without a sound device; drawing goes to whatever GL context is current.
void AddStandardSubsystems(Engine& engine, bool headless);

}  // namespace engine
