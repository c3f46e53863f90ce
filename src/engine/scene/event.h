#pragma once
// Multicast events. A subscription made for a component ends with it; the handler list starts empty.
//
//   Event<bool> OnPause;
//   OnPause.Subscribe<&Hud::Paused>(this);   // void Hud::Paused(bool)
//   OnPause.Invoke(true);
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

// Names a subscription without an owner, for Unsubscribe.
using SubscriptionId = uint64_t;

namespace detail {
SubscriptionId NextSubscriptionId();
void ReportHandlerException(std::exception_ptr e, const char* where);
}  // namespace detail

template <class... Args>
class Event {
 public:
  Event() = default;
  // Copies carry no subscriptions: a cloned component starts with an empty handler list.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  // Calls owner->*Method(args...) on every Invoke while the owner lives.
  template <auto Method, class T>
  void Subscribe(T* owner) {
    handlers_.push_back({Handle<Component>(owner), MethodKey<Method>(), 0, [h = Handle<T>(owner)](Args... a) {
                           if (T* t = h.Get()) (t->*Method)(a...);
                         }});
  }
  template <auto Method, class T>
  void Unsubscribe(T* owner) {
    const SlotId id = static_cast<const Component*>(owner)->Slot();
    Remove([&](const Entry& e) { return e.owner.Id() == id && e.methodKey == MethodKey<Method>(); });
  }
  // A handler that lives as long as `owner` (any component).
  void Subscribe(Component* owner, std::function<void(Args...)> fn) {
    handlers_.push_back({Handle<Component>(owner), nullptr, 0, std::move(fn)});
  }
  // A handler without an owner: it stays until unsubscribed.
  SubscriptionId Subscribe(std::function<void(Args...)> fn) {
    const SubscriptionId id = detail::NextSubscriptionId();
    handlers_.push_back({Handle<Component>(), nullptr, id, std::move(fn)});
    return id;
  }
  void Unsubscribe(SubscriptionId id) {
    Remove([&](const Entry& e) { return e.id == id; });
  }
  void UnsubscribeAll(const Component* owner) {
    const SlotId id = owner->Slot();
    Remove([&](const Entry& e) { return e.owner.Id() == id; });
  }
  void Clear() {
    Remove([](const Entry&) { return true; });
  }
  bool Empty() const { return handlers_.empty(); }
  int Count() const { return static_cast<int>(handlers_.size()); }

  // Calls every live handler in subscription order. Handlers added meanwhile wait for the next Invoke;
  // handlers removed meanwhile are skipped. A handler that follows a gone handle is abandoned and logged.
  void Invoke(Args... args) {
    ++depth_;
    const size_t n = handlers_.size();
    for (size_t i = 0; i < n; ++i) {
      Entry& e = handlers_[i];
      if (e.removed) continue;
      if (e.hasOwner() && !e.owner) {
        e.removed = true;
        dirty_ = true;
        continue;
      }
      auto fn = e.fn;  // the handler may unsubscribe itself
      try {
        fn(args...);
      } catch (...) {
        detail::ReportHandlerException(std::current_exception(), "event handler");
      }
    }
    if (--depth_ == 0 && dirty_) Compact();
  }

 private:
  struct Entry {
    Handle<Component> owner;
    const void* methodKey;
    SubscriptionId id;
    std::function<void(Args...)> fn;
    bool removed = false;
    bool hasOwner() const { return id == 0; }
  };
  template <auto Method>
  static const void* MethodKey() {
    static const char key = 0;
    return &key;
  }
  template <class Pred>
  void Remove(Pred pred) {
    for (auto& e : handlers_)
      if (!e.removed && pred(e)) {
        e.removed = true;
        dirty_ = true;
      }
    if (depth_ == 0) Compact();
  }
  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
    dirty_ = false;
  }

  std::vector<Entry> handlers_;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
