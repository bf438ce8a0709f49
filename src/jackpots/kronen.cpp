// Crown wins. Below its top level a jackpot's crowns win a draw and raise it; at the top they win
// its prize. Each timetable is told in the middle jackpot's steps.

#include <string_view>
#include <utility>

#include "core/aktionen.h"
#include "jackpots/jackpots.h"

namespace tirno {
namespace {

Aktion blinken_lassen(std::string_view code) {
    return [code](Automat& a) { a.blinken = code; };
}

// The crowns begin to blink reel by reel. In special games they pay the 2.00 besides their prize.
void kronen_schau(Ablauf& ablauf, int ab, Aktion entscheidung) {
    Phase phase(ablauf, 1281, ab);

    phase.schritt(1281, spielen(s_win_3_kronen) + blinken_lassen("krone_L"));
    phase.dazu(1281, [](Automat& a) {
        if (a.sonderspiele_gehalten()) a.muenzspeicher += zwei_euro;
    });
    phase.schritt(1303, blinken_lassen("krone_R"));
    phase.schritt(1324, blinken_lassen("krone_M"));
    phase.schritt(1351, std::move(entscheidung));
}

void jackpot_kronen(Ablauf& ablauf, const Jackpot& jackpot, Aktion solange_nicht_voll) {
    kronen_schau(ablauf, jackpot.kronen_gewinn,
                 [&jackpot, sonst = std::move(solange_nicht_voll)](Automat& a) {
                     if (a.*jackpot.stufe < hoechster_jackpot) return sonst(a);
                     a.springen(jackpot.jackpot_gewinn);
                 });
}

void zur_orangen_ausspielung(Automat& a) {
    const Seite& seite = a.risikoleiter == klasse_vier_kronen ? links : rechts;
    a.springen(seite.einstieg.ausspielung_orange);
}

Aktion zur_grossen_ausspielung(const Jackpot& jackpot) {
    return [&jackpot](Automat& a) {
        a.*jackpot.steigt = 1;
        a.springen(einstieg::gross_vorschau);
    };
}

void zur_leiter(Automat& a) {
    const Seite& seite = a.risikoleiter == klasse_fr_drei_kronen ? links : rechts;
    a.an(seite.stufen(erste_sonderstufe));
    a.risiko_vorgabe = seite.wert(erste_sonderstufe);
    a.springen(seite.einstieg.risikospiel);
}

// The full jackpot flashes, and hands over to the phase that is its prize. A side jackpot is
// emptied at once; the middle one by the big draw.
void jackpot_schau(Ablauf& ablauf, const Jackpot& jackpot, Aktion preis) {
    Phase phase(ablauf, 1457, jackpot.jackpot_gewinn);
    const auto voll = [&jackpot](bool hell) {
        return [&jackpot, hell](Automat& a) {
            a.bilder[jackpot.anzeige[0]].shown = !hell;
            a.bilder[jackpot.anzeige[hoechster_jackpot]].shown = hell;
        };
    };

    phase.blinken(1457, 1496, voll(false), voll(true));
    phase.dazu(1457, [&jackpot](Automat& a) {
        a.spielen(s_jackpot_mitte_win);
        if (&jackpot != &jackpot_mitte) a.*jackpot.stufe = 1;
    });
    phase.schritt(1498, std::move(preis));
}

}  // namespace

void kronen_gewinn(Ablauf& ablauf) {
    jackpot_kronen(ablauf, jackpot_mitte, zur_orangen_ausspielung);
    jackpot_kronen(ablauf, jackpot_rechts, zur_grossen_ausspielung(jackpot_rechts));
    jackpot_kronen(ablauf, jackpot_links, zur_grossen_ausspielung(jackpot_links));
    kronen_schau(ablauf, einstieg::kronen_gewinn_leiter, zur_leiter);
}

void jackpot_gewinn(Ablauf& ablauf) {
    const Aktion hundert_ultra = [](Automat& a) { a.risiko_vorgabe = code_100_ultra; };

    jackpot_schau(ablauf, jackpot_mitte, springen(einstieg::gross_vorschau));
    jackpot_schau(ablauf, jackpot_rechts,
                  hundert_ultra + springen(einstieg::ultra_sonderspiele_gewinn));
    jackpot_schau(ablauf, jackpot_links, springen(einstieg::top_risks_gewinn_drei));
}

// A light runs down both ladders, and the old level and the new take turns.
void jackpot_stufe_hoeher(Ablauf& ablauf, const Jackpot& jackpot) {
    Phase phase(ablauf, 1499, jackpot.jackpot_stufe_hoeher);
    const auto stufe_zeigen = [&jackpot](int mehr) {
        return [&jackpot, mehr](Automat& a) { jackpot_zeigen(a, jackpot, mehr); };
    };

    phase.schritt(1499, spielen(s_jackpot_eine_stufe_hoeher));
    phase.folge(1500, 1505,
                [](int i) { return muster(leiter_lampen, beide_stufen(hunderter_stufe - i)); });
    phase.schritt(1506, aus(sonderstufen_lampen));
    phase.blinken(1507, 1526, stufe_zeigen(0), stufe_zeigen(1));
    phase.schritt(1527, [&jackpot](Automat& a) {
        a.*jackpot.stufe += 1;
        a.*jackpot.steigt = 0;
        a.springen(einstieg::hauptschleife);
    });
}

}  // namespace tirno
