#pragma once
// Timed routines as C++20 coroutines. A routine is started on a component (Component::StartRoutine), runs at
// once up to its first wait, and ends when that component's object is switched off or destroyed.
//
//   Routine Blink() {
//     co_await WaitSeconds{0.5f};
//     co_await NextFrame{};
//     co_await OtherRoutine();   // runs inside this one, which goes on when it ends
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

struct WaitSeconds {  // game time: stretches under slow motion, stands still at time scale 0
  float seconds;
};
struct WaitRealSeconds {  // real seconds, whatever the time scale
  float seconds;
};
struct NextFrame {};        // resumes in the next frame, after the components' frame step
struct NextPhysicsStep {};  // resumes after the next physics step
struct WaitUntil {          // resumes in the first frame in which the condition holds
  std::function<bool()> condition;
};
struct WaitWhile {  // resumes in the first frame in which the condition fails
  std::function<bool()> condition;
};

namespace detail {
double GameTimeNow();
double RealTimeNow();
long FrameCountNow();
long PhysicsStepCountNow();
void ReportRoutineException(std::exception_ptr e);
}  // namespace detail

class Routine {
 public:
  enum class WaitKind { None, Frame, PhysicsStep, GameTime, RealTime, Until, While, Operation };

  struct promise_type;
  using CoHandle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(CoHandle h) noexcept {
      if (auto parent = h.promise().parent; parent && !h.promise().failed) return parent;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };

  struct WaitAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() noexcept {}
  };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0.0;   // game or real time at which a timed wait ends
    long afterCount = 0;  // frame or physics step after which a step wait ends
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
    CoHandle child;       // the routine this one is waiting on, if any
    CoHandle parent;      // the routine waiting on this one, if any
    bool failed = false;  // ended by an exception: the routines waiting on it are abandoned too

    Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      failed = true;
      detail::ReportRoutineException(std::current_exception());
    }

    WaitAwaiter await_transform(WaitSeconds w) {
      wait = WaitKind::GameTime;
      until = detail::GameTimeNow() + w.seconds;
      return {};
    }
    WaitAwaiter await_transform(WaitRealSeconds w) {
      wait = WaitKind::RealTime;
      until = detail::RealTimeNow() + w.seconds;
      return {};
    }
    WaitAwaiter await_transform(NextFrame) {
      wait = WaitKind::Frame;
      afterCount = detail::FrameCountNow();
      return {};
    }
    WaitAwaiter await_transform(NextPhysicsStep) {
      wait = WaitKind::PhysicsStep;
      afterCount = detail::PhysicsStepCountNow();
      return {};
    }
    WaitAwaiter await_transform(WaitUntil w) {
      wait = WaitKind::Until;
      condition = std::move(w.condition);
      return {};
    }
    WaitAwaiter await_transform(WaitWhile w) {
      wait = WaitKind::While;
      condition = std::move(w.condition);
      return {};
    }
    WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> op) {
      wait = WaitKind::Operation;
      operation = std::move(op);
      return {};
    }
    // Owns the child's frame for as long as the parent waits on it; when the child's frame goes, the
    // parent no longer points at it, so a later wait of the parent is its own again.
    struct ChildAwaiter {
      CoHandle child;
      CoHandle parent;
      explicit ChildAwaiter(CoHandle c) : child(c) {}
      ChildAwaiter(ChildAwaiter&& o) noexcept
          : child(std::exchange(o.child, {})), parent(std::exchange(o.parent, {})) {}
      ~ChildAwaiter() {
        if (parent && parent.promise().child == child) parent.promise().child = {};
        if (child) child.destroy();
      }
      bool await_ready() noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(CoHandle self) noexcept {
        parent = self;
        self.promise().child = child;
        child.promise().parent = self;
        return child;  // the child runs at once
      }
      void await_resume() noexcept {}
    };
    ChildAwaiter await_transform(Routine r);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Gives the coroutine frame to the scheduler, which destroys it when the routine ends.
  CoHandle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(CoHandle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  CoHandle handle_;
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine r) {
  return ChildAwaiter(r.Release());
}

// Names a running routine so that it can be stopped; zero names none.
using RoutineId = uint64_t;

}  // namespace engine
