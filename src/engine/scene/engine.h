#pragma once
// The engine: owns the objects, scenes, clocks and subsystems, and runs one frame at a time.
//
// Order of a frame: input; time; start steps; physics steps (components, then subsystems, then the
// routines that wait for a step); frame begin (subsystems, e.g. interface events); components' frame;
// delayed calls and routines; subsystems' frame (animation, tweens, audio); late frame; end of frame
// (destruction, scene loads); drawing (subsystems' render, then present).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace engine {

class Scene;
class PlatformServices;

// The platform the application believes it runs on; injected so that every path can run here.
enum class PlatformKind { Desktop, Android, IPhone };

struct EngineConfig {
  uint64_t seed = 1;                // of Engine::Rng()
  std::shared_ptr<Clock> clock;     // the device's local clock; the system clock when null
  std::filesystem::path dataDir;    // persistent data folder; the platform's when empty
  std::filesystem::path assetsDir;  // packaged read-only assets
  PlatformKind platform = PlatformKind::Desktop;
  std::shared_ptr<PlatformServices> services;  // browser, clipboard, vibration, version, quit
  bool headless = false;                       // no window and no sound device
};

// A module of the engine that takes part in every frame. Subsystems run in the order they were added.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void OnPhysicsStep(float /*dt*/) {}  // after the components' physics step
  virtual void OnFrameBegin() {}               // before the components' frame step
  virtual void OnFrame(float /*dt*/) {}        // after the components' frame step and the routines
  virtual void OnLateFrame() {}                // after the components' late frame step
  virtual void OnEndOfFrame() {}               // after destruction and scene loads
  virtual void OnRender() {}                   // drawing, in subsystem order
  virtual void OnPresent() {}                  // after every subsystem has drawn
  virtual void OnApplicationPause(bool /*paused*/) {}
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();  // destroys every object, scene and subsystem
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running. Only one exists at a time.
  static Engine& Get();
  static bool Exists();

  template <class T, class... A>
  T& AddSubsystem(A&&... args) {
    auto p = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *p;
    subsystems_.push_back({std::type_index(typeid(T)), std::move(p)});
    return ref;
  }
  template <class T>
  T* GetSubsystem() const {
    for (auto& s : subsystems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // Runs one frame that took `realDelta` seconds of real time: Step, then Draw.
  void Frame(float realDelta);
  // Everything of a frame but its drawing. Drawing only shows the state, so a run that looks at some
  // frames only (a test driver) may step the others and play exactly the same.
  void Step(float realDelta);
  // Draws and presents the state the last step left.
  void Draw();
  // Tells every component and subsystem that the application was paused or resumed.
  void ApplicationPause(bool paused);
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  const EngineConfig& Config() const { return config_; }
  Random& Rng() { return random_; }
  const Clock& GetClock() const { return *config_.clock; }
  PlatformServices& Services() const;

  struct Impl;
  Impl& Internals() { return *impl_; }

 private:
  struct SubsystemEntry {
    std::type_index type;
    std::unique_ptr<Subsystem> system;
  };
  EngineConfig config_;
  Random random_;
  std::vector<SubsystemEntry> subsystems_;
  std::unique_ptr<Impl> impl_;
  bool quitRequested_ = false;
};

// Game and real time of the running engine.
class Time {
 public:
  static float Delta();          // seconds of game time in this frame; the fixed step inside a physics step
  static float UnscaledDelta();  // real seconds in this frame
  static float Now();            // game seconds since start
  static float RealNow();        // real seconds since launch (simulated when headless)
  static float Scale();
  static void SetScale(float scale);  // 0 stops game time; clamped to 0..100
  static float FixedDelta();
  static void SetFixedDelta(float seconds);  // the physics step, clamped to 0.0001..0.1
  static float MaximumDelta();               // game seconds that one frame may advance at most
  static long FrameCount();
  static long PhysicsStepCount();
  static bool InPhysicsStep();
};

}  // namespace engine
