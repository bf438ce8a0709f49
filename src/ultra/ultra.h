// Ultra special games: the gamble that may double a drawn 20 or 25, and their award.
#pragma once

#include "core/ablauf.h"

namespace tirno {

void ultra_risiko(Ablauf& ablauf);
void ultra_sonderspiele_gewinn(Ablauf& ablauf);

}  // namespace tirno
