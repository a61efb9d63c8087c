#pragma once

#include <cstdint>
#include <optional>

namespace jichuan {

// All the time that the client reads.
class Clock {
public:
    // A manual clock stands still except for `Advance`, so tests neither sleep nor depend on the machine's speed.
    enum class Mode { Real, Manual };

    explicit Clock(Mode mode = Mode::Real);

    // Begins a frame.
    void Tick();
    std::int64_t Frame() const { return frame; }
    // Seconds since the clock was made, taken at the start of the frame.
    double Time() const { return time; }
    // Seconds between the start of the last frame and this one.
    float Delta() const { return delta; }

    // Like `Time`, but read at this very moment: for time-outs and measurements.
    double Stopwatch() const;
    // The device's calendar time, in seconds since 1970.
    std::int64_t UtcSeconds() const;

    bool IsManual() const { return mode == Mode::Manual; }
    // Moves every reading forward at once; the next frame's `Delta` includes it.
    void Advance(double seconds);
    // Sets the calendar time alone. It runs on from there.
    void SetUtcSeconds(std::int64_t seconds);

private:
    Mode mode;
    double origin;
    double advanced = 0;
    double time = 0;
    double lastTick = 0;
    float delta = 0;
    std::int64_t frame = 0;
    std::optional<double> utcAtOrigin;  // absent while the device's own calendar is followed
};

}  // namespace jichuan
