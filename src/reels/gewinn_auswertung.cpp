// The rules of winning, all in step 99, and the lamp chase of a game that has won nothing. Three
// tests run in turn, each overruling the one before: the middle symbol alone, the lines, the
// crowns.

#include <string_view>

#include "core/aktionen.h"
#include "core/jackpot.h"
#include "reels/reels.h"

namespace tirno {
namespace {

using namespace std::string_view_literals;

struct Gewinnsymbol {
    std::string_view symbol;
    int wert;
    Gewinnklasse klasse;
    const Seite& seite;
};

// These win on the middle reel by themselves.
constexpr Gewinnsymbol mittelsymbole[] = {
    {krone, 20, klasse_20, links},
    {"1010", 20, klasse_20, links},
    {"1010bonus", 20, klasse_bonusleiste_links, links},
    {"10g", 10, klasse_10, rechts},
    {"fr", 10, klasse_10, rechts},
    {"10bonus", 10, klasse_bonusleiste_rechts, rechts},
};

// These win on all three reels, and a crown in the middle stands in for any of them.
constexpr Gewinnsymbol linien[] = {
    {"10", 10, klasse_10, rechts},      {"20", 20, klasse_20, links},
    {"30", 30, klasse_linie, rechts},   {"40", 40, klasse_linie, links},
    {"70", 70, klasse_linie, rechts},   {"90", 90, klasse_linie, links},
    {"160", 160, klasse_linie, rechts}, {"190", 190, klasse_linie, links},
};

void gewinnen(Zustand& z, int vorgabe, Gewinnklasse klasse, std::string_view blinken) {
    z.risiko_vorgabe = vorgabe;
    z.risikoleiter = klasse;
    z.blinken = blinken;
}

const Gewinnsymbol* mitte_werten(Zustand& z) {
    for (const Gewinnsymbol& mitte : mittelsymbole) {
        if (z.w5 != mitte.symbol) continue;
        gewinnen(z, mitte.wert, mitte.klasse, "1");
        if (z.ultra()) z.*mitte.seite.bonus_u = 1;
        return &mitte;
    }
    return nullptr;
}

// Of several lines the highest counts, and even the lowest beats the crown's own 20.
const Gewinnsymbol* linien_werten(Zustand& z) {
    const Gewinnsymbol* hoechste = nullptr;
    for (const Gewinnsymbol& linie : linien) {
        const std::string_view s = linie.symbol;
        if ((z.w5 == s || z.w5 == krone) && (z.w1 == s || z.w2 == s) && (z.w3 == s || z.w4 == s)) {
            gewinnen(z, linie.wert, linie.klasse, s);
            hoechste = &linie;
        }
    }
    return hoechste;
}

// A crown win needs a crown on each side reel, and a crown or "fr" in the middle.
bool kronen_werten(Automat& a) {
    const int linke = (a.w1 == krone) + (a.w2 == krone);
    const int rechte = (a.w3 == krone) + (a.w4 == krone);
    const bool fr = a.w5 == "fr"sv;
    const bool mitte = fr || a.w5 == krone;
    a.kronen = linke + rechte + mitte;
    if (linke == 0 || rechte == 0 || !mitte) return false;

    if (a.kronen == 5) {
        gewinnen(a, code_top_risks, fr ? klasse_fr_vier_kronen : klasse_fuenf_kronen, "7");
        a.springen(fr ? einstieg::kronen_gewinn_links : einstieg::kronen_gewinn_rechts);
    } else if (fr) {
        gewinnen(a, code_spitze, a.kronen == 3 ? klasse_fr_zwei_kronen : klasse_fr_drei_kronen,
                 krone);
        a.springen(einstieg::kronen_gewinn_leiter);
    } else {
        gewinnen(a, code_spitze, a.kronen == 3 ? klasse_drei_kronen : klasse_vier_kronen, krone);
        a.springen(einstieg::kronen_gewinn_mitte);
    }
    return true;
}

// In special games every win and every gold field is worth 2.00. It is split between the ladders
// after a middle symbol, and in the last nine normal special games; otherwise it is paid at once.
void im_sonderspiel(Automat& a, const Gewinnsymbol* mitte, const Gewinnsymbol* linie) {
    if (a.risikoleiter == klasse_10 || a.risikoleiter == klasse_20) a.risikoleiter = klasse_linie;
    if (a.risiko_vorgabe == 0 && a.feld != "gold"sv) return;
    if (a.blinken.empty()) a.blinken = "1";

    const bool zwanzig = a.w5 == "20"sv;
    if (mitte != nullptr || (a.sonderspielzahl() < 10 && a.ultra_sonderspiele == 0)) {
        const Seite& seite = mitte != nullptr ? mitte->seite : zwanzig ? links : rechts;
        a.risiko_vorgabe = seite.wert(letzte_muenzstufe);
        a.risiko_vorgabe2 = seite.zweiter_teil;
        a.springen(seite.einstieg.gewinn_eingang);
    } else {
        const Seite& seite = zwanzig ? links : linie != nullptr ? linie->seite : rechts;
        a.risiko_vorgabe = zwei_euro;
        a.springen(seite.einstieg.sonderspiel_gewinn_2_euro);
    }
}

void im_grundspiel(Automat& a, const Gewinnsymbol& gewinn) {
    const bool bonus =
        gewinn.klasse == klasse_bonusleiste_links || gewinn.klasse == klasse_bonusleiste_rechts;
    const Einstiege& einstiege = gewinn.seite.einstieg;
    a.springen(bonus ? einstiege.bonusleiste_gewinn : einstiege.gewinn_eingang);
}

void auswerten(Automat& a) {
    a.button_stop = 0;
    gewinnen(a, 0, klasse_linie, "");
    const Gewinnsymbol* mitte = mitte_werten(a);
    const Gewinnsymbol* linie = linien_werten(a);
    if (kronen_werten(a)) return;

    const Gewinnsymbol* gewinn = linie != nullptr ? linie : mitte;
    if (a.sonderspiele_gehalten()) {
        im_sonderspiel(a, mitte, linie);
    } else if (gewinn != nullptr) {
        im_grundspiel(a, *gewinn);
    }
}

}  // namespace

void gewinn_auswertung(Ablauf& ablauf) {
    Phase(ablauf).schritt(einstieg::gewinn_auswertung, auswerten);
}

// One light climbs both ladders and comes down again; a player who uses the auto-risk is spared it.
void lauflicht_kein_gewinn(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(102, [](Automat& a) {
        if (a.risiko_automatik_links > 0 || a.risiko_automatik_rechts > 0) {
            a.springen(einstieg::hauptschleife);
        }
    });
    phase.folge(103, 112, [](int i) { return muster(leiter_lampen, beide_stufen(1 + i)); });
    phase.dazu(103, [](Automat& a) { a.sonderspiele_blinken = 0; });
    phase.folge(113, 121, [](int i) { return muster(leiter_lampen, beide_stufen(9 - i)); });
    phase.schritt(122, aus(leiter_lampen));
    phase.sprung(129, einstieg::hauptschleife);
}

}  // namespace tirno
