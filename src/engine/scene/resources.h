#pragma once
// Prefabs and resources by name ("GUNS/gun_usp", "SFX/sfx_ui_close"), spawning and cloning.
//
//   Resources::RegisterPrefab("GUNS/gun_usp", [](Object& root) { root.AddComponent<Gun>(); ... });
//   Object* gun = Spawn("GUNS/gun_usp", pos, rot);
//   Resources::Register<AudioClip>("SFX/shot", [] { return MakeShotClip(); });
//   std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("SFX/shot");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Object;
class Transform;

// Builds a prefab into a fresh root object; creation steps run once the builder returns.
using PrefabBuilder = std::function<void(Object& root)>;

class Resources {
 public:
  static void RegisterPrefab(std::string path, PrefabBuilder builder);
  static bool HasPrefab(std::string_view path);
  static std::vector<std::string> PrefabPaths(std::string_view prefix = {});  // sorted

  // A shared resource of type T made on first load and kept; registering again replaces it.
  template <class T>
  static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    RegisterAny(typeid(T), std::move(path), [m = std::move(make)]() -> std::shared_ptr<void> { return m(); });
  }
  // The resource, or null and a logged error that names it.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAny(typeid(T), path, true));
  }
  // The same without an error for a missing name.
  template <class T>
  static std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAny(typeid(T), path, false));
  }
  template <class T>
  static bool Has(std::string_view path) {
    return HasAny(typeid(T), path);
  }
  template <class T>
  static std::vector<std::string> Paths(std::string_view prefix = {}) {
    return PathsAny(typeid(T), prefix);
  }
  static void UnloadUnused();  // forgets made resources that nobody holds

 private:
  static void RegisterAny(std::type_index type, std::string path,
                          std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path, bool logMissing);
  static bool HasAny(std::type_index type, std::string_view path);
  static std::vector<std::string> PathsAny(std::type_index type, std::string_view prefix);
};

// Builds a registered prefab at a world pose, under `parent` if given (its pose is then kept in world
// space). An unknown path is a logged error that names it, and gives null.
Object* Spawn(std::string_view prefabPath, Vec3 position, Quat rotation, Transform* parent = nullptr);
Object* Spawn(std::string_view prefabPath, Transform* parent = nullptr);
// Copies a live object with its children and components. Handles inside the copy that pointed into the
// original now point to the matching parts of the copy. Creation and enabling run at once.
Object& Clone(const Object& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
Object& Clone(const Object& original, Transform* parent = nullptr);

}  // namespace engine
