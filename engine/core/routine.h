// Routines are C++20 coroutines owned by a component and stepped once per frame after update.
// A routine suspends with `co_await seconds(t)` (scaled game time) or `co_await nextFrame()`;
// destroying the owning component destroys the coroutine frame, so a routine never outlives it.
#pragma once
#include <coroutine>
#include <exception>
#include <string>
#include <utility>

namespace engine {

/// A resumable routine; move-only owner of its coroutine frame.
class Routine {
public:
    struct promise_type {
        double waitSeconds = 0;     ///< scaled seconds left before the next resume (counted down in double precision)
        bool waitFrame = false;     ///< resume at the next step regardless of time
        std::exception_ptr error;   ///< exception thrown inside the routine
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Routine(Routine&& o) noexcept : name(std::move(o.name)), h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); name = std::move(o.name); }
        return *this;
    }
    ~Routine() { reset(); }
    /// True when the routine ran to its end (or holds nothing).
    bool done() const { return !h_ || h_.done(); }
    /// Steps the routine by `dt` scaled seconds; resumes it when its wait is over. Rethrows an
    /// exception raised inside it (the routine then counts as done).
    void step(float dt);
    /// Runs the routine up to its first wait.
    void begin();
    /// Name for the developer log.
    std::string name;

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    bool fresh_ = false;
    void resume();
    std::coroutine_handle<promise_type> h_;
};

/// Awaitable: suspends the routine for `s` seconds of scaled game time.
struct seconds {
    float s;  ///< seconds of scaled game time
    explicit seconds(float t) : s(t) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept { h.promise().waitSeconds = s; }
    void await_resume() const noexcept {}
};

/// Awaitable: suspends the routine until the next frame.
struct nextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept { h.promise().waitFrame = true; }
    void await_resume() const noexcept {}
};

}  // namespace engine
