// The prizes that stand on the glass between games: the two bonus bars, and the three jackpots
// that crown wins raise and at last pay.
#pragma once

#include "core/ablauf.h"
#include "core/jackpot.h"
#include "core/seite.h"

namespace tirno {

void bonusleiste_gewinn(Ablauf& ablauf, const Seite& seite);
void bonusleiste_ausspielung(Ablauf& ablauf, const Seite& seite);

void kronen_gewinn(Ablauf& ablauf);
void jackpot_gewinn(Ablauf& ablauf);
void jackpot_stufe_hoeher(Ablauf& ablauf, const Jackpot& jackpot);

}  // namespace tirno
