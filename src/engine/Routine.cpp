/*
 * Runs coroutines a step at a time, once a frame. Start takes a routine that has already run to
 * its first wait; Resume then steps each one that is due, through the chain of routines it awaits,
 * and Schedule notes when to come back. Ended and stopped entries are only marked with id 0 and
 * erased at the end of Resume, so indices hold while steps start or stop others.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Clock.h"

namespace jichuan {
namespace {

// Resumes the innermost awaited routine, and then each waiter whose wait has thereby ended.
void ResumeChain(Routine::Frame frame) {
    if (Routine::Frame& awaited = frame.promise().awaited) {
        ResumeChain(awaited);
        if (!awaited.done()) return;
        // Cleared before resuming, because the awaited frame may be destroyed as soon as the
        // waiter goes on.
        awaited = {};
    }
    frame.resume();
}

void LogEscapedError(const Routine& ended) {
    try {
        ended.await_resume();
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    } catch (...) {
        Log::Error("A routine failed");
    }
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_resume() const {
    if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
}

Routines::~Routines() {
    StopAll();
}

RoutineId Routines::Start(Routine routine) {
    // It ended without waiting, so there is nothing to resume, and 0 is returned as the id of no
    // routine.
    if (routine.Done()) {
        LogEscapedError(routine);
        return 0;
    }
    entries.push_back({++lastId, std::move(routine)});
    Schedule(entries.back());
    return lastId;
}

bool Routines::Running(RoutineId id) const {
    return id != 0 && std::any_of(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
}

int Routines::Count() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.id; }));
}

void Routines::Stop(RoutineId id) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == id) return Retire(i);
    }
}

void Routines::StopAll() {
    // The size is read afresh each time, so a routine started by a destructor on the way is
    // stopped too.
    for (std::size_t i = 0; i < entries.size(); ++i) Retire(i);
}

void Routines::Resume() {
    // A step that calls Resume gets nothing: a nested run would erase entries under the outer
    // loop's index.
    if (std::exchange(resuming, true)) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // The frame test keeps a routine started or stepped in this frame from going on before the
        // next, even with a delay of 0.
        if (entry.id != 0 && entry.lastFrame < clock.Frame() && entry.due <= clock.Time()) Step(i);
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.id == 0; });
    resuming = false;
}

void Routines::Schedule(Entry& entry) const {
    Routine::Frame innermost = entry.routine.frame;
    while (innermost.promise().awaited) innermost = innermost.promise().awaited;
    entry.lastFrame = clock.Frame();
    entry.due = clock.Time() + innermost.promise().delay;
}

// The step may start and stop routines, itself included, so its frame is held here while it runs.
void Routines::Step(std::size_t index) {
    Routine running = std::move(entries[index].routine);
    ResumeChain(running.frame);
    // Looked up only now, since a routine started during the step may have moved the entries.
    Entry& entry = entries[index];
    if (running.Done()) {
        entry.id = 0;
        LogEscapedError(running);
    } else if (entry.id != 0) {
        entry.routine = std::move(running);
        Schedule(entry);
    }
}

void Routines::Retire(std::size_t index) {
    entries[index].id = 0;
    // The entry is already blank when the frame is destroyed at the end of this scope, so
    // destructors of its locals may call Start or Stop.
    const Routine destroyed = std::move(entries[index].routine);
}

}  // namespace jichuan
