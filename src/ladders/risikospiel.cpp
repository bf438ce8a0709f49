// The risk game. A win waits on its rung, with the rung above and the zero lamp lighting in turn,
// five ticks each, until the player or the machine risks, takes, splits or starts the START draw.

#include <algorithm>

#include "core/aktionen.h"
#include "core/risiko.h"
#include "ladders/ladders.h"

namespace tirno {
namespace {

struct Zweiklang {
    Sound ziel;
    Sound null;
};

constexpr Zweiklang klaenge[letzte_risikostufe] = {
    {s_risiko_20, s_risiko_20b},     {s_risiko_40, s_risiko_40b},
    {s_risiko_90, s_risiko_90b},     {s_risiko_190, s_risiko_190b},
    {s_risiko_300, s_risiko_300b},   {s_risiko_600, s_risiko_600b},
    {s_risiko_1200, s_risiko_1200b}, {s_risiko_2500, s_risiko_2500b},
    {s_risiko_5000, s_risiko_5000b},
};

constexpr int stufe_der_spitze = 10;  // what `risiko_stufe` holds at the top

constexpr bool riskierbar(int stufe) {
    return stufe >= 1 && stufe <= letzte_risikostufe;
}

// Each rung has five steps of its own for the first half of its cycle.
constexpr int erster_schritt_der(int stufe) {
    return 248 + 5 * stufe;
}

// In ultra special games a middle symbol's bonus lets the last coin rung skip the rung above.
bool ueberspringt(const Zustand& z, const Seite& seite, int stufe) {
    return stufe == letzte_muenzstufe && z.ultra() && z.*seite.bonus_u == 1;
}

// What a risk won on a rung gives.
int ziel_der(const Zustand& z, const Seite& seite, int stufe) {
    if (stufe == letzte_risikostufe) return code_spitze;
    return seite.wert(stufe + (ueberspringt(z, seite, stufe) ? 2 : 1));
}

// Ultra special games cannot be won again by a risk: their ladder ends at its ninth rung.
bool ultra_ende(const Zustand& z, const Seite& seite) {
    return z.ultra() && z.risiko_vorgabe == seite.wert(letzte_risikostufe);
}

// Sends the win in play to its rung, or off the ladder.
Aktion einstufen(const Phase& phase, const Seite& seite) {
    return [phase, &seite](Automat& a) {
        const int stufe = seite.stufe_von(a.risiko_vorgabe);
        if (ultra_ende(a, seite)) {
            a.springen(seite.einstieg.gewinn_nehmen);
        } else if (riskierbar(stufe)) {
            a.risiko_stufe = stufe;
            a.button_teilen = stufe > erste_sonderstufe;
            a.springen(phase[erster_schritt_der(stufe)]);
        } else if (stufe == hunderter_stufe) {
            a.risiko_stufe = letzte_risikostufe;
            a.button_teilen = 0;
            a.springen(seite.einstieg.gewinn_nehmen);
        } else if (a.risiko_vorgabe == code_spitze) {
            a.risiko_stufe = stufe_der_spitze;
            a.button_teilen = 0;
            a.springen(einstieg::ausspielung_ultra);
        }
    };
}

void ziel_zeigen(Automat& a, const Seite& seite, int stufe) {
    a.spielen(klaenge[stufe - 1].ziel);
    a.muster(seite.null, seite.lampen_von(ziel_der(a, seite, stufe)));
    if (ueberspringt(a, seite, stufe)) a.an(seite.pfeil);
}

void null_zeigen(Automat& a, const Seite& seite) {
    if (riskierbar(a.risiko_stufe)) a.spielen(klaenge[a.risiko_stufe - 1].null);
    const int stufe = seite.stufe_von(a.risiko_vorgabe);
    a.muster(seite.pfeil, ueberspringt(a, seite, stufe) ? seite.pfeil : Lampen{});
    if (riskierbar(stufe)) a.muster(seite.lampen_von(ziel_der(a, seite, stufe)), seite.null);
}

// Auto-risk level 1 covers the four coin rungs, and each level above it one rung more.
bool automatik_deckt(const Zustand& z, const Seite& seite) {
    const int stufe = seite.stufe_von(z.risiko_vorgabe);
    return riskierbar(stufe) && z.*seite.risiko_automatik >= std::max(1, stufe - 3);
}

// The lamps that a won risk can reach at an auto-risk level.
Lampen automatik_lampen(const Seite& seite, double automatik_stufe) {
    Lampen lampen;
    for (int stufe = 1; stufe <= letzte_risikostufe; ++stufe) {
        if (automatik_stufe >= std::max(1, stufe - 4)) lampen = lampen | seite.stufen(stufe);
    }
    if (automatik_stufe >= 6) lampen = lampen | seite.ultra_einsatz;
    if (automatik_stufe >= 7) lampen = lampen | seite.ultra_ziel;
    return lampen;
}

}  // namespace

void risikospiel(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 252, seite.einstieg.risikospiel);
    const Einstiege& zu = seite.einstieg;
    const Ausgaenge ohne_teilen{zu.aufstieg, zu.verlust, zu.gewinn_nehmen};
    const Ausgaenge ohne_start{zu.aufstieg, zu.verlust, zu.gewinn_nehmen, zu.teilen};
    const Ausgaenge alle{zu.aufstieg, zu.verlust, zu.gewinn_nehmen, zu.teilen,
                         zu.ausspielung_start};

