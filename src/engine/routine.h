#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Routine Fighter::wait() { co_await engine::wait(4.0f); gameController->GameSwtichEnemy(); }
//   startRoutine(wait());
//
// A routine starts at once and runs to its first co_await. wait(s) resumes it on
// the first later frame at which s seconds of scaled game time have passed (so
// it stands still at time scale 0); waitUnscaled(s) uses real time; nextFrame()
// resumes on the next frame. The component holds the only owning handle: when
// the component or its scene goes, the coroutine frame is destroyed with it.
#include <cstdint>
#include <exception>
#include <utility>
#include "engine/coroutine.h"

namespace engine {

class Component;

// [[nodiscard]]: a routine that nobody starts is destroyed before it runs.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Component* owner = nullptr;
    std::uint64_t id = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle handle() const { return handle_; }
  bool done() const { return !handle_ || handle_.done(); }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_{};
};

enum class Clock { Scaled, Unscaled };

struct WaitAwaiter {
  double seconds;
  Clock clock;
  bool nextFrameOnly;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the first later frame at or past `seconds` of scaled game time.
inline WaitAwaiter wait(double seconds) { return {seconds, Clock::Scaled, false}; }
// Resumes on the first later frame at or past `seconds` of real time.
inline WaitAwaiter waitUnscaled(double seconds) { return {seconds, Clock::Unscaled, false}; }
// Resumes on the next frame, whatever the time scale.
inline WaitAwaiter nextFrame() { return {0, Clock::Unscaled, true}; }

using RoutineId = std::uint64_t;

}  // namespace engine
