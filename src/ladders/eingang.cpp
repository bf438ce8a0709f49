// The way of a win to its ladder. The lowest win gets two chances to grow: the small draw, and
// then the jump.

#include "core/aktionen.h"
#include "ladders/ladders.h"

namespace tirno {
namespace {

// The ladder whose lowest rung is in play.
const Seite& springende_seite(const Zustand& z) {
    return z.risiko_vorgabe == links.wert(1) ? links : rechts;
}

Aktion sprungstufe_zeigen(int stufe) {
    return [stufe](Automat& a) {
        const Reihe& stufen = springende_seite(a).stufen;
        a.muster(stufen(1, 2), stufen(stufe));
    };
}

}  // namespace

// The win is announced for a second. In special games the split display lights its lamps instead.
void gewinn_eingang(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 170, seite.einstieg.gewinn_eingang);

    phase.schritt(170, spielen(s_win) + wert_an(seite, seite.muenzstufen()));
    phase.dazu(170, [&seite](Automat& a) {
        if (a.sonderspiele_gehalten()) a.aus(seite.zwei_euro_paar);
    });
    phase.schritt(189, [&seite](Automat& a) {
        if (a.sonderspiele_gehalten()) a.springen(seite.einstieg.sonderspiel_risiko_start);
    });
}

// A draw among the five lowest rungs, for the lowest win only. Every win passes its last step.
void ausspielung_klein(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 190, seite.einstieg.ausspielung_klein);
    const Lampen preise = seite.stufen(1, 5);

    phase.schritt(190, [&seite, ausgang = phase[251]](Automat& a) {
        lauf_freigeben(a);
        if (a.risiko_vorgabe > seite.wert(1)) a.springen(ausgang);
    });
    phase.schritt(191, lauf_beginnen(s_aussp_klein_start));
    phase.folge(192, 236, [&](int i) { return muster(preise, seite.stufen(1, 1 + i % 5)); });
    phase.stoppbar(192, seite == links ? 235 : 236, 237);

    phase.schritt(237, [&seite](Automat& a) {
        lauf_sperren(a);
        const int stufe = 1 + a.ausspielen({70, 80, 95, 98});
        if (a.risiko_vorgabe != seite.wert(1)) return;
        a.allein_spielen(s_aussp_klein_stop);
        a.risiko_vorgabe = seite.wert(stufe);
    });
    wert_blinken(phase, 238, 250, seite, preise);

    phase.schritt(251, [&seite](Automat& a) {
        if (a.top_risks > 0 && !a.sonderspiele_gehalten()) {
            a.springen(seite.einstieg.top_risiko_vorschau);
        } else if (a.risiko_vorgabe == seite.wert(1) && a.ausspielen({49}) == 1) {
            a.springen(einstieg::gewinn_sprung);
        }
    });
}

// From the lowest rung to the second. Both sides share these steps: the value tells the side.
void gewinn_sprung(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.blinken(einstieg::gewinn_sprung, 673, sprungstufe_zeigen(2), sprungstufe_zeigen(1));
    phase.dazu(einstieg::gewinn_sprung, spielen(s_win_sprung) + aus(null_lampen));
    phase.schritt(674, [](Automat& a) {
        const Seite& seite = springende_seite(a);
        a.risiko_vorgabe = seite.wert(2);
        a.springen(seite.einstieg.risikospiel);
    });
}

}  // namespace tirno
