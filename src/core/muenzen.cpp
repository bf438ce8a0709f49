// Money between the player's bank and the machine's credit.

#include <algorithm>

#include "core/automat.h"
#include "core/core.h"
#include "core/einstiege.h"

namespace tirno {

// Up to twenty coins go in, one at every tick.
void muenz_einwurf(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritte(einstieg::muenz_einwurf, 149, [](Automat& a) {
        if (a.bank() <= muenze - 1) return;
        a.coins -= muenze;
        a.muenzspeicher += muenze;
        a.spielen(s_snd_coins);
    });
    phase.sprung(150, einstieg::hauptschleife);
}

// The whole credit comes out, 1.00 at a time.
void auszahlung(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(einstieg::auszahlung, [](Automat& a) {
        const double betrag = std::min(a.kredit(), 100.0);
        a.coins += betrag;
        a.muenzspeicher = a.kredit() - betrag + zaehler_versatz;
        a.spielen(s_snd_coins);
    });
    phase.schritt(152, [](Automat& a) {
        if (a.kredit() > 0) a.springen(einstieg::auszahlung);
    });
    phase.sprung(153, einstieg::hauptschleife);
}

}  // namespace tirno
