// The three jackpots as data, and the classes of a win.
#pragma once

#include "core/automat.h"
#include "core/einstiege.h"

namespace tirno {

struct Jackpot {
    int Zustand::*stufe;
    int Zustand::*steigt;
    Gruppe anzeige;  // picture 0 stands for no level

    // Its entry steps.
    int kronen_gewinn;
    int jackpot_gewinn;
    int jackpot_stufe_hoeher;
};

inline constexpr Jackpot jackpot_mitte{
    .stufe = &Zustand::jackpot_M,
    .steigt = &Zustand::jackpot_M_up,
    .anzeige = {bild("jackpot_M_0"), 0, hoechster_jackpot},
    .kronen_gewinn = einstieg::kronen_gewinn_mitte,
    .jackpot_gewinn = einstieg::jackpot_gewinn_mitte,
    .jackpot_stufe_hoeher = einstieg::jackpot_stufe_hoeher_mitte,
};

inline constexpr Jackpot jackpot_rechts{
    .stufe = &Zustand::jackpot_R,
    .steigt = &Zustand::jackpot_R_up,
    .anzeige = {bild("jackpot_R_0"), 0, hoechster_jackpot},
    .kronen_gewinn = einstieg::kronen_gewinn_rechts,
    .jackpot_gewinn = einstieg::jackpot_gewinn_rechts,
    .jackpot_stufe_hoeher = einstieg::jackpot_stufe_hoeher_rechts,
};

inline constexpr Jackpot jackpot_links{
    .stufe = &Zustand::jackpot_L,
    .steigt = &Zustand::jackpot_L_up,
    .anzeige = {bild("jackpot_L_0"), 0, hoechster_jackpot},
    .kronen_gewinn = einstieg::kronen_gewinn_links,
    .jackpot_gewinn = einstieg::jackpot_gewinn_links,
    .jackpot_stufe_hoeher = einstieg::jackpot_stufe_hoeher_links,
};

// Of several pending rises, the main loop serves the last in this list first.
inline constexpr const Jackpot* alle_jackpots[] = {&jackpot_mitte, &jackpot_rechts, &jackpot_links};

// Shows the jackpot's level, or the one so much above it. Stored game data can hold a level that
// has no picture, and that changes nothing.
inline void jackpot_zeigen(Automat& a, const Jackpot& jackpot, int mehr = 0) {
    const int stufe = a.*jackpot.stufe;
    if (stufe >= 1 && stufe <= hoechster_jackpot) a.zeigen(jackpot.anzeige, stufe + mehr);
}

// The classes of a win in `risikoleiter`. Only the crown wins look at them after step 99.
enum Gewinnklasse : int {
    klasse_linie = 0,  // a line above 20, or no win
    klasse_10 = 1,
    klasse_20 = 2,
    klasse_bonusleiste_links = 3,
    klasse_bonusleiste_rechts = 4,
    klasse_fr_zwei_kronen = 5,
    klasse_fr_drei_kronen = 6,
    klasse_drei_kronen = 7,
    klasse_vier_kronen = 8,
    klasse_fr_vier_kronen = 9,
    klasse_fuenf_kronen = 10,
};

}  // namespace tirno
