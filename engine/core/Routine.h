#pragma once
// Routines: C++20 coroutines that wait in game time.
//
//   engine::Routine blink(Ref<SceneObject> o) {
//     co_await engine::waitSeconds(0.5);   // game seconds
//     co_await engine::nextFrame();
//   }
//   startRoutine(blink(obj));
//
// A routine belongs to the component that started it and ends with that
// component's object or scene. It resumes at the frame's routine point.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type {
    double wakeTime = 0.0;          // game time; resume once reached
    std::uint64_t wakeFrame = 0;    // frame count; resume once passed
    bool waitsForFrame = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
    std::exception_ptr exception;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

/// Game time and frame count as the scheduler sees them (defined by the runtime).
double routineClockNow();
std::uint64_t routineFrameNow();

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitsForFrame = false;
    h.promise().wakeTime = routineClockNow() + seconds;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitsForFrame = true;
    h.promise().wakeFrame = routineFrameNow();
  }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (at least until the next frame's routine point).
inline WaitSeconds waitSeconds(double seconds) { return {seconds}; }
/// Waits until the routine point of the next frame.
inline NextFrame nextFrame() { return {}; }

}  // namespace engine
