// The shows of the special games: after they are won, while they last, and for their 2.00 wins.
#pragma once

#include "core/automat.h"
#include "core/seite.h"

namespace tirno {

void win_warten(Ablauf& ablauf);
void sonderspiel_gewinn_2_euro(Ablauf& ablauf, const Seite& seite);
void sonderspiel_risiko_start(Ablauf& ablauf, const Seite& seite);

Anzeigeklasse sonderspiele_SU_blinken_21();
Anzeigeklasse sonderspiele_leuchten_blinken_23();

}  // namespace tirno
