// The words that timetables are written in. Each gives a step's action, and `+` joins them.
#pragma once

#include "core/automat.h"
#include "core/seite.h"

namespace tirno {

inline Aktion an(Lampen lampen) {
    return [lampen](Automat& a) { a.an(lampen); };
}

inline Aktion aus(Lampen lampen) {
    return [lampen](Automat& a) { a.aus(lampen); };
}

// Lights `lampen`, and darkens the rest of `bereich`.
inline Aktion muster(Lampen bereich, Lampen lampen) {
    return [bereich, lampen](Automat& a) { a.muster(bereich, lampen); };
}

inline Aktion zeigen(Gruppe gruppe, int nummer) {
    return [gruppe, nummer](Automat& a) { a.zeigen(gruppe, nummer); };
}

inline Aktion springen(int ziel) {
    return [ziel](Automat& a) { a.springen(ziel); };
}

inline Aktion spielen(Sound klang) {
    return [klang](Automat& a) { a.spielen(klang); };
}

inline Aktion allein_spielen(Sound klang) {
    return [klang](Automat& a) { a.allein_spielen(klang); };
}

// Lights the lamp of the win in play, if it is one of `bereich`.
inline Aktion wert_an(const Seite& seite, Lampen bereich) {
    return [&seite, bereich](Automat& a) { a.an(seite.lampen_von(a.risiko_vorgabe) & bereich); };
}

inline Aktion ultra_wert_an() {
    return [](Automat& a) { a.an(ultra_lampe_von(a.risiko_vorgabe)); };
}

// The result blink: the lamp of the win in play, in turn with all of `bereich` dark.
inline void wert_blinken(Phase& phase, int von, int bis, const Seite& seite, Lampen bereich) {
    phase.blinken(von, bis, wert_an(seite, bereich), aus(bereich));
}

// Opens a stoppable lamp run: STOP and RISIKO light up, and no earlier tap counts.
inline void lauf_freigeben(Automat& a) {
    a.button_stop = a.button_risiko = 1;
    a.abstoppen = 0;
}

inline void lauf_sperren(Automat& a) {
    a.button_stop = a.button_risiko = 0;
}

inline Aktion lauf_beginnen(Sound klang) {
    return spielen(klang) + lauf_freigeben;
}

// The run's tune breaks off, wherever it stands.
inline Aktion lauf_beenden(Sound klang) {
    return allein_spielen(klang) + lauf_sperren;
}

}  // namespace tirno
