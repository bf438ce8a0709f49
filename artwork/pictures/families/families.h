// The families of pictures. Each has a file of its name, which paints it into the library.
#pragma once

#include "library.h"

namespace tirno::pictures {

void add_front(Library& library);
void add_marquee(Library& library);
void add_reels(Library& library);
void add_reel_panel(Library& library);
void add_ladders(Library& library);
void add_bonus_bars(Library& library);
void add_top_risks(Library& library);
void add_jackpots(Library& library);
void add_restart_modes(Library& library);
void add_displays(Library& library);
void add_buttons(Library& library);
void add_windows(Library& library);

inline constexpr void (*families[])(Library&) = {
    add_front,     add_marquee,  add_reels,         add_reel_panel, add_ladders, add_bonus_bars,
    add_top_risks, add_jackpots, add_restart_modes, add_displays,   add_buttons, add_windows};

// The parts of a family that never change and have no symbol of their own; the front carries them.
void print_ladder_rails(Canvas& canvas);
void print_top_risk_board(Canvas& canvas);
void print_jackpot_shrines(Canvas& canvas);
void print_restart_board(Canvas& canvas);
void print_point_displays(Canvas& canvas);

}  // namespace tirno::pictures
