// The app build's game data in the local store: one "key=value" line for each field.
#pragma once

#include "core/automat.h"

namespace tirno {

// Applies the whole record or none of it, and sets aside one that it cannot apply. Only an empty
// record is a first start.
void lokal_laden(Automat& a);
void lokal_speichern(Automat& a);

}  // namespace tirno
