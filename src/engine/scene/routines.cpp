// Timed routines, delayed calls by name, and the shared exception reporting of callbacks.
#include <algorithm>

#include "engine/scene/engine_impl.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The routine a chain is waiting in: the innermost child that has not finished.
Routine::CoHandle Innermost(Routine::CoHandle h) {
  while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
  return h;
}

bool ChainFailed(Routine::CoHandle h) {
  for (; h; h = h.promise().child) {
    if (h.promise().failed) return true;
    if (!h.promise().child) break;
  }
  return false;
}

bool Ready(Routine::promise_type& p, bool physicsPhase) {
  using K = Routine::WaitKind;
  if (physicsPhase) return p.wait == K::PhysicsStep && p.afterCount < detail::PhysicsStepCountNow();
  switch (p.wait) {
    case K::None:
      return true;
    case K::Frame:
      return p.afterCount < detail::FrameCountNow();
    case K::PhysicsStep:
      return false;
    case K::GameTime:
      return detail::GameTimeNow() >= p.until;
    case K::RealTime:
      return detail::RealTimeNow() >= p.until;
    case K::Until:
      return !p.condition || p.condition();
    case K::While:
      return !p.condition || !p.condition();
    case K::Operation:
      return !p.operation || p.operation->IsDone();
  }
  return true;
}

std::string gCurrentCallback;  // names the routine or handler being run, for error lines

}  // namespace

namespace detail {

void ReportRoutineException(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const MissingObject& m) {
    LogError("routine{} abandoned: {}", gCurrentCallback, m.what());
  } catch (const std::exception& x) {
    LogError("routine{} failed: {}", gCurrentCallback, x.what());
  } catch (...) {
    LogError("routine{} failed with an unknown exception", gCurrentCallback);
  }
}

void ReportHandlerException(std::exception_ptr e, const char* where) {
  try {
    std::rethrow_exception(e);
  } catch (const MissingObject& m) {
    LogError("{} abandoned: {}", where, m.what());
  } catch (const std::exception& x) {
    LogError("{} failed: {}", where, x.what());
  } catch (...) {
    LogError("{} failed with an unknown exception", where);
  }
}

SubscriptionId NextSubscriptionId() {
  static SubscriptionId next = 1;
  return next++;
}

}  // namespace detail

// ---- routines ----

RoutineId Component::StartRoutine(Routine routine) {
  if (!routine.Valid()) return 0;
  if (!owner_ || !owner_->ActiveInHierarchy() || owner_->IsDestroying()) {
    LogWarning("a routine of {} on '{}' was not started: its object is switched off",
               type_ ? type_->name : "?", owner_ ? owner_->Name() : "?");
    return 0;
  }
  auto& impl = Core::Impl();
  const RoutineId id = impl.nextRoutineId++;
  impl.routines.push_back({id, Handle<Component>(this), routine.Release()});
  // Runs at once up to its first wait.
  Core::Resume(impl.routines.back());
  return id;
}

void Component::StopRoutine(RoutineId id) {
  auto& rs = Core::Impl().routines;
  for (auto& e : rs)
    if (e.id == id && e.root) Core::StopRoutineEntry(e);
}

void Core::StopRoutineEntry(Engine::Impl::RoutineEntry& e) {
  auto& running = Impl().running;
  if (std::find(running.begin(), running.end(), e.id) != running.end()) {
    e.stopRequested = true;  // destroying a frame that is running would pull the floor from under it
    return;
  }
  auto h = e.root;
  e.root = {};
  h.destroy();
}

void Component::StopAllRoutines() { Core::StopRoutinesOf(*this); }

void Core::StopRoutinesOf(const Component& c) {
  for (auto& e : Impl().routines)
    if (e.root && e.owner.Id() == c.Slot()) StopRoutineEntry(e);
}

