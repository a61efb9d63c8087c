#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace jichuan {

class Clock;

// Work that runs across frames. Its first step runs at once, inside the call; then it must be handed to
// `Routines::Start` or awaited by another routine, or it is abandoned.
//
//     Routine Kettle::Boil(int cups) {
//         co_await Fill(cups);
//         co_await Seconds(0.5);
//         while (!hot) co_await NextFrame();
//     }
//
// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first step.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        // What it is waiting for: another routine, or else the first frame after `delay` seconds.
        Frame awaited;
        double delay = 0;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Done() const { return !frame || frame.done(); }

    // The awaiting routine goes on in the frame in which this one ends, and receives any error that escaped it.
    bool await_ready() const { return Done(); }
    void await_suspend(Frame waiter) const { waiter.promise().awaited = frame; }
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// `co_await Seconds(0.5)` goes on in the first later frame by which that much time has passed.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double delay) : delay(delay) {}
    void await_suspend(Routine::Frame waiter) const { waiter.promise().delay = delay; }

private:
    double delay;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

// Names a started routine. Zero names none.
using RoutineId = std::uint64_t;

// The running routines. An error that escapes one is logged and ends that one alone. Stopping a routine, as the
// destructor does with all that are left, destroys its local variables.
class Routines {
public:
    explicit Routines(const Clock& clock) : clock(clock) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    RoutineId Start(Routine routine);
    bool Running(RoutineId id) const;
    int Count() const;
    // A routine may stop itself; it then runs on to its next wait.
    void Stop(RoutineId id);
    void StopAll();

    // Once a frame, after `Clock::Tick`: resumes those that are due, oldest first.
    void Resume();

private:
    struct Entry {
        RoutineId id;  // zero once it has ended or been stopped
        Routine routine;
        std::int64_t lastFrame = 0;
        double due = 0;
    };

    void Schedule(Entry& entry) const;
    void Step(std::size_t index);
    void Retire(std::size_t index);

    const Clock& clock;
    std::vector<Entry> entries;
    RoutineId lastId = 0;
    bool resuming = false;
};

}  // namespace jichuan
