// The engine object, the frame loop and time.
#include "engine/scene/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/scene/engine_impl.h"

namespace engine {
namespace {
// Sets up and tears down the running engine, advances it frame by frame and answers questions
// about time. The constructor registers the engine here, and Engine::Get hands it to Core and
// Time, which therefore need a living engine. Step makes the state changes of a frame: clocks,
// starts, fixed physics steps, frame hooks, then destruction and scene operations. Draw follows
// separately and only calls the subsystems' render and present hooks.
Engine* gEngine = nullptr;
}  // namespace

// The seed is read from config_, not from the parameter, which has been moved from by then; this
// relies on config_ being declared before random_. Missing clock and services are filled in
// because their getters dereference them unchecked.
Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed), impl_(new Impl) {
  if (gEngine) {
    LogError("a second engine was made while one exists; the new one replaces it as the running engine");
  }
  gEngine = this;
  if (!config_.clock) config_.clock = std::make_shared<SystemClock>();
  if (!config_.services) config_.services = std::make_shared<RecordingServices>();
  impl_->engineScene.reset(new Scene("(engine)"));
  impl_->engineScene->loaded_ = true;
  Input::Reset();
}

Engine::~Engine() {
  // Objects go first: their destruction hooks may still talk to subsystems.
  for (Scene* s : Core::SearchOrder())
    for (Object* root : s->RootObjects()) Destroy(*root);
  Core::ProcessDestruction();
  // The coroutine frames are destroyed by hand; clearing the entries would drop just the handles.
  for (auto& e : impl_->routines)
    if (e.root) e.root.destroy();
  impl_->routines.clear();
  while (!subsystems_.empty()) subsystems_.pop_back();
  impl_->scenes.clear();
  if (gEngine == this) gEngine = nullptr;
}

Engine& Engine::Get() {
  if (!gEngine) {
    std::fprintf(stderr, "error: the engine was used before it was made; make an engine::Engine first\n");
    std::abort();
  }
  return *gEngine;
}

bool Engine::Exists() { return gEngine != nullptr; }

PlatformServices& Engine::Services() const { return *config_.services; }

void Engine::ApplicationPause(bool paused) {
  for (auto& s : subsystems_) s.system->OnApplicationPause(paused);
  // Targets are gathered as handles first, because a hook may create or destroy objects and so
  // change the list being walked. Disabled components are told too.
  std::vector<Handle<Component>> targets;
  for (auto& o : impl_->objects)
    for (auto& c : o->Components())
      if (c->Type().hooks & kHookApplicationPause) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.Get()) Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::Frame(float realDelta) {
  Step(realDelta);
  Draw();
}

void Engine::Step(float realDelta) {
  Impl& im = *impl_;
  Input::BeginFrame();

  // Time
  realDelta = std::max(realDelta, 0.0f);
  im.unscaledDelta = realDelta;
  im.realTime += realDelta;
  // The limit applies before the scale: a one-second hitch at scale 2 advances game time by 1/3 *
  // 2, about 0.67 seconds, while realTime takes the full second.
  im.delta = std::min(realDelta, im.maximumDelta) * im.timeScale;
  im.gameTime += im.delta;
  ++im.frameCount;

  Core::RunStarts();

  // Physics steps in fixed game time; at most as many as fit in the maximum frame time.
  im.fixedAccumulator += im.delta;
  // With the defaults the cap is about 0.353 seconds, so one frame runs at most 17 steps of 0.02.
  // A remainder carries over: 0.05 seconds gives two steps and leaves 0.01.
  const double cap = static_cast<double>(im.maximumDelta) * std::max(im.timeScale, 0.0f) + im.fixedDelta;
  im.fixedAccumulator = std::min(im.fixedAccumulator, cap);
  while (im.fixedAccumulator >= im.fixedDelta && im.fixedDelta > 0.0f) {
    // Copied because a hook may call SetFixedDelta; the subsystems still get the length that was
    // taken from the accumulator.
    const float step = im.fixedDelta;
    im.fixedAccumulator -= step;
    im.inPhysicsStep = true;
    Core::Walk(im.physicsList, "OnPhysicsStep", [](Component& c) { c.OnPhysicsStep(); });
    for (auto& s : subsystems_) s.system->OnPhysicsStep(step);
    ++im.physicsStepCount;
    Core::ResumeRoutines(true);
    im.inPhysicsStep = false;
    // Components that went live during this step are started before the next one. The flag is
    // already cleared, so their OnStart sees the frame's delta.
    Core::RunStarts();
  }

  for (auto& s : subsystems_) s.system->OnFrameBegin();
  // Catches components that the subsystems' frame begin brought to life, so they start before
  // their first OnFrame.
  Core::RunStarts();
  Core::Walk(im.frameList, "OnFrame", [](Component& c) { c.OnFrame(); });
  Core::RunInvokes();
  Core::ResumeRoutines(false);
  for (auto& s : subsystems_) s.system->OnFrame(im.delta);
  Core::Walk(im.lateList, "OnLateFrame", [](Component& c) { c.OnLateFrame(); });
  for (auto& s : subsystems_) s.system->OnLateFrame();

  Core::ProcessDestruction();
  Core::ProcessSceneOps();
  // Takes whatever was doomed during the scene operations, so that it is gone before OnEndOfFrame.
  Core::ProcessDestruction();
  for (auto& s : subsystems_) s.system->OnEndOfFrame();
}

void Engine::Draw() {
  for (auto& s : subsystems_) s.system->OnRender();
  for (auto& s : subsystems_) s.system->OnPresent();
}

// ---- Time ----

float Time::Delta() {
  auto& im = Core::Impl();
  return im.inPhysicsStep ? im.fixedDelta : im.delta;
}
float Time::UnscaledDelta() { return Core::Impl().unscaledDelta; }
float Time::Now() { return static_cast<float>(Core::Impl().gameTime); }
float Time::RealNow() { return static_cast<float>(Core::Impl().realTime); }
float Time::Scale() { return Core::Impl().timeScale; }
void Time::SetScale(float scale) {
  // std::clamp lets NaN through because its comparisons are false, and one NaN scale would then
  // spoil the accumulated game time for good.
  if (!std::isfinite(scale)) {
    LogError("time scale {} is not a number; it stays {}", scale, Core::Impl().timeScale);
    return;
  }
  Core::Impl().timeScale = std::clamp(scale, 0.0f, 100.0f);
}
float Time::FixedDelta() { return Core::Impl().fixedDelta; }
void Time::SetFixedDelta(float seconds) {
  if (!std::isfinite(seconds)) {
    LogError("fixed step {} is not a number; it stays {}", seconds, Core::Impl().fixedDelta);
    return;
  }
  // The lower bound keeps the step positive, which the physics loop requires in order to run.
  Core::Impl().fixedDelta = std::clamp(seconds, 0.0001f, 0.1f);
}
float Time::MaximumDelta() { return Core::Impl().maximumDelta; }
long Time::FrameCount() { return Core::Impl().frameCount; }
long Time::PhysicsStepCount() { return Core::Impl().physicsStepCount; }
bool Time::InPhysicsStep() { return Core::Impl().inPhysicsStep; }

namespace detail {
// Keeps the double precision that Time::Now loses by narrowing to float.
double GameTimeNow() { return Core::Impl().gameTime; }
double RealTimeNow() { return Core::Impl().realTime; }
long FrameCountNow() { return Core::Impl().frameCount; }
long PhysicsStepCountNow() { return Core::Impl().physicsStepCount; }
}  // namespace detail

}  // namespace engine
