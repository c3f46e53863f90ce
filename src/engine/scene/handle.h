#pragma once
// Safe references: a typed index-and-generation handle that tests false once its object is gone.
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;
class Component;

// Index and generation of a live object or component. Zero is null.
struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(SlotId, SlotId) = default;
  uint64_t Key() const { return (uint64_t(generation) << 32) | index; }
};

// The process-wide table behind every handle.
namespace slots {
SlotId Acquire(void* address);  // a fresh id for a thing that now lives at `address`
void Release(SlotId id);        // the thing is gone: every handle to it now tests false
void* Resolve(SlotId id);       // its address, or null when gone
int LiveCount();                // ids in use
SlotId Reserve();               // an id that resolves to null until bound (used while cloning)
void Bind(SlotId id, void* address);
}  // namespace slots

// Thrown when a handle to a destroyed thing is followed. The engine catches it around every callback,
// logs an error that names the callback, and abandons only that callback.
class MissingObject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
// While a live object is cloned, handles copied into the clone are pointed at the clone's own parts.
struct CloneRemap {
  virtual ~CloneRemap() = default;
  virtual SlotId Map(SlotId id) const = 0;
};
inline thread_local const CloneRemap* tCloneRemap = nullptr;
inline SlotId Remapped(SlotId id) { return tCloneRemap ? tCloneRemap->Map(id) : id; }
[[noreturn]] void ThrowMissing(const char* mangledTypeName);
}  // namespace detail

// A handle to an Object or to a component of type T. Pass it by value; a default handle is null.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : id_(p ? p->Slot() : SlotId{}) {}
  Handle(T& p) : id_(p.Slot()) {}
  Handle(const Handle& o) : id_(detail::Remapped(o.id_)) {}
  Handle& operator=(const Handle& o) {
    id_ = detail::Remapped(o.id_);
    return *this;
  }
  // A handle to a derived type converts to one of its base.
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& o)
      : id_(detail::Remapped(o.Id())) {}

  // The thing, or null when it is gone.
  T* Get() const {
    void* raw = slots::Resolve(id_);
    // The table holds the address of the Component or Object part; T may be incomplete where a handle is
    // declared, so the kind is decided here.
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(static_cast<Component*>(raw));
    else
      return static_cast<T*>(static_cast<Object*>(raw));
  }
  explicit operator bool() const { return slots::Resolve(id_) != nullptr; }
  // Follows the handle; a gone thing throws MissingObject, which abandons the current callback.
  T* operator->() const {
    T* p = Get();
    if (!p) detail::ThrowMissing(typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }

  SlotId Id() const { return id_; }
  void Reset() { id_ = {}; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

  // A handle made from a raw id; the caller vouches that the id names a T.
  static Handle FromId(SlotId id) {
    Handle h;
    h.id_ = id;
    return h;
  }

 private:
  SlotId id_;
};

using ObjectHandle = Handle<Object>;

}  // namespace engine
