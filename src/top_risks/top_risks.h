// Top risks: the points that buy them, their award, and the gamble in which each stakes a small
// win against 50 ultra special games.
#pragma once

#include "core/ablauf.h"
#include "core/seite.h"

namespace tirno {

void display_jp_punkt_pruefung(Ablauf& ablauf);
void bonus_punkt(Ablauf& ablauf);

void top_risks_gewinn_drei(Ablauf& ablauf);
void top_risks_gewinn(Ablauf& ablauf, const Seite& seite);

void top_risiko_vorschau(Ablauf& ablauf, const Seite& seite);
void top_risiko_einsatz(Ablauf& ablauf);

}  // namespace tirno
