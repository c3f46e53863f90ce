#pragma once
// Behaviour attached to an object. A component type overrides the hooks it needs; only overridden hooks are
// called, so a component without a frame hook costs nothing per frame.
//
// Life of a component: created (after all of a scene's or prefab's fields are set), enabled, started before
// its first frame, then every physics step, frame and late frame; disabled, destroyed. Objects that start
// switched off get their creation step when first switched on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class Transform;
class Component;
class Collider;  // engine/physics
struct Contact;  // engine/physics

// Bit per hook that a component type overrides.
enum HookBits : uint32_t {
  kHookCreate = 1u << 0,
  kHookEnable = 1u << 1,
  kHookStart = 1u << 2,
  kHookPhysicsStep = 1u << 3,
  kHookFrame = 1u << 4,
  kHookLateFrame = 1u << 5,
  kHookDisable = 1u << 6,
  kHookDestroy = 1u << 7,
  kHookTriggerEnter = 1u << 8,
  kHookTriggerStay = 1u << 9,
  kHookTriggerExit = 1u << 10,
  kHookContactEnter = 1u << 11,
  kHookContactStay = 1u << 12,
  kHookContactExit = 1u << 13,
  kHookApplicationPause = 1u << 14,
};

// What the engine knows of a component type without reflection: its name, its hooks and how to copy it.
struct ComponentType {
  std::string name;  // readable type name, for messages
  uint32_t hooks = 0;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;  // null when the type cannot be copied
};

template <class T>
const ComponentType& TypeOf();

class Component {
 public:
  Component() = default;
  // Copies the fields of a component for cloning; the copy belongs to no object until attached.
  Component(const Component&) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& GetObject() const { return *owner_; }
  Transform& GetTransform() const;
  const ComponentType& Type() const { return *type_; }
  SlotId Slot() const { return slot_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Hooks. They are public so that the engine can see at compile time which ones a type overrides.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnContactEnter(const Contact& /*contact*/) {}
  virtual void OnContactStay(const Contact& /*contact*/) {}
  virtual void OnContactExit(const Contact& /*contact*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Starts a routine owned by this component: it runs at once up to its first wait, and ends when the
  // object is switched off or destroyed. An object that is switched off starts nothing (a logged warning).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Calls a member function of this component after `delay` seconds of game time. `name` is what
  // CancelInvoke and IsInvoking use. Calls end with the component; they stand still at time scale 0.
  //   Invoke<&Gun::startFX2>("startFX2", 0.03f);
  template <auto Method>
  void Invoke(std::string_view name, float delay);
  // The same, then again every `rate` seconds.
  template <auto Method>
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void CancelInvoke(std::string_view name);  // cancels the pending calls of that name
  void CancelInvoke();                       // cancels all of this component's pending calls
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

 private:
  friend class Object;
  friend class Engine;
  friend struct Core;
  template <auto Method>
  static void Thunk(Component* self);
  void ScheduleInvoke(std::string_view name, float delay, float rate, void (*thunk)(Component*));

  Object* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  SlotId slot_;
  bool enabled_ = true;
  bool created_ = false;             // its creation step has run
  bool started_ = false;             // its start step has run
  bool live_ = false;                // between its enable and disable steps
  int hookIndex_[3] = {-1, -1, -1};  // place in the engine's physics, frame and late-frame lists
};

// ---- implementation details ----

namespace detail {
template <class M>
struct MemberClass;
template <class C, class R>
struct MemberClass<R (C::*)()> {
  using type = C;
};
std::string DemangledName(const char* mangled);

template <class T>
constexpr uint32_t HooksOf() {
  uint32_t m = 0;
#define POLVAR_HOOK_BIT(fn, bit) \
  if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&Component::fn)>) m |= (bit);
  POLVAR_HOOK_BIT(OnCreate, kHookCreate)
  POLVAR_HOOK_BIT(OnEnable, kHookEnable)
  POLVAR_HOOK_BIT(OnStart, kHookStart)
  POLVAR_HOOK_BIT(OnPhysicsStep, kHookPhysicsStep)
  POLVAR_HOOK_BIT(OnFrame, kHookFrame)
  POLVAR_HOOK_BIT(OnLateFrame, kHookLateFrame)
  POLVAR_HOOK_BIT(OnDisable, kHookDisable)
  POLVAR_HOOK_BIT(OnDestroy, kHookDestroy)
  POLVAR_HOOK_BIT(OnTriggerEnter, kHookTriggerEnter)
  POLVAR_HOOK_BIT(OnTriggerStay, kHookTriggerStay)
  POLVAR_HOOK_BIT(OnTriggerExit, kHookTriggerExit)
  POLVAR_HOOK_BIT(OnContactEnter, kHookContactEnter)
  POLVAR_HOOK_BIT(OnContactStay, kHookContactStay)
  POLVAR_HOOK_BIT(OnContactExit, kHookContactExit)
  POLVAR_HOOK_BIT(OnApplicationPause, kHookApplicationPause)
#undef POLVAR_HOOK_BIT
  return m;
}
}  // namespace detail

template <class T>
const ComponentType& TypeOf() {
  static_assert(std::is_base_of_v<Component, T>, "TypeOf<T> needs a component type");
  static const ComponentType type = [] {
    ComponentType t;
    t.name = detail::DemangledName(typeid(T).name());
    t.hooks = detail::HooksOf<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
      t.clone = [](const Component& c) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(c));
      };
    }
    return t;
  }();
  return type;
}

template <auto Method>
void Component::Thunk(Component* self) {
  using C = typename detail::MemberClass<decltype(Method)>::type;
  (static_cast<C*>(self)->*Method)();
}

template <auto Method>
void Component::Invoke(std::string_view name, float delay) {
  using C = typename detail::MemberClass<decltype(Method)>::type;
  static_assert(std::is_base_of_v<Component, C>, "Invoke needs a member function of a component");
  ScheduleInvoke(name, delay, -1.0f, &Thunk<Method>);
}

template <auto Method>
void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
  using C = typename detail::MemberClass<decltype(Method)>::type;
  static_assert(std::is_base_of_v<Component, C>, "InvokeRepeating needs a member function of a component");
  ScheduleInvoke(name, delay, rate, &Thunk<Method>);
}

}  // namespace engine
