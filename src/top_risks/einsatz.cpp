// While a top risk is held, a win outside special games is staked against 50 ultra special games
// instead of climbing its ladder. Only a won gamble uses the top risk up.

#include <algorithm>
#include <vector>

#include "core/aktionen.h"
#include "core/risiko.h"
#include "top_risks/top_risks.h"

namespace tirno {
namespace {

// From the foot of a ladder along the row of ultra lamps to the 50, which lies nearer the left.
std::vector<Lampen> weg_zur_50(const Seite& seite) {
    std::vector<Lampen> weg;
    for (int stufe = 1; stufe <= letzte_risikostufe; ++stufe) weg.push_back(seite.stufen(stufe));
    weg.push_back(seite.ultra_einsatz);
    weg.push_back(seite.ultra_ziel);
    if (seite.ultra_ziel != r_50u) weg.push_back(r_50u);
    return weg;
}

Aktion top_risks_zeigen(int weniger = 0) {
    return [weniger](Automat& a) { a.zeigen(top_risiko, a.top_risks - weniger); };
}

void gewinnen(Automat& a) {
    wagnis_beenden(a);
    a.risiko_vorgabe = code_50_ultra;
    a.top_risks = std::max(a.top_risks, 1) - 1;
}

void verlieren(Automat& a) {
    risiko_beenden(a);
    a.bonus_u_rechts = 0;
    a.aus(leiter_lampen | r_25u | r_50u);
}

void zum_nehmen(Automat& a) {
    for (const Seite* seite : seiten) {
        const int stufe = seite->stufe_von(a.risiko_vorgabe);
        if (stufe >= 1 && stufe <= erste_sonderstufe) a.springen(seite->einstieg.gewinn_nehmen);
    }
}

}  // namespace

// The way to the 50 fills with light, drains from below, and leaves the 50 blinking. The left
// preview runs on into the gamble; the right one is two steps longer, and a third jumps there.
void top_risiko_vorschau(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf);
    const std::vector<Lampen> weg = weg_zur_50(seite);
    const auto strecke = [&weg](int von, int vor) {
        Lampen lampen;
        for (int i = von; i < vor; ++i) lampen = lampen | weg[i];
        return lampen;
    };
    const int laenge = static_cast<int>(weg.size());
    const Lampen alle = strecke(0, laenge);

    const int anfang = seite.einstieg.top_risiko_vorschau;  // 2858 or 2933
    const int voll = anfang + laenge;                       // 2869 or 2945
    const int leer = voll + laenge - 1;                     // 2879 or 2956

    phase.schritt(anfang, spielen(s_bonus_sprung) + aus(leiter_lampen | alle));
    phase.dazu(anfang, [](Automat& a) { a.tmp = a.risiko_vorgabe; });
    phase.folge(anfang + 1, voll, [&](int i) { return muster(alle, strecke(0, 1 + i)); });
    phase.folge(voll + 1, leer, [&](int i) { return muster(alle, strecke(1 + i, laenge)); });
    phase.blinken(leer + 1, leer + 6, aus(r_50u), an(r_50u));
    if (seite == rechts) phase.sprung(leer + 7, einstieg::top_risiko_einsatz);
}

// There is no auto-risk here: left alone, the machine takes the win at the thirteenth pass.
void top_risiko_einsatz(Ablauf& ablauf) {
    Phase phase(ablauf);
    const Wagnis wagnis{
        .ziel_zeigen = muster(null_lampen, r_50u) + top_risks_zeigen(),
        .null_zeigen = muster(r_50u, null_lampen) + top_risks_zeigen(1),
        .durchlauf = [](Automat& a) { durchlauf_zaehlen(a, 12); },
        .ausgaenge = {.gewonnen = 2897, .verloren = 2907, .nehmen = 2925},
    };

    phase.schritt(einstieg::top_risiko_einsatz, [](Automat& a) {
        risiko_anbieten(a);
        a.risiko_vorgabe2 = 0;
    });
    wagnis_durchlauf(phase, 2887, wagnis);

    phase.schritt(2897, gewinnen + top_risks_zeigen());
    phase.blinken(2898, 2904, an(r_50u), aus(ultra_lampen));
    phase.sprung(2906, einstieg::ultra_sonderspiele_gewinn);

    phase.schritt(2907, allein_spielen(s_snd_verloren) + verlieren + top_risks_zeigen());
    phase.blinken(2908, 2921, aus(null_lampen), an(null_lampen));
    phase.sprung(2922, einstieg::hauptschleife);

    phase.schritt(2925, top_risks_zeigen());
    phase.dazu(2925, [](Automat& a) { a.risiko_vorgabe = static_cast<int>(a.tmp); });
    phase.schritt(2926, zum_nehmen);
    phase.sprung(2927, einstieg::hauptschleife);  // never reached: every base win has a ladder
}

}  // namespace tirno
