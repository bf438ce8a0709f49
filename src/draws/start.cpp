// The START draw: on rungs 6 to 8 the player may trade the win for one drawn from rungs 5 to 9,
// or rarely the top. It is told in the left side's steps; the right one's lie 350 later.

#include <algorithm>
#include <array>

#include "core/aktionen.h"
#include "core/risiko.h"
#include "draws/draws.h"

namespace tirno {
namespace {

constexpr int zufall_fuer_die_spitze = 66;

constexpr Lampen preise(const Seite& seite) {
    return seite.stufen(erste_sonderstufe, letzte_risikostufe) | ultra_lampen;
}

// From rungs 7 and 8 the draw falls one rung at most.
int boden(const Zustand& z, const Seite& seite) {
    const int stufe = seite.stufe_von(z.risiko_vorgabe);
    return stufe == 7 || stufe == 8 ? stufe - 1 : erste_sonderstufe;
}

// Lights the rungs up to `oberste` and some ultra lamps, but only those that the draw can give.
Aktion preise_zeigen(const Seite& seite, int oberste, Lampen spitze = {}) {
    return [&seite, oberste, spitze](Automat& a) {
        const Lampen stufen = seite.stufen(boden(a, seite), oberste);
        a.muster(preise(seite), a.ultra() ? stufen : stufen | spitze);
    };
}

void start_vorschau(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 571, seite.einstieg.start_vorschau);
    // The ultra lamps fill from the draw's own end of their row.
    std::array reihe{r_25u, r_50u, r_40u, r_20u};
    if (seite == rechts) std::reverse(reihe.begin(), reihe.end());
    Lampen spitze;

    phase.folge(571, 575, [&](int i) { return preise_zeigen(seite, erste_sonderstufe + i); });
    phase.folge(576, 579, [&](int i) {
        spitze = spitze | reihe[i];
        return preise_zeigen(seite, letzte_risikostufe, spitze);
    });
    phase.blinken(580, 598, aus(preise(seite)),
                  preise_zeigen(seite, letzte_risikostufe, ultra_lampen));
}

void start_lauflicht(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 600, seite.einstieg.start_lauflicht);

    phase.schritt(600, lauf_beginnen(s_aussp_START_start));
    phase.folge(601, 645, [&](int i) {
        return i % 6 < 5 ? preise_zeigen(seite, erste_sonderstufe + i % 6)
                         : preise_zeigen(seite, letzte_risikostufe, ultra_lampen);
    });
    phase.stoppbar(601, 644, 646);
}

void ziehen(Automat& a, const Seite& seite) {
    a.abstoppen = 0;
    const int stufe = erste_sonderstufe + a.ausspielen({70, 80, 95, 98});
    const bool spitze = a.zufall == zufall_fuer_die_spitze && a.ultra_sonderspiele == 0;
    a.risiko_vorgabe = spitze ? code_spitze : seite.wert(std::max(stufe, boden(a, seite)));
    a.tmp = a.risiko_vorgabe;
}

}  // namespace

void ausspielung_start(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 570, seite.einstieg.ausspielung_start);

    phase.schritt(570, [](Automat& a) {
        a.spielen(s_bonus_sprung);
        risiko_beenden(a);
        a.start_abstoppen = 0;
        a.risiko_manuell = 1;
        a.counter = 0;
    });
    start_vorschau(ablauf, seite);
    start_lauflicht(ablauf, seite);
    phase.schritt(646, lauf_beenden(s_aussp_START_stop));
    phase.dazu(646, [&seite](Automat& a) { ziehen(a, seite); });
    wert_blinken(phase, 647, 659, seite, preise(seite));

    // The tap that stopped the run also asked for a take or drew a risk; neither counts.
    phase.schritt(660, [&seite](Automat& a) {
        lauf_freigeben(a);
        a.start_blinken = 1;
        a.risiko_gewonnen = a.risiko_nehmen = a.risiko_teilen = 0;
        a.springen(seite.einstieg.neu_einstufen);
    });
}

// Offers the draw: blinks the lamp beside a START rung and enables the button, and disables it
// again on the rungs just below and above.
Anzeigeklasse START_blinken() {
    const auto anbieten = [](Automat& a, int position) {
        if (position == 1) a.aus(links.start_lampen.alle() | rechts.start_lampen.alle());
        if (position != 2 || a.start_blinken != 1) return;
        for (const Seite* seite : seiten) {
            const int stufe = seite->stufe_von(a.risiko_vorgabe);
            if (stufe < erste_sonderstufe || stufe > letzte_risikostufe) continue;
            a.an(seite->start_lampen(stufe));
            a.button_start = seite->start_lampen(stufe) != Lampen{};
        }
    };
    return {5, anbieten};
}

}  // namespace tirno
