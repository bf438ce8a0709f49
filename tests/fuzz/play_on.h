// Plays a machine for a few hundred ticks on whatever game data it has been given.
#pragma once

#include <iterator>

#include "assets/controls.h"
#include "rig/headless.h"

namespace tirno {

// What loaded game data may hold: amounts that count in cents, also with their offset, either
// way, and a flag.
inline bool within_bounds(const Zustand& z) {
    constexpr double most = 0x1p53 - zaehler_versatz;
    const auto counts = [](double value) { return value >= -most && value <= most; };
    return counts(z.bank()) && counts(z.kredit()) && counts(z.sonderspielzahl()) &&
           (z.ultra_sonderspiele == 0 || z.ultra_sonderspiele == 1);
}

// The ticks are too few to come by the rare phases, so each gets a visit: those are the steps that
// reckon with the stored levels and counts.
inline void play_on(Headless& host) {
    if (host.tick(60) < 30) return;
    host.tap(button_menu_area);
    host.tap(btn_aut_area);

    constexpr Rect buttons[] = {btn_rsk_links_area, btn_sto_area, btn_st_area, btn_tei_area};
    for (int i = 0; i < 300; ++i) {
        host.tick();
        if (i % 7 == 0) host.tap(buttons[i % std::size(buttons)]);
    }
    host.machine.update_sprites();

    for (const int step : {1351, 2410, 2552, 2897, 3045, 3047, 3123, 30}) {
        host.automat.w1 = "190";
        host.automat.w3 = "160";
        host.automat.springen(step);
        host.tick(6);
    }
}

}  // namespace tirno
