// Prefabs and shared resources by name, spawning and cloning.
#include "engine/scene/resources.h"

#include <map>
#include <unordered_map>

#include "engine/scene/engine_impl.h"

namespace engine {
namespace {

// The transparent comparison lets find take a string_view without building a string. The map is
// created on first use, so it is ready for whoever registers first.
std::map<std::string, PrefabBuilder, std::less<>>& Prefabs() {
  static std::map<std::string, PrefabBuilder, std::less<>> prefabs;
  return prefabs;
}

// LoadAny fills made on the first load and hands out the same object afterwards.
struct ResourceEntry {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> made;
};
using ResourceKey = std::pair<std::type_index, std::string>;
std::map<ResourceKey, ResourceEntry>& Table() {
  static std::map<ResourceKey, ResourceEntry> table;
  return table;
}

// "enemies/boss" gives "boss"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Maps the ids of an original's objects and components to those of its copy.
struct IdMap final : detail::CloneRemap {
  std::unordered_map<uint64_t, SlotId> map;
  SlotId Map(SlotId id) const override {
    auto it = map.find(id.Key());
    // An id outside the copied tree is returned unchanged, so a handle to an outside object still
    // points at that object.
    return it == map.end() ? id : it->second;
  }
};

// First pass of a clone: creates the objects and records the new id of each object and component,
// but copies no component. Handles can then be remapped even when they point at a component that
// is copied later.
Object& CopyTree(const Object& src, Object* parent, IdMap& ids) {
  Object& dst = parent ? parent->CreateChild(src.Name()) : Object::Create(src.Name());
  ids.map[src.Slot().Key()] = dst.Slot();
  dst.SetLabel(src.Label());
  dst.SetLayer(src.Layer());
  dst.SetHidden(src.IsHidden());
  const Transform& st = src.GetTransform();
  Transform& dt = dst.GetTransform();
  dt.SetLocalPosition(st.LocalPosition());
  dt.SetLocalRotation(st.LocalRotation());
  dt.SetLocalScale(st.LocalScale());
  // These ids resolve to null until CopyComponents attaches the copies.
  for (auto& c : src.Components()) ids.map[c->Slot().Key()] = slots::Reserve();
  for (Transform* child : st.Children()) CopyTree(child->GetObject(), &dst, ids);
  if (!src.ActiveSelf()) dst.SetActive(false);
  return dst;
}

void CopyComponents(const Object& src, Object& dst, IdMap& ids) {
  for (auto& c : src.Components()) {
    const SlotId reserved = ids.map[c->Slot().Key()];
    if (!c->Type().clone) {
      LogError("component {} on '{}' cannot be copied, so the clone lacks it", c->Type().name, src.Name());
      // Handles in the clone that were mapped to this id now stay null instead of pointing back at
      // the original's component.
      slots::Release(reserved);
      continue;
    }
    // Copying a Handle on this thread consults this pointer, so it is set just for the clone call;
    // left on, it would redirect unrelated handle copies.
    detail::tCloneRemap = &ids;
    std::unique_ptr<Component> copy = c->Type().clone(*c);
    detail::tCloneRemap = nullptr;
    // Set before attaching, so the flag is in place before any creation or enabling step.
    copy->SetEnabled(c->Enabled());
    Core::Attach(dst, std::move(copy), c->Type(), reserved);
  }
  const auto& sc = src.GetTransform().Children();
  const auto& dc = dst.GetTransform().Children();
  // Children are paired by position, which relies on CopyTree having made them in the original's
  // order.
  for (size_t i = 0; i < sc.size() && i < dc.size(); ++i)
    CopyComponents(sc[i]->GetObject(), dc[i]->GetObject(), ids);
}

}  // namespace

void Resources::RegisterPrefab(std::string path, PrefabBuilder builder) {
  Prefabs()[std::move(path)] = std::move(builder);
}

bool Resources::HasPrefab(std::string_view path) { return Prefabs().find(path) != Prefabs().end(); }

std::vector<std::string> Resources::PrefabPaths(std::string_view prefix) {
  std::vector<std::string> out;
  // The prefix "ui/" matches "ui/menu" but not "hud/ui/menu".
  for (auto& [path, b] : Prefabs())
    if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
  return out;
}

void Resources::RegisterAny(std::type_index type, std::string path,
                            std::function<std::shared_ptr<void>()> make) {
  // Registering the same type and path again replaces the entry and forgets the made object; those
  // who still hold it keep it alive.
  Table()[{type, std::move(path)}] = ResourceEntry{std::move(make), nullptr};
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path, bool logMissing) {
  auto it = Table().find({type, std::string(path)});
  if (it == Table().end()) {
    if (logMissing) LogError("resource '{}' was not found", path);
    return nullptr;
  }
  // A null result is not remembered as a failure, so the next load calls make again.
  if (!it->second.made) it->second.made = it->second.make();
  if (!it->second.made && logMissing) LogError("resource '{}' could not be made", path);
  return it->second.made;
}

bool Resources::HasAny(std::type_index type, std::string_view path) {
  return Table().count({type, std::string(path)}) > 0;
}

std::vector<std::string> Resources::PathsAny(std::type_index type, std::string_view prefix) {
  std::vector<std::string> out;
  for (auto& [key, e] : Table())
    if (key.first == type && key.second.compare(0, prefix.size(), prefix) == 0) out.push_back(key.second);
  return out;
}

void Resources::UnloadUnused() {
  // A count of 1 means the table holds the last reference. The entry stays, and the next load
  // makes the resource anew.
  for (auto& [key, e] : Table())
    if (e.made && e.made.use_count() == 1) e.made.reset();
}

Object* Spawn(std::string_view prefabPath, Vec3 position, Quat rotation, Transform* parent) {
  auto it = Prefabs().find(prefabPath);
  if (it == Prefabs().end()) {
    LogError("prefab '{}' was not found", prefabPath);
    return nullptr;
  }
  // Creation steps wait until the build ends, so the builder's fields and the placement below are
  // set first.
  Core::BeginBuild();
  Object& root = Object::Create(LastSegment(prefabPath));
  ObjectHandle handle(root);
  try {
    it->second(root);
  } catch (const std::exception& e) {
    // A builder that throws does not cancel the spawn: the root keeps whatever was built so far
    // and is still placed and returned.
    LogError("prefab '{}' failed while being built: {}", prefabPath, e.what());
  }
  root.GetTransform().SetPositionAndRotation(position, rotation);
  if (parent) root.GetTransform().SetParent(parent, true);
  Core::EndBuild();
  // Read through the handle, so a root that is gone by now comes back as null rather than as a
  // dangling pointer.
  return handle.Get();
}

Object* Spawn(std::string_view prefabPath, Transform* parent) {
  auto it = Prefabs().find(prefabPath);
  if (it == Prefabs().end()) {
    LogError("prefab '{}' was not found", prefabPath);
    return nullptr;
  }
  Core::BeginBuild();
  Object& root = Object::Create(LastSegment(prefabPath));
  ObjectHandle handle(root);
  try {
    it->second(root);
  } catch (const std::exception& e) {
    LogError("prefab '{}' failed while being built: {}", prefabPath, e.what());
  }
  if (parent) root.GetTransform().SetParent(parent, false);
  Core::EndBuild();
  return handle.Get();
}

Object& Clone(const Object& original, Vec3 position, Quat rotation, Transform* parent) {
  Object& copy = Clone(original, parent);
  copy.GetTransform().SetPositionAndRotation(position, rotation);
  return copy;
}

Object& Clone(const Object& original, Transform* parent) {
  IdMap ids;
  Core::BeginBuild();
  // The whole tree is copied before any component, because CopyComponents needs the complete id
  // map. The copy starts as a root and joins its parent once its components are attached.
  Object& copy = CopyTree(original, nullptr, ids);
  CopyComponents(original, copy, ids);
  if (parent) copy.GetTransform().SetParent(parent, false);
  Core::EndBuild();
  return copy;
}

}  // namespace engine
