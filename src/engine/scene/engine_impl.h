#pragma once
// The engine's private state and the operations on it, shared by the scene core's source files only.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace engine {

// Components that take one per-frame hook, in the order they went live. Removal leaves a hole that is
// closed when no walk is under way, so removing during a walk is safe.
struct HookList {
  int slot = 0;  // which of Component::hookIndex_ this list uses
  std::vector<Component*> items;
  bool hasHoles = false;
  int walkers = 0;
};

struct Engine::Impl {
  // Objects, owned here; order is irrelevant (scenes keep the order of roots).
  std::vector<std::unique_ptr<Object>> objects;
  std::unordered_map<const Object*, size_t> objectIndex;
  int nextInstanceId = 1;

  // Scenes
  std::unique_ptr<Scene> engineScene;          // objects that survive scene switches
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
  Scene* active = nullptr;
  std::vector<std::shared_ptr<AsyncOperation>> sceneOps;

  // Labels, each in the order it was given
  std::unordered_map<std::string, std::vector<Object*>> labels;

  // Building: creation steps wait until the outermost recipe or prefab builder returns.
  int buildDepth = 0;
  std::vector<ObjectHandle> pendingCreation;

  // Per-frame hooks
  HookList physicsList{0, {}, false, 0};
  HookList frameList{1, {}, false, 0};
  HookList lateList{2, {}, false, 0};
  std::vector<Handle<Component>> pendingStart;

  // Destruction
  std::vector<ObjectHandle> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  struct DelayedDestroy {
    ObjectHandle object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys;

  // Routines
  struct RoutineEntry {
    RoutineId id;
    Handle<Component> owner;
    Routine::CoHandle root;
    bool stopRequested = false;  // stopped from inside itself: destroyed once it suspends
  };
  std::vector<RoutineEntry> routines;
  std::vector<RoutineId> running;  // routines being resumed, innermost last
  RoutineId nextRoutineId = 1;

  // Delayed calls
  struct InvokeEntry {
    uint64_t seq;
    Handle<Component> owner;
    std::string name;
    double due;
    float rate;  // negative: once
    void (*thunk)(Component*);
  };
  std::vector<InvokeEntry> invokes;
  uint64_t nextInvokeSeq = 1;

  // Time
  double gameTime = 0.0;
  double realTime = 0.0;
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float timeScale = 1.0f;
  float fixedDelta = 0.02f;
  float maximumDelta = 1.0f / 3.0f;
  double fixedAccumulator = 0.0;
  long frameCount = 0;
  long physicsStepCount = 0;
  bool inPhysicsStep = false;
};

// The operations of the scene core. A friend of the classes whose insides it keeps in step.
struct Core {
  static Engine::Impl& Impl();

  // Objects and hierarchy
  static Object& NewObject(std::string name, Scene* scene, Transform* parent);
  static void BeginBuild();
  static void EndBuild();
  static Scene& DefaultScene();

  // Life cycle
  static void ActivateTree(Object& o);    // creation and enabling for it and its switched-on descendants
  static void DeactivateTree(Object& o);  // disabling for it and its descendants
  static void Activate(Object& o);
  static void GoLive(Component& c);  // enabling, if it should be live
  static void GoDead(Component& c);  // disabling, if it is live
  static void RunStarts();
  static bool ShouldBeLive(const Component& c);

  // Hook lists
  static void ListAdd(HookList& list, Component& c);
  static void ListRemove(HookList& list, Component& c);
  static void ListCompact(HookList& list);
  template <class F>
  static void Walk(HookList& list, const char* hook, F&& call);

  // Destruction
  static void Doom(Object& o);  // marks a tree for destruction at the end of the frame
  static void ProcessDestruction();
  static void DestroyObjectNow(Object& o);
  static void DestroyComponentNow(Component& c);

  // Routines and delayed calls
  static void StopRoutinesOf(const Component& c);
  static void CancelInvokesOf(const Component& c);
  static void ResumeRoutines(bool physicsPhase);
  static void RunInvokes();
  static void Resume(Engine::Impl::RoutineEntry& e);
  static void StopRoutineEntry(Engine::Impl::RoutineEntry& e);

  // Scenes and labels
  static Scene* BuildScene(const std::string& name);
  static Component& Attach(Object& o, std::unique_ptr<Component> c, const ComponentType& t, SlotId slot) {
    return o.Attach(std::move(c), t, slot);
  }
  static void ProcessSceneOps();
  static void ForgetLabel(Object& o);
  static std::vector<Scene*> SearchOrder();
  static void RemoveRoot(Object& o);
  static void AddRoot(Object& o, Scene& s);
};

// Runs a hook, turning a followed dead handle or another exception into a logged error that names it.
template <class F>
void Guarded(const Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const MissingObject& e) {
    LogError("{}.{} on '{}' abandoned: {}", c.Type().name, hook, c.GetObject().Name(), e.what());
  } catch (const std::exception& e) {
    LogError("{}.{} on '{}' failed: {}", c.Type().name, hook, c.GetObject().Name(), e.what());
  }
}

template <class F>
void Core::Walk(HookList& list, const char* hook, F&& call) {
  ++list.walkers;
  const size_t n = list.items.size();  // components that go live during the walk wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.items[i];
    if (!c || c->GetObject().IsDestroying()) continue;
    Guarded(*c, hook, [&] { call(*c); });
  }
  if (--list.walkers == 0 && list.hasHoles) ListCompact(list);
}

}  // namespace engine
