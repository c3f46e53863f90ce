#pragma once
// Delayed calls in real seconds, whatever the time scale: the boost queues its own end with it. The
// service makes its object ("_UnscaledInvoker") in the active scene on first use; the queue goes with that
// scene.
//
//   InvokeUnscaledTime::InvokeDelayed<&BoostManager::EndBoost>(this, secondsLeft);
//   InvokeUnscaledTime::CancelInvokeDelayed();
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace game {

class InvokeUnscaledTime final : public engine::Component {
 public:
  // A callback: a member function of a component. It ends with its component.
  struct Invokable {
    engine::Handle<engine::Component> owner;
    void (*call)(engine::Component*) = nullptr;
  };
  struct InvokableItem {
    Invokable func;
    float executeAtTime = 0.0f;  // real seconds since launch at which the call is due
  };

  static constexpr const char* kObjectName = "_UnscaledInvoker";

  // Queues `owner->*Method()` to run once, `delaySeconds` real seconds from now.
  template <auto Method, class T>
  static void InvokeDelayed(T* owner, float delaySeconds) {
    Enqueue({engine::Handle<engine::Component>(owner), &Call<Method, T>}, delaySeconds);
  }
  // Drops every queued call, whoever queued it. A call that is due in this frame does not run either.
  static void CancelInvokeDelayed();
  // The service object, made when there is none.
  static InvokeUnscaledTime& Instance();

  float RealDeltaTime() const { return fRealDeltaTime_; }
  int QueuedCount() const { return static_cast<int>(invokeList_.size() + invokeListPendingAddition_.size()); }

  void OnFrame() override;

 private:
  template <auto Method, class T>
  static void Call(engine::Component* c) {
    (static_cast<T*>(c)->*Method)();
  }
  static void Enqueue(Invokable func, float delaySeconds);

  float fRealTimeLastFrame_ = 0.0f;
  float fRealDeltaTime_ = 0.0f;
  std::vector<InvokableItem> invokeList_;
  std::vector<InvokableItem> invokeListPendingAddition_;
  uint64_t cancels_ = 0;  // counts cancels, so a walk of the queue knows it was cancelled under it
};

}  // namespace game
