#pragma once
// The real engine without a window or sound device: off-screen drawing, a hand-set clock and a data
// folder of its own. Frames advance a fixed sixtieth of a second, as fast as the machine allows.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/platform/services.h"
#include "engine/render/object_id_pass.h"
#include "engine/scene/engine.h"
#include "picture.h"

namespace engine {
class GlContext;
}

namespace playtest {

struct HeadlessOptions {
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
  uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  engine::PlatformKind platform = engine::PlatformKind::Desktop;
  bool draw = true;  // false: no drawing context, so frames are stepped but never drawn (for players that
                     // read no pixels); pictures of the screen are then empty
};

class HeadlessGame {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  // Null and the reason in `error` when there is no off-screen OpenGL ES 3.0 or no data folder.
  static std::unique_ptr<HeadlessGame> Boot(const HeadlessOptions& options, std::string* error);
  ~HeadlessGame();

  // One frame, and the clock moves with it. The frame is stepped, not drawn: drawing in software is
  // most of the cost of a run, and only the frames whose picture is read need it (LastFrame draws).
  void Frame();
  void RunFor(double seconds);  // whole frames covering `seconds`
  // Writes what the last frame shows as a PNG; false when the file cannot be written.
  bool Capture(const std::filesystem::path& file);
  // What the last frame shows, drawn now if it was not yet: the same picture, since drawing only shows
  // the state the step left.
  Picture LastFrame();
  // Which thing each pixel of the last frame shows, each renderer's id from `thingOf`, drawn at `scale`
  // of the screen's size; empty when nothing is drawn.
  engine::IdPicture ThingsInView(const engine::ObjectIdPass::ThingOf& thingOf, float scale);
  // Draws the last frame if it was not yet, and waits until the drawing has finished.
  void Draw();

  // What the frames have cost in the machine's time: for measuring, never for playing.
  struct Costs {
    double lastStepMs = 0.0;     // the last frame's step, on the clock on the wall
    double lastStepCpuMs = 0.0;  // and in this thread's processor time
    double lastDrawMs = 0.0;     // the last drawing, until the picture was finished
    double stepMs = 0.0;         // every step so far
    double stepCpuMs = 0.0;      // and in processor time
    double drawMs = 0.0;         // every drawing so far
    long framesDrawn = 0;
  };
  const Costs& Cost() const { return costs_; }

  engine::Engine& Engine() { return *engine_; }
  engine::ManualClock& Clock() { return *clock_; }
  engine::RecordingServices& Services() { return *services_; }
  double Seconds() const { return frames_ * double(kFrameSeconds); }

 private:
  HeadlessGame() = default;

  std::unique_ptr<engine::GlContext> gl_;
  std::unique_ptr<engine::ObjectIdPass> things_;
  std::shared_ptr<engine::ManualClock> clock_;
  std::shared_ptr<engine::RecordingServices> services_;
  std::unique_ptr<engine::Engine> engine_;
  std::filesystem::path tempDir_;
  long frames_ = 0;
  bool drawn_ = false;  // the last frame has been drawn
  Costs costs_;
};

}  // namespace playtest
