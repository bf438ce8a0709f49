// Turns the host's time into the beats of repeating timers. A timer's beats lie on a fixed grid,
// so calls that come late or unevenly never add up to a drift.
#pragma once

#include <chrono>
#include <functional>
#include <list>

namespace tirno {

using Millis = std::chrono::milliseconds;

class Clock {
public:
    struct Timer {
        Millis due;
        Millis period;
        std::function<void()> fire;
        int catch_up = 1;    // the most beats that it makes up for after a stall or a rest
        bool rests = false;  // has no beats while the clock rests
    };

    // Starts a timer whose first beat comes one period from now. It lives as long as the clock.
    Timer& every(Millis period, std::function<void()> fire);

    // Fires every beat up to `now` in the order of time; of two at once, the older timer's first.
    void advance(Millis now);

    // The time of the next beat; `Millis::max()` if no timer runs.
    Millis next_due() const;

    // The timers that rest make up for the beats that they missed as after a stall, so one that
    // missed a beat fires as soon as the clock has woken.
    void set_resting(bool resting) { resting_ = resting; }

    // Silences every timer for good.
    void stop() { stopped_ = true; }

private:
    bool beats(const Timer& timer) const { return !(resting_ && timer.rests); }

    std::list<Timer> timers_;
    Millis now_{0};
    bool resting_ = false;
    bool stopped_ = false;
};

}  // namespace tirno
