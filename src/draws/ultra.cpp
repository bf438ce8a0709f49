// The ultra draw, from the top of either ladder: 20, 25, 40 or 50 ultra special games. It runs on
// into the gamble for more of them.

#include "core/aktionen.h"
#include "draws/draws.h"

namespace tirno {
namespace {

void ziehen(Automat& a) {
    a.risiko_vorgabe = ultra_codes[a.ausspielen({50, 80, 95})];
}

}  // namespace

void ausspielung_ultra(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(einstieg::ausspielung_ultra, [](Automat& a) {
        a.spielen(s_bonus_sprung);
        lauf_sperren(a);
        a.abstoppen = 0;
        a.aus(ultra_lampen);
    });
    phase.folge(1836, 1839, [](int i) { return muster(ultra_lampen, ultra_reihe(1, 1 + i)); });
    phase.blinken(1840, 1861, aus(ultra_lampen), an(ultra_lampen));

    phase.schritt(1863, lauf_beginnen(s_aussp_gross_start));
    phase.folge(1864, 1926, [](int i) { return muster(ultra_lampen, ultra_reihe(1 + i % 4)); });
    phase.stoppbar(1864, 1925, 1927);
    // A player who lets the run end by itself hands the gamble back to the auto-risk.
    phase.dazu(1926, [](Automat& a) { a.risiko_manuell = 0; });

    phase.schritt(1927, lauf_beenden(s_aussp_gross_stop) + ziehen);
    phase.blinken(1928, 1951, aus(ultra_lampen), ultra_wert_an());
}

}  // namespace tirno