void Core::Resume(Engine::Impl::RoutineEntry& entry) {
  // `entry` may move while the routine runs (a routine can start routines), so work from copies.
  const RoutineId id = entry.id;
  Routine::CoHandle root = entry.root;
  Component* owner = entry.owner.Get();
  gCurrentCallback = owner ? " of " + owner->Type().name + " on '" + owner->GetObject().Name() + "'" : "";
  Routine::CoHandle inner = Innermost(root);
  inner.promise().wait = Routine::WaitKind::None;
  inner.promise().condition = nullptr;
  inner.promise().operation.reset();
  Impl().running.push_back(id);
  inner.resume();
  Impl().running.pop_back();
  gCurrentCallback.clear();
  // Find the entry again: the vector may have grown while the routine ran.
  for (auto& e : Impl().routines) {
    if (e.id != id) continue;
    if (e.root && (e.stopRequested || e.root.done() || ChainFailed(e.root))) {
      e.root.destroy();
      e.root = {};
    }
    break;
  }
}

void Core::ResumeRoutines(bool physicsPhase) {
  auto& impl = Impl();
  std::vector<RoutineId> ready;
  for (auto& e : impl.routines)
    if (e.root && Ready(Innermost(e.root).promise(), physicsPhase)) ready.push_back(e.id);
  for (RoutineId id : ready) {
    auto it = std::find_if(impl.routines.begin(), impl.routines.end(), [&](auto& e) { return e.id == id; });
    if (it == impl.routines.end() || !it->root) continue;
    Component* owner = it->owner.Get();
    if (!owner || !owner->GetObject().ActiveInHierarchy() || owner->GetObject().IsDestroying()) {
      it->root.destroy();
      it->root = {};
      continue;
    }
    // The wait may have been re-armed by a routine that ran before it in this pass.
    if (!Ready(Innermost(it->root).promise(), physicsPhase)) continue;
    Resume(*it);
  }
  std::erase_if(impl.routines, [](auto& e) { return !e.root; });
}

// ---- delayed calls ----

void Component::ScheduleInvoke(std::string_view name, float delay, float rate, void (*thunk)(Component*)) {
  if (!owner_) return;
  auto& impl = Core::Impl();
  impl.invokes.push_back({impl.nextInvokeSeq++, Handle<Component>(this), std::string(name),
                          impl.gameTime + std::max(delay, 0.0f), rate, thunk});
}

void Component::CancelInvoke(std::string_view name) {
  auto& inv = Core::Impl().invokes;
  std::erase_if(inv, [&](auto& e) { return e.owner.Id() == slot_ && e.name == name; });
}

void Component::CancelInvoke() { Core::CancelInvokesOf(*this); }

bool Component::IsInvoking(std::string_view name) const {
  for (auto& e : Core::Impl().invokes)
    if (e.owner.Id() == slot_ && e.name == name) return true;
  return false;
}

bool Component::IsInvoking() const {
  for (auto& e : Core::Impl().invokes)
    if (e.owner.Id() == slot_) return true;
  return false;
}

void Core::CancelInvokesOf(const Component& c) {
  std::erase_if(Impl().invokes, [&](auto& e) { return e.owner.Id() == c.Slot(); });
}

void Core::RunInvokes() {
  auto& impl = Impl();
  // Due calls run in order of their time, then of their scheduling.
  std::vector<std::pair<double, uint64_t>> due;
  for (auto& e : impl.invokes)
    if (e.due <= impl.gameTime) due.emplace_back(e.due, e.seq);
  std::sort(due.begin(), due.end());
  for (auto& [when, seq] : due) {
    auto it =
        std::find_if(impl.invokes.begin(), impl.invokes.end(), [s = seq](auto& e) { return e.seq == s; });
    if (it == impl.invokes.end()) continue;  // cancelled by an earlier call
    Component* c = it->owner.Get();
    auto thunk = it->thunk;
    const std::string name = it->name;
    if (!c) {
      impl.invokes.erase(it);
      continue;
    }
    if (it->rate > 0.0f) {
      it->due += it->rate;
      if (it->due <= impl.gameTime) it->due = impl.gameTime + it->rate;  // never more than one call a frame
    } else {
      impl.invokes.erase(it);
    }
    Guarded(*c, name.c_str(), [&] { thunk(c); });
  }
}

}  // namespace engine
