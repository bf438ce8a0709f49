// The risk ladders, from the announcement of a win to its booking or its loss. The timetables are
// told in the left ladder's steps; the right one's lie 505 later.
#pragma once

#include "core/automat.h"
#include "core/seite.h"

namespace tirno {

void gewinn_eingang(Ablauf& ablauf, const Seite& seite);
void ausspielung_klein(Ablauf& ablauf, const Seite& seite);
void gewinn_sprung(Ablauf& ablauf);

void risikospiel(Ablauf& ablauf, const Seite& seite);
void aufstieg(Ablauf& ablauf, const Seite& seite);

void verlust(Ablauf& ablauf, const Seite& seite);
void teilen(Ablauf& ablauf, const Seite& seite);
void gewinn_nehmen(Ablauf& ablauf, const Seite& seite);
void sonderspiele_gutschrift(Ablauf& ablauf, const Seite& seite);

Anzeigeklasse risiko_automatik_19();

}  // namespace tirno
