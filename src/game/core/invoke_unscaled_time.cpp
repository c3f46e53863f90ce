#include "game/core/invoke_unscaled_time.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace game {

namespace {
engine::Handle<InvokeUnscaledTime> gInstance;
}

InvokeUnscaledTime& InvokeUnscaledTime::Instance() {
  if (InvokeUnscaledTime* live = gInstance.Get()) return *live;
  engine::Object& holder = engine::Object::Create(kObjectName);
  auto& service = holder.AddComponent<InvokeUnscaledTime>();
  gInstance = engine::Handle<InvokeUnscaledTime>(service);
  return service;
}

void InvokeUnscaledTime::Enqueue(Invokable func, float delaySeconds) {
  // In the launch's first frame real time has not begun to count, so the delay is the due time itself.
  const float due = engine::Time::Now() == 0.0f ? delaySeconds : engine::Time::RealNow() + delaySeconds;
  Instance().invokeListPendingAddition_.push_back({func, due});
}

void InvokeUnscaledTime::CancelInvokeDelayed() {
  InvokeUnscaledTime& self = Instance();
  self.invokeList_.clear();
  self.invokeListPendingAddition_.clear();
  ++self.cancels_;
}

void InvokeUnscaledTime::OnFrame() {
  const float now = engine::Time::RealNow();
  fRealDeltaTime_ = now - fRealTimeLastFrame_;
  fRealTimeLastFrame_ = now;
  invokeList_.insert(invokeList_.end(), invokeListPendingAddition_.begin(), invokeListPendingAddition_.end());
  invokeListPendingAddition_.clear();

  // The walk works on a copy: a callback may queue or cancel. Queued calls wait in the pending list for
  // the next frame; a cancel ends the walk, so no cancelled call runs, due or not.
  const std::vector<InvokableItem> walk = invokeList_;
  const uint64_t cancelsBefore = cancels_;
  std::vector<bool> ran(walk.size(), false);
  for (size_t i = 0; i < walk.size(); ++i) {
    if (engine::Time::RealNow() < walk[i].executeAtTime) continue;
    ran[i] = true;
    if (engine::Component* owner = walk[i].func.owner.Get()) walk[i].func.call(owner);
    if (cancels_ != cancelsBefore) return;  // the lists are new and empty; nothing of the old walk remains
  }
  std::vector<InvokableItem> waiting;
  for (size_t i = 0; i < walk.size(); ++i)
    if (!ran[i]) waiting.push_back(walk[i]);
  invokeList_ = std::move(waiting);
}

}  // namespace game
