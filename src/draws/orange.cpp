// The orange draw, after three crowns on the right and after four on the left: a special-game rung
// to start from, or rarely top risks. It is told in the right side's steps; the left one's lie 378
// later.

#include "core/aktionen.h"
#include "draws/draws.h"

namespace tirno {
namespace {

void ziehen(Automat& a, const Seite& seite) {
    const int stufe = erste_sonderstufe + a.ausspielen({50, 60, 75, 88, 98});
    const bool top_risks = (a.zufall == 55 || a.zufall == 66) && a.top_risks == 0;
    a.risiko_vorgabe = top_risks ? code_top_risks : seite.wert(stufe);
}

}  // namespace

void ausspielung_orange(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 1352, seite.einstieg.ausspielung_orange);
    const Lampen preise = seite.sonderstufen() | seite.ausloesung;
    const auto unterste = [&](int zahl) {
        return seite.stufen(erste_sonderstufe, letzte_muenzstufe + zahl);
    };

    phase.schritt(1352, [&seite](Automat& a) {
        a.spielen(s_bonus_sprung);
        a.jackpot_M_up = 1;
        a.muster(links.muenzstufen() | rechts.muenzstufen(), seite.tafel);
    });
    phase.schritt(1353, an(seite.ausloesung));
    phase.folge(1354, 1358, [&](int i) { return muster(seite.sonderstufen(), unterste(1 + i)); });
    phase.blinken(1359, 1379, an(preise), aus(preise));

    phase.schritt(1380, lauf_beginnen(s_aussp_orange_start));
    phase.folge(1381, 1429, [&](int i) {
        const int zahl = i % 7;
        if (zahl == 0) return muster(preise, seite.ausloesung);
        return muster(zahl == 1 ? preise : seite.sonderstufen(), unterste(zahl));
    });
    phase.stoppbar(1381, 1429, 1432);

    phase.schritt(1432, lauf_beenden(s_aussp_orange_stop) + aus(preise));
    phase.dazu(1432, [&seite](Automat& a) { ziehen(a, seite); });
    wert_blinken(phase, 1433, 1455, seite, preise);
    phase.schritt(1456, [&seite](Automat& a) {
        const bool top_risks = a.risiko_vorgabe == code_top_risks;
        a.springen(top_risks ? seite.einstieg.top_risks_gewinn : seite.einstieg.risikospiel);
    });
}

}  // namespace tirno
