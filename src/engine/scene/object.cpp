// Objects, components and their life cycle.
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine_impl.h"
#include "engine/scene/scene.h"

namespace engine {

// ---- Object ----

Object::Object(std::string name) : name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

Object& Object::Create(std::string name) { return Core::NewObject(std::move(name), nullptr, nullptr); }

Object& Object::CreateChild(std::string name) {
  return Core::NewObject(std::move(name), nullptr, &transform_);
}

void Object::SetLabel(std::string label) {
  if (label == label_) return;
  // Called while label_ still holds the old label, which is the key this object is listed under.
  Core::ForgetLabel(*this);
  label_ = std::move(label);
  if (!label_.empty()) Core::Impl().labels[label_].push_back(this);
}

void Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    LogError("layer {} of '{}' is out of range: layers are 0..31", layer, name_);
    return;
  }
  layer_ = layer;
}

// An out-of-range layer changes nothing, but SetLayer logs it once for each object in the tree.
void Object::SetLayerRecursive(int layer) {
  SetLayer(layer);
  for (Transform* c : transform_.Children()) c->GetObject().SetLayerRecursive(layer);
}

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->Parent())
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Under a switched-off parent only the flag changes, because the tree is already inactive.
  const bool parentActive = !Parent() || Parent()->ActiveInHierarchy();
  if (!active) {
    // Runs before the flag is cleared, so the object still counts as active in the hierarchy while
    // its tree is switched off. Switching on is the mirror image: the flag is set first.
    if (parentActive && !destroying_) Core::DeactivateTree(*this);
    activeSelf_ = false;
  } else {
    activeSelf_ = true;
    if (parentActive && !destroying_ && !building_) Core::ActivateTree(*this);
  }
}

Scene* Object::GetScene() const {
  // Reparent clears scene_ on children, so only the topmost object can answer.
  const Object* o = this;
  while (o->Parent()) o = o->Parent();
  return o->scene_;
}

Object* Object::Parent() const { return transform_.parent_ ? transform_.parent_->owner_ : nullptr; }

void Object::MakePersistent() {
  Object* root = this;
  if (Parent()) {
    LogWarning("'{}' is not a root object: its root '{}' is kept across scene switches instead", name_,
               transform_.Root().GetObject().Name());
    root = &transform_.Root().GetObject();
  }
  Scene& keep = *Core::Impl().engineScene;
  if (root->scene_ == &keep) return;
  Core::RemoveRoot(*root);
  Core::AddRoot(*root, keep);
}

bool Object::IsPersistent() const { return GetScene() == Core::Impl().engineScene.get(); }

void Object::Reparent(Transform* parent) {
  Transform& t = transform_;
  // Read before the links change. For a child, scene_ is null, so once parent_ is cleared the walk
  // upwards would end here and the scene would be lost.
  Scene* oldScene = GetScene();
  if (t.parent_) {
    auto& sib = t.parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), &t));
  } else {
    Core::RemoveRoot(*this);
  }
  t.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&t);
    scene_ = nullptr;
  } else {
    Core::AddRoot(*this, oldScene ? *oldScene : Core::DefaultScene());
  }
}

// A valid slot is an id reserved earlier, as cloning does; binding it makes handles that already
// carry it resolve to this component. Otherwise a fresh id is acquired.
Component& Object::Attach(std::unique_ptr<Component> c, const ComponentType& type, SlotId slot) {
  Component& ref = *c;
  ref.owner_ = this;
  ref.type_ = &type;
  if (slot) {
    slots::Bind(slot, &ref);
    ref.slot_ = slot;
  } else {
    ref.slot_ = slots::Acquire(&ref);
  }
  // Stored before the callbacks run, so OnCreate can already find the component on its object. The
  // reference stays good because only the owning pointer moves.
  components_.push_back(std::move(c));
  if (!building_ && !destroying_ && ActiveInHierarchy()) {
    // created_ is set before the call, so OnCreate is not started a second time from here.
    if (!ref.created_) {
      ref.created_ = true;
      Guarded(ref, "OnCreate", [&] { ref.OnCreate(); });
    }
    Core::GoLive(ref);
  }
  return ref;
}

