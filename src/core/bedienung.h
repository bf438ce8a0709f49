// The control panel. A tap never moves the step sequence: it leaves a request for the steps to
// poll, draws a risk, or changes a preset.
#pragma once

#include "core/automat.h"

namespace tirno {

void tasten_aufstellen(Automat& a);
void tasten_verbinden(Automat& a, const Aktion& menue_oeffnen);

// The lamps of the push buttons, each a loop of its own that looks at its flag once a pass. Both
// risk buttons share one.
Anzeigeklasse button_strt();
Anzeigeklasse button_stp();
Anzeigeklasse button_risk();
Anzeigeklasse button_tln();
Anzeigeklasse button_aut();

// Shows the left reel's restart mode.
Anzeigeklasse automatik_start_22();

}  // namespace tirno
