// The life cycle of objects and components: building, activation, per-frame lists and destruction.
#include <algorithm>

#include "engine/scene/engine_impl.h"

namespace engine {

// Brings objects and components to life, keeps them in the per-frame lists and tears them down.
// New objects are linked under a parent or into a scene, and activation runs creation hooks before
// going live, which fills the hook lists and queues the start step. Inside a build that activation
// waits for the outermost EndBuild. Destruction has two stages: Doom marks and queues,
// ProcessDestruction removes. The state is shared through the running engine's Impl, so an Engine
// must exist before any of this is called.
Engine::Impl& Core::Impl() { return Engine::Get().Internals(); }

Scene& Core::DefaultScene() {
  auto& impl = Impl();
  return impl.active ? *impl.active : *impl.engineScene;
}

Object& Core::NewObject(std::string name, Scene* scene, Transform* parent) {
  auto& impl = Impl();
  auto owned = std::unique_ptr<Object>(new Object(std::move(name)));
  Object& o = *owned;
  o.slot_ = slots::Acquire(&o);
  o.instanceId_ = impl.nextInstanceId++;
  // The size before the push is the index the object is about to get: with three objects stored,
  // the fourth records 3.
  impl.objectIndex[&o] = impl.objects.size();
  impl.objects.push_back(std::move(owned));
  // A parent takes precedence over `scene`. A child gets no scene_ of its own here, because
  // AddRoot sets that for roots.
  if (parent) {
    o.transform_.parent_ = parent;
    parent->children_.push_back(&o.transform_);
    o.layer_ = parent->GetObject().Layer();
  } else {
    AddRoot(o, scene ? *scene : DefaultScene());
  }
  if (impl.buildDepth > 0) {
    o.building_ = true;
    impl.pendingCreation.push_back(ObjectHandle(o));
  }
  return o;
}

void Core::AddRoot(Object& o, Scene& s) {
  o.scene_ = &s;
  s.roots_.push_back(&o);
}

void Core::RemoveRoot(Object& o) {
  if (!o.scene_) return;
  auto& roots = o.scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), &o), roots.end());
  o.scene_ = nullptr;
}

void Core::BeginBuild() { ++Impl().buildDepth; }

void Core::EndBuild() {
  auto& impl = Impl();
  // Nested builds only lower the depth: going from 2 to 1 returns here, going from 1 to 0
  // activates everything made.
  if (--impl.buildDepth > 0) return;
  // Parents were made before their children, so walking in creation order activates top-down.
  std::vector<ObjectHandle> made;
  made.swap(impl.pendingCreation);
  // Every flag is cleared before the first hook runs, because ShouldBeLive and ActivateTree refuse
  // objects still being built and a hook may reach an object later in the list.
  for (auto& h : made)
    if (Object* o = h.Get()) o->building_ = false;
  for (auto& h : made)
    if (Object* o = h.Get(); o && !o->destroying_ && o->ActiveInHierarchy()) Activate(*o);
}

bool Core::ShouldBeLive(const Component& c) {
  const Object& o = *c.owner_;
  return c.enabled_ && c.created_ && !o.destroying_ && !o.building_ && o.ActiveInHierarchy();
}

void Core::Activate(Object& o) {
  // Iterate by index: a hook may add components to its own object.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!c.created_) {
      // Set before the hook, so that activating the object again from inside OnCreate does not run
      // the creation step twice.
      c.created_ = true;
      Guarded(c, "OnCreate", [&] { c.OnCreate(); });
      // The hook may have switched off or doomed its own object. Later components then stay
      // uncreated and get their step at the next activation.
      if (o.destroying_ || !o.ActiveInHierarchy()) return;
    }
    GoLive(c);
  }
}

void Core::ActivateTree(Object& o) {
  if (o.destroying_ || o.building_ || !o.activeSelf_) return;
  const ObjectHandle self(o);
  Activate(o);
  if (!self || !o.ActiveInHierarchy()) return;
  // Walks a copy, since hooks run on the way down may add, move or remove children.
  const std::vector<Transform*> children = o.transform_.children_;
  for (Transform* t : children) {
    if (!self) return;
    ActivateTree(t->GetObject());
  }
}

