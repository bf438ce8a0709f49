/*
 * Decides risks and turns requests into jumps for the ladders and the ultra gambles. A draw only
 * leaves its result in the shared state; the jump follows when a step made by `abfrage` polls it.
 * A fresh offer therefore clears old results and requests, or a stale one would decide it at once.
 */
#include "core/risiko.h"

#include <cmath>

#include "core/aktionen.h"

namespace tirno {
namespace {

// A risk is won by a draw strictly between these bounds, after the payout rate has pushed them
// apart by up to 25 each.
struct Fenster {
    int unten;
    int oben;
};

Fenster gewinnfenster(const Zustand& z) {
    if (z.risiko_vorgabe <= 300 && !z.sonderspiele_gehalten()) return {40, 55};  // at most 64 %
    // The bounds start out crossed, so below a payout rate of 22 no draw can win; at 22 the
    // widening is 6 and only a 50 does.
    if (z.sonderspielzahl() > 9) return {55, 45};                                // at most 39 %
    return {45, 50};                                                             // at most 54 %
}

}  // namespace

void rssClick_automatik(Automat& a) {
    if (a.button_risiko != 1) return;
    const int wurf = a.wuerfeln(100);
    // Rounds to the nearest whole number: a rate of 50 gives 13, and 100 gives 25.
    const double weite = std::floor(a.auszahlquote / 4.0 + 0.5);
    const Fenster fenster = gewinnfenster(a);
    const bool getroffen = wurf > fenster.unten - weite && wurf < fenster.oben + weite;
    a.risiko_gewonnen = getroffen ? gewonnen : verloren;
}

void anfragen_loeschen(Automat& a) {
    a.risiko_gewonnen = a.risiko_nehmen = a.risiko_teilen = 0;
    a.abstoppen = a.start_abstoppen = 0;
    a.counter = 0;
}

void risiko_anbieten(Automat& a) {
    a.button_risiko = a.button_stop = 1;
    a.button_teilen = 0;
    anfragen_loeschen(a);
}

void risiko_beenden(Automat& a) {
    a.button_risiko = a.button_stop = a.button_start = a.button_teilen = 0;
    a.start_blinken = 0;
}

void wagnis_beenden(Automat& a) {
    a.button_risiko = a.button_stop = a.button_teilen = 0;
    a.risiko_gewonnen = a.risiko_manuell = a.risiko_teilen = 0;
    a.abstoppen = a.start_abstoppen = 0;
    a.counter = 0;
}

Aktion abfrage(Ausgaenge ausgaenge) {
    return [ausgaenge](Automat& a) {
        if (a.risiko_gewonnen == gewonnen) a.springen(ausgaenge.gewonnen);
        if (a.risiko_gewonnen == verloren) a.springen(ausgaenge.verloren);
        if (a.risiko_nehmen == 1) a.springen(ausgaenge.nehmen);
        if (a.risiko_teilen == 1 && ausgaenge.teilen != 0) a.springen(ausgaenge.teilen);
        if (a.start_abstoppen == 1 && ausgaenge.start != 0) a.springen(ausgaenge.start);
    };
}

void durchlauf_zaehlen(Automat& a, int geduld) {
    if (++a.counter > geduld) a.risiko_nehmen = 1;
}

void automatisch_spielen(Automat& a, bool gedeckt) {
    durchlauf_zaehlen(a, 6);
    a.risk = a.counter > 1 && a.risiko_manuell == 0 && gedeckt;
    // On the seventh pass a draw can still fall beside the take request; the poll tests the take
    // after the result, so the win is taken all the same.
    if (a.risk == 1) rssClick_automatik(a);
}

// With `von` at 100, steps 100 to 103 show the target and poll, 105 shows the zero, 106 makes the
// pass, 106 to 108 poll, and 109 leads back to 100. Steps 104, 105 and 109 do not poll, so a
// request made there waits for the next step that does.
void wagnis_durchlauf(Phase& phase, int von, const Wagnis& wagnis) {
    phase.schritt(von, spielen(s_risiko_ultra_auf_50) + wagnis.ziel_zeigen);
    phase.dazu(von, von + 3, abfrage(wagnis.ausgaenge));
    phase.sprung(von + 4, phase[von + 5]);

    phase.schritt(von + 5, spielen(s_risiko_ultra_auf_50b) + wagnis.null_zeigen);
    phase.schritt(von + 6, wagnis.durchlauf);
    phase.dazu(von + 6, von + 8, abfrage(wagnis.ausgaenge));
    phase.sprung(von + 9, phase[von]);
}

}  // namespace tirno
