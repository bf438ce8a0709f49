// The big draw, for the middle jackpot and for five crowns below a side jackpot's top level: a high
// rung of either ladder, ultra special games, or three top risks.

#include <algorithm>
#include <iterator>

#include "core/aktionen.h"
#include "draws/draws.h"

namespace tirno {
namespace {

// The left ladder's 100 rung is drawn under a code of its own, since the right one's has its value.
constexpr int code_100_links = 10001;
constexpr int zufall_fuer_top_risks = 55;

struct Preis {
    int code;
    Lampen lampe;
    int weiter;
};

// In the order of the draw's thresholds, which is also the order of the lamp run.
constexpr Preis preise[] = {
    {1000, lampe("r_10s"), einstieg::risikospiel_rechts},
    {1200, lampe("r_12s"), einstieg::risikospiel_links},
    {2000, lampe("r_20s"), einstieg::risikospiel_rechts},
    {2500, lampe("r_25s"), einstieg::risikospiel_links},
    {4000, lampe("r_40s"), einstieg::risikospiel_rechts},
    {5000, lampe("r_50s"), einstieg::risikospiel_links},
    {10000, lampe("r_100sr"), einstieg::risikospiel_rechts},
    {code_100_links, lampe("r_100sl"), einstieg::risikospiel_links},
    {code_20_ultra, r_20u, einstieg::ultra_risiko},
    {code_25_ultra, r_25u, einstieg::ultra_risiko},
    {code_40_ultra, r_40u, einstieg::ultra_risiko},
    {code_50_ultra, r_50u, einstieg::ultra_risiko},
};
constexpr int preiszahl = std::size(preise);
constexpr int letzter_leiterpreis = 7;

// The thirteenth prize shows on the top-risk display instead of a lamp.
constexpr Preis drei_top_risks{code_top_risks, {}, einstieg::top_risks_gewinn_drei};

constexpr Lampen preislampen = links.stufen(7, 10) | rechts.stufen(7, 10) | ultra_lampen;

const Preis& preis_von(int code) {
    const Preis* preis = std::find_if(std::begin(preise), std::end(preise),
                                      [code](const Preis& p) { return p.code == code; });
    return preis != std::end(preise) ? *preis : drei_top_risks;
}

// In ultra special games only the ladders' rungs can be won.
void ziehen(Automat& a) {
    const int platz = a.ausspielen({25, 50, 65, 80, 86, 88, 90, 92, 94, 96, 98});
    if (a.ultra_sonderspiele != 0) {
        a.risiko_vorgabe = preise[std::min(platz, letzter_leiterpreis)].code;
    } else if (a.zufall == zufall_fuer_top_risks && a.top_risks == 0) {
        a.risiko_vorgabe = code_top_risks;
    } else {
        a.risiko_vorgabe = preise[platz].code;
    }
}

void preis_an(Automat& a) {
    a.an(preis_von(a.risiko_vorgabe).lampe);
    if (a.risiko_vorgabe == code_top_risks) a.zeigen(top_risiko, meiste_top_risks);
}

Aktion preise_aus() {
    return aus(preislampen) + zeigen(top_risiko, 0);
}

}  // namespace

// All prizes flash together until START is tapped.
void gross_vorschau(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(einstieg::gross_vorschau, [](Automat& a) {
        a.abstoppen = 0;
        a.button_start = 1;
    });
    phase.blinken(1529, 1638, an(preislampen) + zeigen(top_risiko, meiste_top_risks), preise_aus());
    for (const int nummer : {1528, 1556, 1584, 1612}) phase.dazu(nummer, spielen(s_bonus_sprung));
    phase.stoppbar(1529, 1638, einstieg::ausspielung_gross);
    phase.schritt(1639, an(preislampen) + zeigen(top_risiko, 0));
}

void ausspielung_gross(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(einstieg::ausspielung_gross, [](Automat& a) {
        a.allein_spielen(s_aussp_gross_start);
        lauf_freigeben(a);
        a.button_start = 0;
    });
    phase.folge(1641, 1703, [](int i) {
        const int platz = i % preiszahl;
        const Aktion licht = muster(preislampen, preise[platz].lampe);
        return platz > 1 ? licht : licht + zeigen(top_risiko, platz == 0 ? meiste_top_risks : 0);
    });
    phase.stoppbar(1641, 1702, 1704);

    phase.schritt(1704, lauf_beenden(s_aussp_gross_stop) + ziehen + preise_aus());
    phase.blinken(1705, 1727, preis_an, preise_aus());
    phase.schritt(1728, zeigen(top_risiko, 0));

    // Every big draw empties the middle jackpot, also one that a side jackpot's crowns have won.
    phase.schritt(1729, [](Automat& a) {
        a.jackpot_M = 1;
        a.springen(preis_von(a.risiko_vorgabe).weiter);
        if (a.risiko_vorgabe == code_100_links) a.risiko_vorgabe = links.wert(hunderter_stufe);
    });
}

}  // namespace tirno
