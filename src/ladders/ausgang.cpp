// The ways in which a win leaves a ladder: lost, split, or taken as coins or as special games.

#include "core/aktionen.h"
#include "core/risiko.h"
#include "ladders/ladders.h"

namespace tirno {
namespace {

// Only the right ladder gives up its ultra bonus as it ends; the left one's waits for step 36.
Aktion leiter_verlassen(const Seite& seite) {
    return [&seite](Automat& a) {
        risiko_beenden(a);
        if (seite == rechts) a.bonus_u_rechts = 0;
    };
}

void sonderspiele_buchen(Zustand& z, double betrag) {
    z.sonderspiele += betrag / cent_je_sonderspiel;
}

// A split that was asked for on the lowest special-game rung has nothing to book.
void eine_stufe_tiefer(Automat& a, const Seite& seite) {
    a.risiko_gewonnen = a.risiko_nehmen = a.risiko_teilen = 0;
    a.risiko_stufe -= 1;
    a.counter = 0;
    const int stufe = seite.stufe_von(a.risiko_vorgabe);
    if (stufe > erste_sonderstufe && stufe <= letzte_risikostufe) {
        a.risiko_vorgabe = seite.wert(stufe - 1);
        sonderspiele_buchen(a, seite.wert(stufe) - a.risiko_vorgabe);
    }
    a.aus(seite.leiter_lampen() - seite.pfeil);
}

}  // namespace

// A lost risk, on the ladder or in the gamble for ultra special games on its side.
void verlust(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 315, seite.einstieg.verlust);

    phase.schritt(315, allein_spielen(s_snd_verloren) + leiter_verlassen(seite) +
                           muster(seite.leiter_lampen(), seite.null));
    phase.blinken(316, 324, aus(seite.null), an(seite.null));
    phase.dazu(324, springen(einstieg::hauptschleife));
}

// The split: one rung down, the difference booked as special games.
void teilen(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 325, seite.einstieg.teilen);

    phase.schritt(325, spielen(s_aussp_START_stop));
    phase.dazu(325, [&seite](Automat& a) { eine_stufe_tiefer(a, seite); });
    wert_blinken(phase, 326, 332, seite, seite.stufen(erste_sonderstufe, letzte_risikostufe));
    phase.sprung(333, seite.einstieg.neu_einstufen);
}

// The take. A waiting second part is paid at once, and a win below 2.00 coin by coin.
void gewinn_nehmen(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 335, seite.einstieg.gewinn_nehmen);

    phase.schritt(335, spielen(s_snd_nehmen) + leiter_verlassen(seite) +
                           aus(schau_lampen | seite.null | seite.pfeil));
    wert_blinken(phase, 336, 348, seite, seite.stufen.alle());
    phase.schritt(350, [&seite, naechste_muenze = phase[349]](Automat& a) {
        a.muenzspeicher += a.risiko_vorgabe2;
        a.risiko_vorgabe2 = 0;
        if (a.risiko_vorgabe >= zwei_euro) {
            a.springen(seite.einstieg.sonderspiele_gutschrift);
        } else if (a.risiko_vorgabe > 0) {
            a.muenzspeicher += muenze;
            a.risiko_vorgabe -= muenze;
            a.spielen(s_snd_coins);
            a.springen(naechste_muenze);
        }
    });
    phase.sprung(351, einstieg::hauptschleife);
}

// A take of 2.00 or more pays special games. The left side runs on into the waiting display.
void sonderspiele_gutschrift(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 352, seite.einstieg.sonderspiele_gutschrift);

    phase.schritt(352, spielen(s_win_sonderspiele_2s) + aus(seite.sonderstufen()));
    phase.dazu(352, [](Automat& a) { sonderspiele_buchen(a, a.risiko_vorgabe); });
    wert_blinken(phase, 353, 412, seite, seite.sonderstufen());
    if (seite == rechts) phase.sprung(414, einstieg::win_warten);
}

}  // namespace tirno
