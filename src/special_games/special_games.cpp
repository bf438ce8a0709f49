#include "special_games/special_games.h"

#include "core/aktionen.h"

namespace tirno {

// Special games have been won: the whole front flashes until START is tapped or the tune ends.
void win_warten(Ablauf& ablauf) {
    Phase phase(ablauf);
    const auto haelfte = [](int i) {
        return muster(schau_lampen, i % 2 == 0 ? schau_gerade : schau_ungerade);
    };

    phase.schritt(einstieg::win_warten, [](Automat& a) {
        a.spielen(s_win_warten_ultra_start);
        lauf_sperren(a);
        a.button_start = 1;
        a.abstoppen = 0;
    });
    phase.folge(416, 558, haelfte, 2);
    phase.stoppbar(416, 556, 559);
    phase.schritt(559, allein_spielen(s_win_warten_ultra_stop) + aus(schau_lampen));
    phase.dazu(559, [](Automat& a) { a.button_start = a.button_risiko = 0; });
    phase.sprung(569, einstieg::hauptschleife);
}

// A 2.00 win goes straight into the credit, shown as the sum of one rung of each ladder.
void sonderspiel_gewinn_2_euro(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 2700, seite.einstieg.sonderspiel_gewinn_2_euro);

    phase.blinken(2700, 2748, an(seite.zwei_euro_paar), aus(seite.zwei_euro_paar));
    phase.dazu(2700, spielen(s_sonderspiele_win_2_euro));
    phase.dazu(2729, 2748, [](Automat& a) { a.muenzspeicher += muenze; });
    phase.sprung(2749, einstieg::hauptschleife);
}

// A 2.00 win is split: a light runs down the ladder that plays first, then both parts blink. The
// left side begins its blink one tick later than the right.
void sonderspiel_risiko_start(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 2800, seite.einstieg.sonderspiel_risiko_start);
    const Lampen paar = seite.zwei_euro_paar;

    phase.schritt(2800, spielen(s_jackpot_eine_stufe_hoeher));
    phase.folge(2801, 2806, [&](int i) {
        return muster(seite.stufen.alle(), seite.stufen(hunderter_stufe - i));
    });
    phase.schritt(2807, aus(seite.sonderstufen()));
    if (seite == links) {
        phase.blinken(2808, 2827, aus(paar), an(paar));
    } else {
        phase.blinken(2808, 2826, an(paar), aus(paar));
    }
    phase.sprung(2828, seite.einstieg.risikospiel);
}

// The dot beside the special-games display tells which kind is held.
Anzeigeklasse sonderspiele_SU_blinken_21() {
    static constexpr Lampen punkt_red_s = lampe("punkt_red_s");
    static constexpr Lampen punkt_red_u = lampe("punkt_red_u");
    const auto blinken = [](Automat& a, int position) {
        if (position == 2 && a.sonderspiele_gehalten()) a.an(a.ultra() ? punkt_red_u : punkt_red_s);
        if (position == 4) a.aus(punkt_red_s | punkt_red_u);
    };
    return {8, blinken};
}

// Both ladders blink while the reels of a special game turn.
Anzeigeklasse sonderspiele_leuchten_blinken_23() {
    const auto blinken = [](Automat& a, int position) {
        if (a.sonderspiele_blinken != 1 || !a.sonderspiele_gehalten()) return;
        if (position == 1) a.aus(leiter_lampen);
        if (position == 4) a.an(leiter_lampen);
    };
    return {6, blinken};
}

}  // namespace tirno
