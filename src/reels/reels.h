// From the first reel's stop to the phase that plays the win, or to the chase when there is none.
#pragma once

#include "core/ablauf.h"
#include "reels/walzen.h"

namespace tirno {

void walzen_stop_ablauf(Ablauf& ablauf, Walzen& walzen);
void gewinn_auswertung(Ablauf& ablauf);
void lauflicht_kein_gewinn(Ablauf& ablauf);

Anzeigeklasse gewinn_blinken_20(Walzen& walzen);

}  // namespace tirno
