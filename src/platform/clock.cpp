/*
 * Drops the beats that a late timer may not make up for, then fires the rest one by one, looking
 * for the earliest anew each time, since a callback can stop the clock.
 */
#include "platform/clock.h"

#include <algorithm>
#include <utility>

namespace tirno {

Clock::Timer& Clock::every(Millis period, std::function<void()> fire) {
    timers_.push_back({now_ + period, period, std::move(fire)});
    return timers_.back();
}

void Clock::advance(Millis now) {
    for (Timer& timer : timers_) {
        // With due 100, period 50, catch_up 3 and now 400, too_late is 150 and due moves by 200 to
        // 300, leaving the beats 300, 350 and 400.
        const Millis too_late = now - timer.due - timer.catch_up * timer.period;
        if (too_late >= Millis{0}) timer.due += (too_late / timer.period + 1) * timer.period;
    }
    for (Millis due = next_due(); due <= now; due = next_due()) {
        Timer& timer = *std::find_if(timers_.begin(), timers_.end(), [this, due](const Timer& t) {
            return beats(t) && t.due == due;
        });
        now_ = due;
        timer.due += timer.period;
        timer.fire();
    }
    now_ = now;
}

Millis Clock::next_due() const {
    Millis due = Millis::max();
    if (stopped_) return due;
    for (const Timer& timer : timers_) {
        if (beats(timer)) due = std::min(due, timer.due);
    }
    return due;
}

}  // namespace tirno
