// A bonus bar points at the rung on which its symbol starts the ladder, and is drawn anew after
// each such win. Both phases are told in the left side's steps; the right one's lie 135 later.

#include <algorithm>

#include "core/aktionen.h"
#include "jackpots/jackpots.h"

namespace tirno {
namespace {

constexpr int niedrigste_leiste = 2;
constexpr int hoechste_leiste = 5;

// The rung that the bar points at; 0 for a level that it cannot have.
int startstufe(const Zustand& z, const Seite& seite) {
    const int leiste = z.*seite.bonusleiste;
    return leiste >= niedrigste_leiste && leiste <= hoechste_leiste ? leiste + 1 : 0;
}

}  // namespace

// The ladder fills up to the bar, and the win starts there.
void bonusleiste_gewinn(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 1011, seite.einstieg.bonusleiste_gewinn);
    const Lampen fuellung = seite.stufen(1, hoechste_leiste + 1);

    phase.schritt(1011, [&seite](Automat& a) {
        a.spielen(s_win);
        a.*seite.bonusleiste_start = 1;
    });
    phase.schritt(1032, spielen(s_bonus_sprung));
    phase.folge(1033, 1039, [&](int hoehe) {
        return [&seite, fuellung, hoehe](Automat& a) {
            const int stufe = startstufe(a, seite);
            if (stufe != 0) a.muster(fuellung, seite.stufen(1, std::min(hoehe, stufe)));
        };
    });
    phase.schritt(1041, [&seite](Automat& a) {
        if (const int stufe = startstufe(a, seite)) a.risiko_vorgabe = seite.wert(stufe);
    });
    phase.schritt(1057, aus(fuellung) + zeigen(seite.bonusstufe, 0));
    phase.schritt(1058, wert_an(seite, seite.stufen(1, letzte_risikostufe)));
    phase.sprung(1059, seite.einstieg.risikospiel);
}

void bonusleiste_ausspielung(Ablauf& ablauf, const Seite& seite) {
    Phase phase(ablauf, 1060, seite.einstieg.bonusleiste_ausspielung);
    const Reihe& lauflicht = seite.bonus_lauflicht;
    const auto huepfen = [&](int i) {
        constexpr int reihenfolge[] = {2, 4, 3, 5};
        return muster(lauflicht.alle(), lauflicht(reihenfolge[i % 4]));
    };

    phase.folge(1060, 1134, huepfen, 2);
    phase.dazu(1060, lauf_beginnen(s_bonus_aussp_start));
    phase.dazu(1060, [&seite](Automat& a) {
        a.*seite.bonusleiste_start = 0;
        a.verbergen(seite.bonusstufe);
    });
    phase.stoppbar(1062, 1132, 1135);

    phase.schritt(1135, lauf_beenden(s_bonus_aussp_stop));
    phase.dazu(1135, [&seite, &lauflicht](Automat& a) {
        a.*seite.bonusleiste = niedrigste_leiste + a.ausspielen({40, 80, 95});
        a.muster(lauflicht.alle(), lauflicht(niedrigste_leiste, a.*seite.bonusleiste));
    });
    phase.schritt(1144, [&seite, &lauflicht](Automat& a) {
        a.aus(lauflicht.alle());
        a.zeigen(seite.bonusstufe, a.*seite.bonusleiste);
    });
    phase.sprung(1145, einstieg::hauptschleife);
}

}  // namespace tirno
