#pragma once
// An object in a scene: a name, a label, a layer, a transform and its components. The engine owns every
// object; hold a Handle<Object> across frames, never a raw pointer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class Object {
 public:
  // A new root object in the active scene (or the engine's own scene while none is loaded).
  static Object& Create(std::string name);
  // A new child of this object, in its scene.
  Object& CreateChild(std::string name);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  SlotId Slot() const { return slot_; }
  // A number unique to this object for the whole run.
  int InstanceId() const { return instanceId_; }

  // One label per object, used to find it ("sceneManager", "target", ...). Empty means none.
  const std::string& Label() const { return label_; }
  void SetLabel(std::string label);
  bool HasLabel(std::string_view label) const { return label_ == label; }

  // Physics and camera layer, 0..31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayerRecursive(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Switches the object on or off; components are enabled or disabled with it, children follow.
  void SetActive(bool active);

  Scene* GetScene() const;
  Object* Parent() const;
  // Survives scene switches (moves into the engine's own scene).
  void MakePersistent();
  bool IsPersistent() const;
  // Hidden objects are never listed by the find functions of a scene.
  void SetHidden(bool hidden) { hidden_ = hidden; }
  bool IsHidden() const { return hidden_; }
  // Destruction is pending: it takes effect at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // Adds a component. On a live object its creation and enabling run at once; inside a scene recipe or a
  // prefab builder they run when the whole recipe has run, so every field can be set first.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;  // itself first, then depth first
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;  // itself first, then upwards
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Child by name or by a "/" path of names; null when absent.
  Object* FindChild(std::string_view path) const;
  // First descendant with this name, depth first; null when absent.
  Object* FindDescendant(std::string_view name) const;

 private:
  friend class Engine;
  friend struct Core;
  friend class Scene;
  friend class Transform;
  friend class Component;
  explicit Object(std::string name);
  Component& Attach(std::unique_ptr<Component> c, const ComponentType& type, SlotId slot = {});
  void Reparent(Transform* parent);  // hierarchy links and scene root lists only

  std::string name_;
  std::string label_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;  // the scene of a root object; children take their root's
  SlotId slot_;
  int instanceId_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool hidden_ = false;
  bool destroying_ = false;
  bool building_ = false;  // inside a recipe or prefab builder: creation steps wait
};

// Destroys an object with its children and components at the end of this frame, or after `delay` seconds
// of game time. Destroying a gone or already dying object does nothing.
void Destroy(Object& object, float delay = 0.0f);
void Destroy(Handle<Object> object, float delay = 0.0f);
// Removes one component at the end of this frame.
void Destroy(Component& component);

// The first switched-on object that carries the label, or null; searches every loaded scene.
Object* FindWithLabel(std::string_view label);
std::vector<Object*> FindAllWithLabel(std::string_view label);
// The first switched-on root or descendant with this name, or null.
Object* FindByName(std::string_view name);
// Every switched-on component of type T (or including switched-off objects), in creation order.
template <class T>
std::vector<T*> FindAllOfType(bool includeInactive = false);
template <class T>
T* FindFirstOfType(bool includeInactive = false);

// ---- implementation details ----

namespace detail {
void ForEachObject(bool includeInactive, void (*visit)(Object&, void*), void* context);
}

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>()));
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.Children())
    if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  GetComponents<T>(out);
  for (Transform* child : transform_.Children())
    child->GetObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->Parent())
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
std::vector<T*> FindAllOfType(bool includeInactive) {
  std::vector<T*> out;
  detail::ForEachObject(
      includeInactive, [](Object& o, void* ctx) { o.GetComponents<T>(*static_cast<std::vector<T*>*>(ctx)); },
      &out);
  return out;
}

template <class T>
T* FindFirstOfType(bool includeInactive) {
  auto all = FindAllOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