// Stops routines even of components that are not live, because GoDead returns early for those and
// never touches routines itself. Children that are switched off are skipped along with their
// subtrees.
void Core::DeactivateTree(Object& o) {
  for (auto& c : o.components_) {
    GoDead(*c);
    StopRoutinesOf(*c);
  }
  const std::vector<Transform*> children = o.transform_.children_;
  for (Transform* t : children)
    if (t->GetObject().activeSelf_) DeactivateTree(t->GetObject());
}

void Core::GoLive(Component& c) {
  if (c.live_ || !ShouldBeLive(c)) return;
  auto& impl = Impl();
  // Set before OnEnable, so that a component disabled by its own hook is seen as live by GoDead
  // and leaves the lists again.
  c.live_ = true;
  const uint32_t hooks = c.type_->hooks;
  if (hooks & kHookPhysicsStep) ListAdd(impl.physicsList, c);
  if (hooks & kHookFrame) ListAdd(impl.frameList, c);
  if (hooks & kHookLateFrame) ListAdd(impl.lateList, c);
  // A component that goes live, dead and live again before its start is queued twice; RunStarts
  // drops the second entry through started_.
  if (!c.started_) impl.pendingStart.push_back(Handle<Component>(c));
  if (hooks & kHookEnable) Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Core::GoDead(Component& c) {
  if (!c.live_) return;
  auto& impl = Impl();
  c.live_ = false;
  ListRemove(impl.physicsList, c);
  ListRemove(impl.frameList, c);
  ListRemove(impl.lateList, c);
  if (c.type_->hooks & kHookDisable) Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Core::RunStarts() {
  auto& impl = Impl();
  // A start hook may bring more components to life. They land in the emptied queue and are started
  // by another round of this same call.
  while (!impl.pendingStart.empty()) {
    std::vector<Handle<Component>> batch;
    batch.swap(impl.pendingStart);
    for (auto& h : batch) {
      Component* c = h.Get();
      if (!c || c->started_) continue;
      if (!c->live_) continue;  // it is queued again when it next goes live
      c->started_ = true;
      if (c->type_->hooks & kHookStart) Guarded(*c, "OnStart", [&] { c->OnStart(); });
    }
  }
}

void Core::ListAdd(HookList& list, Component& c) {
  c.hookIndex_[list.slot] = static_cast<int>(list.items.size());
  list.items.push_back(&c);
}

void Core::ListRemove(HookList& list, Component& c) {
  int& index = c.hookIndex_[list.slot];
  if (index < 0) return;
  // Leaves a null instead of shifting, since a walk in progress holds positions. Removing B from
  // A, B, C gives A, null, C; compaction later moves C to index 1 and updates its hookIndex_.
  list.items[index] = nullptr;
  index = -1;
  list.hasHoles = true;
  if (list.walkers == 0) ListCompact(list);
}

void Core::ListCompact(HookList& list) {
  size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    c->hookIndex_[list.slot] = static_cast<int>(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.hasHoles = false;
}

void Core::Doom(Object& object) {
  // Mark the whole tree now, so that no hook of it runs again this frame.
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroying_ = true;
    for (Transform* c : o->GetTransform().Children()) stack.push_back(&c->GetObject());
  }
  // Only the top object is queued, as DestroyObjectNow takes its descendants with it.
  Impl().doomedObjects.push_back(ObjectHandle(object));
}

void Core::ProcessDestruction() {
  auto& impl = Impl();
  // Delayed destructions that are due join this frame's.
  for (size_t i = 0; i < impl.delayedDestroys.size();) {
    auto& d = impl.delayedDestroys[i];
    if (d.at <= impl.gameTime) {
      // The handle is copied out because the erase invalidates `d`. The index stays put
      // afterwards, since the next entry has moved into this position.
      ObjectHandle h = d.object;
      impl.delayedDestroys.erase(impl.delayedDestroys.begin() + static_cast<long>(i));
      if (Object* o = h.Get()) Destroy(*o);
    } else {
      ++i;
    }
  }
  // A destruction hook may destroy more; go on until nothing is left.
  while (!impl.doomedObjects.empty() || !impl.doomedComponents.empty()) {
    // Each round works on swapped-out lists, so hooks can queue more without disturbing the loop.
    // Handles whose target is already gone are skipped.
    std::vector<Handle<Component>> comps;
    comps.swap(impl.doomedComponents);
    for (auto& h : comps)
      if (Component* c = h.Get()) DestroyComponentNow(*c);
    std::vector<ObjectHandle> objs;
    objs.swap(impl.doomedObjects);
    for (auto& h : objs)
      if (Object* o = h.Get()) DestroyObjectNow(*o);
  }
}

// OnDisable comes before OnDestroy, and a component whose creation step never ran gets no
// OnDestroy. The final erase frees the component, so `c` must not be used after this call.
void Core::DestroyComponentNow(Component& c) {
  GoDead(c);
  StopRoutinesOf(c);
  CancelInvokesOf(c);
  if (c.created_ && (c.type_->hooks & kHookDestroy)) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  slots::Release(c.slot_);
  auto& comps = c.owner_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
  if (it != comps.end()) comps.erase(it);
}

// Each child's call unlinks it from this object's child list, which is what ends the loop over the
// children.
void Core::DestroyObjectNow(Object& o) {
  auto& impl = Impl();
  o.destroying_ = true;
  // Children first, so that a parent's destruction hook still finds a consistent tree above it.
  while (!o.transform_.children_.empty()) DestroyObjectNow(o.transform_.children_.back()->GetObject());
  for (auto& c : o.components_) {
    Component& comp = *c;
    if (comp.live_) {
      comp.live_ = false;
      ListRemove(impl.physicsList, comp);
      ListRemove(impl.frameList, comp);
      ListRemove(impl.lateList, comp);
      if (comp.type_->hooks & kHookDisable) Guarded(comp, "OnDisable", [&] { comp.OnDisable(); });
    }
    StopRoutinesOf(comp);
    CancelInvokesOf(comp);
  }
  // A second loop, so that every component has been disabled and has lost its routines and delayed
  // calls before the first OnDestroy runs.
  for (auto& c : o.components_) {
    Component& comp = *c;
    if (comp.created_ && (comp.type_->hooks & kHookDestroy))
      Guarded(comp, "OnDestroy", [&] { comp.OnDestroy(); });
    slots::Release(comp.slot_);
  }
  // Unlink from the hierarchy, the labels and the scene.
  if (o.transform_.parent_) {
    auto& sib = o.transform_.parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), &o.transform_));
    o.transform_.parent_ = nullptr;
  } else {
    RemoveRoot(o);
  }
  ForgetLabel(o);
  slots::Release(o.slot_);
  // Components go before the object they belong to.
  o.components_.clear();
  // Fills the gap with the last object rather than shifting. With five objects and index 1, the
  // object at 4 moves to 1 and its index entry becomes 1. Replacing or popping the owning pointer
  // is what frees `o`.
  const size_t index = impl.objectIndex[&o];
  impl.objectIndex.erase(&o);
  if (index != impl.objects.size() - 1) {
    impl.objects[index] = std::move(impl.objects.back());
    impl.objectIndex[impl.objects[index].get()] = index;
  }
  impl.objects.pop_back();
}

void Core::ForgetLabel(Object& o) {
  if (o.label_.empty()) return;
  auto& labels = Impl().labels;
  auto it = labels.find(o.label_);
  if (it == labels.end()) return;
  auto& v = it->second;
  v.erase(std::remove(v.begin(), v.end(), &o), v.end());
  if (v.empty()) labels.erase(it);
}

// Loaded scenes come first in load order, the engine's own scene last.
std::vector<Scene*> Core::SearchOrder() {
  auto& impl = Impl();
  std::vector<Scene*> out;
  for (auto& s : impl.scenes) out.push_back(s.get());
  out.push_back(impl.engineScene.get());
  return out;
}

}  // namespace engine
