// Scene recipes, additive asynchronous loading and unloading, and the active scene.
#include "engine/scene/scene.h"

#include <algorithm>
#include <map>

#include "engine/scene/engine_impl.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a registration made during static
// initialisation finds the map ready in whatever order the files initialise. std::less<> lets a
// string_view be looked up without building a string.
std::map<std::string, SceneRecipe, std::less<>>& Recipes() {
  static std::map<std::string, SceneRecipe, std::less<>> recipes;
  return recipes;
}

Event<Scene&>& LoadedEvent() {
  static Event<Scene&> event;
  return event;
}

// Frames that a load spends before its scene is built: it reports progress on the way, as a real load would.
constexpr int kLoadFrames = 2;

}  // namespace

// The name must be registered, because the lookup result is used unchecked; LoadAsync and LoadNow
// test that first. The recipe is fetched only here, so one replaced while its load was queued is
// built in its newer form.
Scene* Core::BuildScene(const std::string& name) {
  auto& impl = Core::Impl();
  auto it = Recipes().find(name);
  impl.scenes.push_back(std::unique_ptr<Scene>(new Scene(name)));
  Scene& scene = *impl.scenes.back();
  Scene* previousActive = impl.active;
  // Objects the recipe makes with Object::Create land in the scene being built.
  impl.active = &scene;
  Core::BeginBuild();
  try {
    // A recipe that throws a std::exception still leaves a loaded scene, holding whatever it made
    // before the throw, and OnLoaded is raised for it too.
    it->second(scene);
  } catch (const std::exception& e) {
    LogError("scene '{}' failed while being built: {}", name, e.what());
  }
  // The active scene changes only if there was none before: additive loads leave new objects going
  // where they went.
  impl.active = previousActive ? previousActive : &scene;
  // Set before EndBuild and the event, so code run from either finds the scene in Loaded() and may
  // pass it to SetActive.
  scene.loaded_ = true;
  Core::EndBuild();
  LoadedEvent().Invoke(scene);
  return &scene;
}

Object& Scene::CreateObject(std::string name) { return Core::NewObject(std::move(name), this, nullptr); }

std::vector<Object*> Scene::RootObjects() const { return roots_; }

void Scenes::Register(std::string name, SceneRecipe recipe) {
  Recipes()[std::move(name)] = std::move(recipe);
}

bool Scenes::IsRegistered(std::string_view name) { return Recipes().find(name) != Recipes().end(); }

std::vector<std::string> Scenes::RegisteredNames() {
  std::vector<std::string> out;
  for (auto& [name, recipe] : Recipes()) out.push_back(name);
  return out;
}

std::shared_ptr<AsyncOperation> Scenes::LoadAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  if (!IsRegistered(name)) {
    LogError("scene '{}' cannot be loaded: no scene of that name is registered", name);
    op->failed_ = op->done_ = true;
    op->progress_ = 1.0f;
    return op;
  }
  // The queue shares ownership, so the load goes on even if the caller drops the returned pointer.
  Core::Impl().sceneOps.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> Scenes::UnloadAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  op->unload_ = true;
  auto& impl = Core::Impl();
  // A scene already on its way out (asked twice, or asked from its own objects' last hooks) is no fault.
  for (auto& queued : impl.sceneOps)
    if (queued->unload_ && queued->sceneName_ == name) return queued;
  for (auto& s : impl.scenes)
    if (s->name_ == name && s->unloading_) {
      op->done_ = true;
      op->progress_ = 1.0f;
      return op;
    }
  // A load that is still queued has no Scene yet, so unloading it at that point fails here.
  if (!Find(name)) {
    LogError("scene '{}' cannot be unloaded: it is not loaded", name);
    op->failed_ = op->done_ = true;
    op->progress_ = 1.0f;
    return op;
  }
  impl.sceneOps.push_back(op);
  return op;
}

Scene* Scenes::LoadNow(std::string_view name) {
  if (!IsRegistered(name)) {
    LogError("scene '{}' cannot be loaded: no scene of that name is registered", name);
    return nullptr;
  }
  return Core::BuildScene(std::string(name));
}

Scene* Scenes::Active() {
  auto& impl = Core::Impl();
  return impl.active;
}

bool Scenes::SetActive(Scene& scene) {
  if (!scene.loaded_ || scene.unloading_) {
    LogError("scene '{}' cannot be made active: it is not loaded", scene.name_);
    return false;
  }
  Core::Impl().active = &scene;
  return true;
}

// With two scenes of one name the earlier loaded wins. A scene still running its recipe is found
// too, though Loaded() leaves it out.
Scene* Scenes::Find(std::string_view name) {
  for (auto& s : Core::Impl().scenes)
    if (s->name_ == name && !s->unloading_) return s.get();
  return nullptr;
}

std::vector<Scene*> Scenes::Loaded() {
  std::vector<Scene*> out;
  for (auto& s : Core::Impl().scenes)
    if (s->loaded_ && !s->unloading_) out.push_back(s.get());
  return out;
}

int Scenes::LoadedCount() { return static_cast<int>(Loaded().size()); }

Event<Scene&>& Scenes::OnLoaded() { return LoadedEvent(); }

// A load takes two calls: the first makes framesWaited_ 1 and progress 0.9 * 1 / 2 = 0.45, the
// second reaches 0.9 and builds if activation is allowed. Unloads finish within one call, and the
// loop goes straight on to the next operation.
void Core::ProcessSceneOps() {
  auto& impl = Impl();
  // Operations run one after another, in the order they were asked for.
  while (!impl.sceneOps.empty()) {
    // A copy of the pointer, since the queue's own share is erased before the last writes to op.
    std::shared_ptr<AsyncOperation> op = impl.sceneOps.front();
    if (op->unload_) {
      Scene* s = Scenes::Find(op->sceneName_);
      if (s) {
        // Marked first, so that Find and SetActive refuse the scene while its objects are being
        // destroyed.
        s->unloading_ = true;
        // RootObjects returns a copy, so the loop holds even if destruction changes roots_.
        for (Object* root : s->RootObjects()) Destroy(*root);
        ProcessDestruction();
        auto it = std::find_if(impl.scenes.begin(), impl.scenes.end(), [&](auto& p) { return p.get() == s; });
        if (impl.active == s) impl.active = nullptr;
        impl.scenes.erase(it);
        // The most recently loaded of the remaining scenes takes over as active.
        if (!impl.active && !impl.scenes.empty()) impl.active = impl.scenes.back().get();
      }
      op->progress_ = 1.0f;
      op->done_ = true;
      impl.sceneOps.erase(impl.sceneOps.begin());
      continue;
    }
    if (++op->framesWaited_ < kLoadFrames) {
      op->progress_ = 0.9f * op->framesWaited_ / kLoadFrames;
      return;
    }
    op->progress_ = 0.9f;
    if (!op->allowActivation_) return;  // waits here, and so do the operations behind it
    // Taken off the queue before the recipe runs; operations the recipe asks for join at the back
    // and wait for a later call.
    impl.sceneOps.erase(impl.sceneOps.begin());
    Core::BuildScene(op->sceneName_);
    op->progress_ = 1.0f;
    op->done_ = true;
    return;  // one scene a frame
  }
}

}  // namespace engine