    phase.schritt(252, [](Automat& a) {
        risiko_anbieten(a);
        a.risiko_stufe = 1;
        a.risiko_manuell = 0;
        a.start_blinken = 1;
    });
    phase.dazu(252, einstufen(phase, seite));

    for (int stufe = 1; stufe <= letzte_risikostufe; ++stufe) {
        const int von = erster_schritt_der(stufe);
        phase.schritt(von, [&seite, stufe](Automat& a) { ziel_zeigen(a, seite, stufe); });
        phase.dazu(von, von + 3, abfrage(stufe == erste_sonderstufe ? ohne_teilen : ohne_start));
        phase.sprung(von + 4, phase[298]);
    }

    phase.schritt(298, [&seite](Automat& a) { null_zeigen(a, seite); });
    phase.schritt(299, [&seite](Automat& a) { automatisch_spielen(a, automatik_deckt(a, seite)); });
    phase.dazu(298, 301, abfrage(alle));
    phase.schritt(302, einstufen(phase, seite));
}

// A won risk. The buttons stay lit, and a tap from step 304 on counts for the new rung.
void aufstieg(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 303, seite.einstieg.aufstieg);

    phase.schritt(303, [&seite](Automat& a) {
        a.button_teilen = 0;
        anfragen_loeschen(a);
        const int stufe = seite.stufe_von(a.risiko_vorgabe);
        if (riskierbar(stufe)) a.risiko_vorgabe = ziel_der(a, seite, stufe);
        if (ueberspringt(a, seite, stufe)) a.*seite.bonus_u = 0;
        a.aus(seite.leiter_lampen());
    });
    phase.schritt(304, wert_an(seite, seite.leiter_lampen()));
    phase.schritt(305, [&seite](Automat& a) {
        if (ultra_ende(a, seite)) a.springen(seite.einstieg.gewinn_nehmen);
    });
    phase.sprung(306, seite.einstieg.neu_einstufen);
}

// While the machine stands idle, each ladder blinks as far up as its auto-risk would climb.
Anzeigeklasse risiko_automatik_19() {
    const auto blinken = [](Automat& a, int position) {
        if (a.start_game != 0 || a.start_automatik != 0) return;
        for (const Seite* seite : seiten) {
            if (position == 2) a.an(automatik_lampen(*seite, a.*seite->risiko_automatik));
            if (position == 4) a.aus(automatik_lampen(*seite, 7));
        }
    };
    return {6, blinken};
}

}  // namespace tirno
