// The feature draws. Each shows its prizes, runs a light over them that a tap cuts short, draws,
// and blinks the result. Where the light stopped never matters to the draw.
#pragma once

#include "core/automat.h"
#include "core/seite.h"

namespace tirno {

void ausspielung_start(Ablauf& ablauf, const Seite& seite);
void ausspielung_orange(Ablauf& ablauf, const Seite& seite);
void gross_vorschau(Ablauf& ablauf);
void ausspielung_gross(Ablauf& ablauf);
void ausspielung_ultra(Ablauf& ablauf);

Anzeigeklasse START_blinken();

}  // namespace tirno
