#include "ultra/ultra.h"

#include "core/aktionen.h"
#include "core/risiko.h"

namespace tirno {
namespace {

constexpr int wagnis_entschieden = 1975;

struct Verdopplung {
    int einsatz;
    int ziel;
    const Seite& seite;
    int erster_schritt;
};

// The prize alone chooses the side, whichever ladder led here.
constexpr Verdopplung verdopplungen[] = {
    {code_20_ultra, code_40_ultra, rechts, 1953},
    {code_25_ultra, code_50_ultra, links, 1964},
};

// Only the highest auto-risk level stakes ultra special games.
void wagen(Ablauf& ablauf, const Verdopplung& verdopplung) {
    Phase phase(ablauf, 1953, verdopplung.erster_schritt);
    const Seite& seite = verdopplung.seite;
    const Wagnis wagnis{
        .ziel_zeigen = muster(seite.null, seite.ultra_ziel),
        .null_zeigen = muster(seite.ultra_ziel, seite.null),
        .durchlauf =
            [&seite](Automat& a) { automatisch_spielen(a, a.*seite.risiko_automatik > 6); },
        .ausgaenge = {.gewonnen = wagnis_entschieden,
                      .verloren = seite.einstieg.verlust,
                      .nehmen = wagnis_entschieden},
    };

    phase.schritt(1953, risiko_anbieten);
    wagnis_durchlauf(phase, 1954, wagnis);
}

// Both ends of the award's show leave START as the only button that may be lit.
Aktion nur_start(int leuchtet) {
    return [leuchtet](Automat& a) {
        wagnis_beenden(a);
        a.risiko_nehmen = 0;
        a.button_start = leuchtet;
    };
}

// A code is the number of games times 100, plus 1. The special games already held turn ultra too.
void buchen(Automat& a) {
    const int spielzahl = a.risiko_vorgabe / cent_je_sonderspiel;
    a.sonderspiele += spielzahl;
    a.ultra_sonderspiele = 1;
}

}  // namespace

void ultra_risiko(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(einstieg::ultra_risiko, [](Automat& a) {
        a.springen(wagnis_entschieden);
        for (const Verdopplung& verdopplung : verdopplungen) {
            if (a.risiko_vorgabe == verdopplung.einsatz) a.springen(verdopplung.erster_schritt);
        }
    });
    for (const Verdopplung& verdopplung : verdopplungen) wagen(ablauf, verdopplung);

    phase.schritt(wagnis_entschieden, [](Automat& a) {
        wagnis_beenden(a);
        if (a.risiko_nehmen != 0) return;
        for (const Verdopplung& verdopplung : verdopplungen) {
            if (a.risiko_vorgabe == verdopplung.einsatz) a.risiko_vorgabe = verdopplung.ziel;
        }
    });
    phase.blinken(1976, 1982, ultra_wert_an(), aus(ultra_lampen));
}

// The machine's longest show, which START cuts short. The rungs turn blue only as it ends.
void ultra_sonderspiele_gewinn(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(einstieg::ultra_sonderspiele_gewinn,
                  spielen(s_win_50u_start) + nur_start(1) + buchen);
    phase.blinken(1986, 2297, muster(schau_lampen, schau_ungerade),
                  muster(schau_lampen, schau_gerade));
    phase.stoppbar(1986, 2297, 2298);
    phase.schritt(2298, allein_spielen(s_win_50u_stop) + nur_start(0) + aus(schau_lampen));
    phase.dazu(2298, [](Automat& a) {
        if (a.ultra()) a.leiter_faerben();
    });
    phase.blinken(2299, 2338, ultra_wert_an(), aus(ultra_lampen));
    phase.sprung(2339, einstieg::win_warten);
}

}  // namespace tirno
