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

  void Frame();                 // one frame, and the clock moves with it
  void RunFor(double seconds);  // whole frames covering `seconds`
  // Writes what the last frame drew as a PNG; false when the file cannot be written.
  bool Capture(const std::filesystem::path& file);
  // What the last frame drew.
  Picture LastFrame();
  // Which thing each pixel of the last frame shows, each renderer's id from `thingOf`, drawn at `scale`
  // of the screen's size; empty when nothing is drawn.
  engine::IdPicture ThingsInView(const engine::ObjectIdPass::ThingOf& thingOf, float scale);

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
};

}  // namespace playtest
