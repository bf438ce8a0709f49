// The reels stop: left, right, middle. The left one may be restarted once, and in ultra special
// games the middle one gets a second spin when the first has won nothing.

#include <utility>

#include "core/aktionen.h"
#include "reels/reels.h"

namespace tirno {
namespace {

constexpr int mitte_dreht_nach = 70;
constexpr int stop_rechts = 80;
constexpr int stop_mitte = 92;

// The bounce: how far below its rest a reel stands at its stop and at the four steps after it.
constexpr int federweg[] = {2, -2, 1, -1, 0};

Aktion federn(Walze& walze, int takt) {
    return [&walze, takt](Automat& a) { walze.federn(a, federweg[takt]); };
}

Aktion anhalten(Walze& walze) {
    return Aktion([&walze](Automat& a) { walze.anhalten(a); }) + federn(walze, 0) +
           spielen(s_walzen_stop);
}

// The middle reel's second spin passes the side reels' steps again, and must leave them alone.
Aktion ausser_beim_nachdrehen(Aktion aktion) {
    return [aktion = std::move(aktion)](Automat& a) {
        if (a.neustart_walze_mitte == 0) aktion(a);
    };
}

void links_neu_starten(Automat& a, Walze& walze) {
    a.neustart_anzahl = 1;
    a.button_start = 0;
    walze.drehen();
    a.springen(einstieg::spielstart_nach_neustart);
}

// Mode 1 never restarts, mode 2 holds out for two crowns, and mode 3 for one.
bool neustart_faellig(const Zustand& z) {
    const int kronen = (z.w1 == krone) + (z.w2 == krone);
    return (z.startautomatik == 2 && kronen < 2) || (z.startautomatik == 3 && kronen < 1);
}

void linke_reihen_lesen(Zustand& z, const Walze& walze) {
    z.w1 = walze.symbol(z, 1);
    z.w2 = walze.symbol(z, 2);
}

void gewinnlinie_lesen(Zustand& z, const Walzen& walzen) {
    linke_reihen_lesen(z, walzen.links);
    z.w3 = walzen.rechts.symbol(z, 1);
    z.w4 = walzen.rechts.symbol(z, 2);
    z.w5 = walzen.mitte.symbol(z, 1);
    z.feld = feld_mitte(z.zufall_2a);
}

// In special games every gold field wins, and the other fields all hold plain values.
bool mitte_gewinnt(const Zustand& z) {
    return z.feld == "gold" || ((z.w1 == z.w5 || z.w2 == z.w5) && (z.w3 == z.w5 || z.w4 == z.w5));
}

void linke_walze(Phase& phase, Walze& walze) {
    const Aktion neustart_anbieten = [](Automat& a) {
        a.button_start = a.neustart_anzahl == 0;
        a.button_stop = a.neustart_anzahl != 0;
    };
    const Aktion stop_anbieten = [](Automat& a) {
        a.button_stop = 1;
        a.stop_taste = 0;
    };
    const Aktion tasten_abfragen = [&walze](Automat& a) {
        if (a.neustart == 1 && a.neustart_anzahl == 0) {
            links_neu_starten(a, walze);
        } else if (a.stop_taste == 1) {
            a.springen(stop_rechts);
        }
    };

    phase.schritt(einstieg::walzen_stop_ablauf, ausser_beim_nachdrehen(anhalten(walze)));
    phase.schritt(61, ausser_beim_nachdrehen(federn(walze, 1) + neustart_anbieten));
    phase.schritt(62, ausser_beim_nachdrehen(federn(walze, 2)));
    phase.schritt(63, ausser_beim_nachdrehen(federn(walze, 3)));
    phase.schritt(64, ausser_beim_nachdrehen(federn(walze, 4) + stop_anbieten));
    phase.schritte(65, 78, ausser_beim_nachdrehen(tasten_abfragen));
    phase.dazu(78, [](Automat& a) { a.button_start = 0; });
    phase.schritt(79, [&walze](Automat& a) {
        linke_reihen_lesen(a, walze);
        a.sprung = a.neustart_walze_mitte == 0 && neustart_faellig(a);
        if (a.sprung == 1 && a.neustart_anzahl == 0) links_neu_starten(a, walze);
    });
}

void rechte_walze(Phase& phase, Walze& walze) {
    const Aktion stop_erneut_anbieten = [](Automat& a) {
        a.button_start = 0;
        a.button_stop = 1;
        a.stop_taste = 0;
    };

    phase.schritt(stop_rechts, ausser_beim_nachdrehen(stop_erneut_anbieten + anhalten(walze)));
    phase.folge(81, 84, [&](int i) { return ausser_beim_nachdrehen(federn(walze, i + 1)); });
    phase.schritte(85, 90, [](Automat& a) {
        if (a.stop_taste == 1) a.springen(stop_mitte);
    });
}

void mittlere_walze(Phase& phase, Walzen& walzen) {
    phase.schritt(stop_mitte, anhalten(walzen.mitte));
    phase.dazu(stop_mitte, [](Automat& a) { a.button_stop = 0; });
    phase.folge(93, 96, [&](int i) { return federn(walzen.mitte, i + 1); });
    phase.dazu(96, [&walzen](Automat& a) {
        gewinnlinie_lesen(a, walzen);
        a.sprung = mitte_gewinnt(a);
        if (a.sprung == 1 || !a.ultra() || a.neustart_walze_mitte != 0) return;
        walzen.mitte.drehen();
        a.neustart_walze_mitte = 1;
        a.spielen(s_walzen_neustart_sonder);
        a.springen(mitte_dreht_nach);
    });
    phase.schritt(97, [&walzen](Automat& a) {
        gewinnlinie_lesen(a, walzen);
        a.sonderspiele_blinken = 0;
        a.aus(leiter_lampen);
    });
}

}  // namespace

void walzen_stop_ablauf(Ablauf& ablauf, Walzen& walzen) {
    Phase phase(ablauf);

    linke_walze(phase, walzen.links);
    rechte_walze(phase, walzen.rechts);
    mittlere_walze(phase, walzen);
}

}  // namespace tirno
