// The control panel. A tap never moves the step sequence: it leaves a request for the steps to
// poll, draws a risk, or changes a preset.
#pragma once

#include <vector>

#include "core/automat.h"

namespace tirno {

void tasten_aufstellen(Automat& a);
void tasten_verbinden(Automat& a, const Aktion& menue_oeffnen);

// The lamps of the push buttons, one loop for each, which looks at the button's flag once a pass.
std::vector<Anzeigeklasse> tastenlampen();

// Shows the left reel's restart mode.
Anzeigeklasse automatik_start_22();

}  // namespace tirno