Object* Object::FindChild(std::string_view path) const {
  Transform* t = transform_.Find(path);
  return t ? &t->GetObject() : nullptr;
}

// Tests each child before going below it, and finishes that child's branch before the next
// sibling. The object itself is not tested.
Object* Object::FindDescendant(std::string_view name) const {
  for (Transform* c : transform_.Children()) {
    if (c->GetObject().Name() == name) return &c->GetObject();
    if (Object* o = c->GetObject().FindDescendant(name)) return o;
  }
  return nullptr;
}

// ---- Component ----

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // A component that is not attached yet has nothing to switch on or off, so it just keeps the
  // flag.
  if (!owner_) return;
  if (enabled)
    Core::GoLive(*this);
  else
    Core::GoDead(*this);
}

bool Component::IsActiveAndEnabled() const { return live_; }

// ---- finding ----

void Destroy(Object& object, float delay) {
  if (object.IsDestroying()) return;
  auto& impl = Core::Impl();
  if (delay > 0.0f) {
    // Stores a handle and a due time: at game time 10 a delay of 2 gives 12. The handle tests null
    // if the object goes earlier by another route.
    impl.delayedDestroys.push_back({ObjectHandle(object), impl.gameTime + delay});
    return;
  }
  Core::Doom(object);
}

void Destroy(Handle<Object> object, float delay) {
  if (Object* o = object.Get()) Destroy(*o, delay);
}

void Destroy(Component& component) {
  // The component goes dead at once, while its removal waits in the queue as a handle.
  Core::Impl().doomedComponents.push_back(Handle<Component>(component));
  Core::GoDead(component);
}

namespace {
bool Findable(const Object& o) { return !o.IsDestroying() && !o.IsHidden() && o.ActiveInHierarchy(); }

// Returns true to stop the whole search. A hidden or dying object cuts off its entire subtree.
// Checking ActiveSelf is enough, because the walk starts at a root and does not descend past a
// switched-off parent.
template <class Visit>
bool VisitTree(Object& o, bool includeInactive, Visit& visit) {
  if (o.IsDestroying() || o.IsHidden()) return false;
  if (!includeInactive && !o.ActiveSelf()) return false;
  if (visit(o)) return true;
  for (Transform* c : o.GetTransform().Children())
    if (VisitTree(c->GetObject(), includeInactive, visit)) return true;
  return false;
}

template <class Visit>
void VisitAll(bool includeInactive, Visit visit) {
  for (Scene* s : Core::SearchOrder())
    for (Object* root : s->RootObjects())
      if (VisitTree(*root, includeInactive, visit)) return;
}
}  // namespace

Object* FindWithLabel(std::string_view label) {
  auto& labels = Core::Impl().labels;
  auto it = labels.find(std::string(label));
  if (it == labels.end()) return nullptr;
  // Objects are listed in the order they were given the label, so the earliest one that is
  // findable wins.
  for (Object* o : it->second)
    if (Findable(*o)) return o;
  return nullptr;
}

std::vector<Object*> FindAllWithLabel(std::string_view label) {
  std::vector<Object*> out;
  auto& labels = Core::Impl().labels;
  auto it = labels.find(std::string(label));
  if (it == labels.end()) return out;
  for (Object* o : it->second)
    if (Findable(*o)) out.push_back(o);
  return out;
}

Object* FindByName(std::string_view name) {
  Object* found = nullptr;
  VisitAll(false, [&](Object& o) {
    if (o.Name() != name) return false;
    found = &o;
    return true;
  });
  return found;
}

namespace detail {
void ForEachObject(bool includeInactive, void (*visit)(Object&, void*), void* context) {
  // The visitor returns false each time, so the walk covers every object that VisitTree lets
  // through.
  VisitAll(includeInactive, [&](Object& o) {
    visit(o, context);
    return false;
  });
}
}  // namespace detail

}  // namespace engine
