// A jackpot display gains a point in every game that has its symbol anywhere on the win line, and
// an orange draw may cash its points as top risks.

#include <algorithm>
#include <utility>

#include "core/aktionen.h"
#include "top_risks/top_risks.h"

namespace tirno {
namespace {

bool auf_der_linie(const Zustand& z, std::string_view symbol) {
    return z.w1 == symbol || z.w2 == symbol || z.w3 == symbol || z.w4 == symbol || z.w5 == symbol;
}

// The trigger lamps of the displays that have earned a point and have room for it.
Lampen faellige(const Zustand& z) {
    Lampen lampen;
    for (const Seite* seite : seiten) {
        if (z.*seite->display_jp < display_jp_ende && auf_der_linie(z, seite->punkt_symbol)) {
            lampen = lampen | seite->ausloesung;
        }
    }
    return lampen;
}

void punkte_buchen(Automat& a) {
    for (const Seite* seite : seiten) {
        if (!auf_der_linie(a, seite->punkt_symbol)) continue;
        int& punkte = a.*seite->display_jp;
        punkte = std::min(punkte, display_jp_ende - 1) + 1;
    }
}

// The display counts up from 0, with a jingle and a series of blinks for each top risk.
void top_risks_schau(Phase& phase, const Aktion& buchen) {
    constexpr int serien[] = {2624, 2650, 2675};
    for (int zahl = 0; zahl < meiste_top_risks; ++zahl) {
        const int von = serien[zahl];
        phase.blinken(von, von + 21, zeigen(top_risiko, zahl), zeigen(top_risiko, zahl + 1));
        phase.dazu(von, spielen(s_win_top_risks_kurz));
    }
    phase.dazu(2624, buchen);
    phase.sprung(2699, einstieg::hauptschleife);
}

}  // namespace

void display_jp_punkt_pruefung(Ablauf& ablauf) {
    Phase(ablauf).schritt(einstieg::display_jp_punkt_pruefung, [](Automat& a) {
        a.sprung = faellige(a) != Lampen{};
        if (a.sprung == 1) a.springen(einstieg::bonus_punkt);
    });
}

void bonus_punkt(Ablauf& ablauf) {
    Phase phase(ablauf);
    const Aktion faellige_an = [](Automat& a) { a.an(faellige(a)); };
    const Aktion faellige_aus = [](Automat& a) { a.aus(faellige(a)); };

    phase.blinken(einstieg::bonus_punkt, 3044, faellige_an, faellige_aus);
    phase.dazu(einstieg::bonus_punkt, spielen(s_bonus_1punkt));
    phase.schritt(3045, punkte_buchen);
    phase.sprung(3046, einstieg::gewinn_auswertung);
}

void top_risks_gewinn_drei(Ablauf& ablauf) {
    Phase phase(ablauf, 2624, einstieg::top_risks_gewinn_drei);

    top_risks_schau(phase, [](Automat& a) { a.top_risks = meiste_top_risks; });
}

// One top risk for each of 777, 888 and 999 that the display has reached. The show is that of the
// three top risks, and ends as soon as it has counted far enough.
void top_risks_gewinn(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 2624, seite.einstieg.top_risks_gewinn);
    const auto fertig_bei = [ende = phase[2699]](int zahl) {
        return [ende, zahl](Automat& a) {
            if (a.top_risks == zahl) a.springen(ende);
        };
    };

    top_risks_schau(phase, [&seite](Automat& a) {
        a.aus(seite.ausloesung);
        const int punkte = std::exchange(a.*seite.display_jp, display_jp_anfang);
        const int neue = (punkte >= 777) + (punkte >= 888) + (punkte >= 999);
        a.top_risks = std::min(a.top_risks, meiste_top_risks - neue) + neue;
    });
    phase.schritt(2649, fertig_bei(1));
    phase.schritt(2674, fertig_bei(2));
}

}  // namespace tirno
