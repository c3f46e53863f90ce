#pragma once
// Scenes: typed C++ recipes registered by name, loaded and unloaded additively and asynchronously.
//
//   Scenes::Register("sc_range", [](Scene& s) { s.CreateObject("floor").AddComponent<Floor>(); });
//   auto op = Scenes::LoadAsync("sc_range");  // co_await op inside a routine, or poll op->Progress()
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"

namespace engine {

class Object;

class Scene {
 public:
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  // A new root object in this scene.
  Object& CreateObject(std::string name);
  // The scene's root objects in creation order (hidden ones included).
  std::vector<Object*> RootObjects() const;

 private:
  friend class Engine;
  friend class Scenes;
  friend class Object;
  friend struct Core;
  explicit Scene(std::string name) : name_(std::move(name)) {}
  std::string name_;
  std::vector<Object*> roots_;  // in creation order
  bool loaded_ = false;
  bool unloading_ = false;
};

// Builds a scene's contents. The objects it makes get their creation step once the whole recipe has run.
using SceneRecipe = std::function<void(Scene&)>;

// A load or unload in progress. Progress runs 0..1; a load waits at 0.9 while activation is not allowed.
class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return progress_; }
  bool AllowActivation() const { return allowActivation_; }
  void SetAllowActivation(bool allow) { allowActivation_ = allow; }
  const std::string& SceneName() const { return sceneName_; }
  // The scene could not be found: the operation is done at once and does nothing.
  bool Failed() const { return failed_; }

 private:
  friend class Engine;
  friend class Scenes;
  friend struct Core;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
  bool unload_ = false;
  int framesWaited_ = 0;
};

class Scenes {
 public:
  // Registers a recipe under a name; registering a name twice replaces the recipe.
  static void Register(std::string name, SceneRecipe recipe);
  static bool IsRegistered(std::string_view name);
  static std::vector<std::string> RegisteredNames();  // sorted

  // Loads a scene additively beside the loaded ones. An unknown name is a logged error naming it.
  static std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
  // Unloads a loaded scene: its objects are destroyed. The engine's own scene cannot be unloaded.
  static std::shared_ptr<AsyncOperation> UnloadAsync(std::string_view name);
  // Loads at once (for tests and tools); null and a logged error for an unknown name.
  static Scene* LoadNow(std::string_view name);

  // New objects go into the active scene.
  static Scene* Active();
  static bool SetActive(Scene& scene);
  static Scene* Find(std::string_view name);  // a loaded scene by name, or null
  static std::vector<Scene*> Loaded();        // in the order they were loaded; not the engine's own scene
  static int LoadedCount();
  // Raised once a scene has finished loading, before its objects' first frame.
  static Event<Scene&>& OnLoaded();
};

}  // namespace engine
