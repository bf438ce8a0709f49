// The whole machine, put together: all that a host or a test holds.
//
// A host tells it the time and the pointer, and draws its sprites. Everything else goes out
// through the ports. The same random numbers and taps always give the same game.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/automat.h"
#include "core/core.h"
#include "platform/clock.h"
#include "platform/ports.h"
#include "platform/sprite.h"

namespace tirno {

inline constexpr Millis tick_length{50};

class Machine {
public:
    explicit Machine(Ports ports, const Deployment& deployment = {});
    ~Machine();

    // What the deployment's game data are shared with, so that two copies of one record never
    // play at once: the app's store, or on the web the customer, whatever server the page names.
    static std::string record_name(const Deployment& deployment);

    // Runs the ticks and timers that are due. Time counts from 0, where the first tick lies.
    void advance(Millis now) { automat_.clock.advance(now); }
    // When `advance` has something to do again, always on a tick: a timer that falls between two
    // ticks waits for the second. `Millis::max()` while nothing is due: once the app has ended,
    // and while it rests, unless the web builds' save is to come.
    Millis next_due() const;
    // While the machine rests its ticks and the refresh of its digits stand still, and the save
    // of the web builds goes on. A load reply may still change the counters, and the digits show
    // them as it wakes.
    void set_resting(bool resting) { automat_.clock.set_resting(resting); }

    // Whether the game data that the machine plays on are in: in the app, which reads them from
    // its store at its first tick, from the start; on the web once a reply of the server has
    // confirmed them.
    bool game_data_in() const { return app_ || automat_.spieldaten_bestaetigt(); }

    // Places are in picture units. The menu's buttons act when their pointer comes up inside
    // them; a cancelled pointer, whose touch the system has taken over, lets go and does nothing.
    void pointer_down(int pointer, Point at) { automat_.stage.press(pointer, at); }
    void pointer_move(int pointer, Point to) { automat_.stage.move(pointer, to); }
    void pointer_up(int pointer) { automat_.stage.release(pointer); }
    void pointer_cancel(int pointer) { automat_.stage.cancel(pointer); }

    // The screen has left full screen by its own means, so the picture keeps its proportions again.
    void full_screen_left();

    // Brings `sprites` up to date, and tells whether that changed them.
    bool update_sprites();
    std::span<const Sprite> sprites() const { return sprites_; }

private:
    // The tests' way to the inside; a host has none.
    friend struct MachineInside;

    struct Features;

    bool app_;
    Automat automat_;
    std::unique_ptr<Features> features_;
    std::vector<Sprite> sprites_;
    std::vector<Sprite> fresh_sprites_;
};

}  // namespace tirno
