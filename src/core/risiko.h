// What the ladders and the two ultra gambles share: the risk draw, the poll of the buttons, the
// machine's own risking and taking, and the gambles' pass.
#pragma once

#include "core/ablauf.h"
#include "core/automat.h"

namespace tirno {

// The risk draw. It decides every risk of the machine, while the risk buttons are lit.
void rssClick_automatik(Automat& a);

// Forgets a result, the requests and the passes made, but not that the player has taken over.
void anfragen_loeschen(Automat& a);

// Lights RISIKO and STOP for a fresh decision.
void risiko_anbieten(Automat& a);

// Darkens the four game buttons, and withdraws the START draw.
void risiko_beenden(Automat& a);

// Closes an ultra gamble that was not lost. A take request stays, since it tells what was won.
void wagnis_beenden(Automat& a);

// Where a poll leads; it does not test a request that has no step here.
struct Ausgaenge {
    int gewonnen;
    int verloren;
    int nehmen;
    int teilen = 0;
    int start = 0;
};

// Of several requests the later in `Ausgaenge` wins: a take beats a result, START beats all.
Aktion abfrage(Ausgaenge ausgaenge);

// Counts a pass, and takes the win once `geduld` passes have gone by.
void durchlauf_zaehlen(Automat& a, int geduld);

// Counts a pass too. From the second on it risks, if the auto-risk level covers the win and the
// player has not taken over; at the seventh it takes.
void automatisch_spielen(Automat& a, bool gedeckt);

// A gamble for ultra special games: the target and the zero lamp light in turn until a poll ends
// it.
struct Wagnis {
    Aktion ziel_zeigen;
    Aktion null_zeigen;
    Aktion durchlauf;
    Ausgaenge ausgaenge;
};

// Lays the ten steps of a pass.
void wagnis_durchlauf(Phase& phase, int von, const Wagnis& wagnis);

}  // namespace tirno
