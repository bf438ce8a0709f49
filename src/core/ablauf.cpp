/*
 * Fills the step table through Phase and runs one entry of it per tick through Ablauf. Phase
 * shifts its own step numbers into table numbers, and geprueft checks those before the table is
 * touched, so a wrong number aborts with a message. Running actions steer the sequence by
 * replacing the number of the next step.
 */
#include "core/ablauf.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/aktionen.h"

namespace tirno {
namespace {

// A fault in the timetable must not reach a player, so this holds in release builds too, and says
// which step is at fault.
[[noreturn]] void abbrechen(int nummer, const char* fehler) {
    std::fprintf(stderr, "step %d %s\n", nummer, fehler);
    std::abort();
}

int geprueft(int nummer) {
    if (nummer < 1 || nummer > Ablauf::letzter_schritt) abbrechen(nummer, "lies outside the table");
    return nummer;
}

}  // namespace

Aktion operator+(Aktion erste, Aktion zweite) {
    return [erste = std::move(erste), zweite = std::move(zweite)](Automat& a) {
        erste(a);
        zweite(a);
    };
}

void Ablauf::takt(Automat& automat) {
    if (angehalten_) return;
    // Counts on before the action runs, so a jump made by the action overwrites the default
    // successor. After step 3198 the next tick aborts unless something has jumped.
    schritt_ = geprueft(naechster_++);
    if (const Aktion& aktion = aktionen_[schritt_]) aktion(automat);
}

void Ablauf::springen(int ziel) {
    naechster_ = geprueft(ziel);
}

Aktion& Phase::aktion_von(int nummer) {
    return ablauf_.aktionen_[geprueft((*this)[nummer])];
}

void Phase::schritt(int nummer, Aktion aktion) {
    Aktion& platz = aktion_von(nummer);
    if (platz) abbrechen((*this)[nummer], "is laid twice");
    platz = std::move(aktion);
}

void Phase::schritte(int von, int bis, const Aktion& aktion) {
    for (int nummer = von; nummer <= bis; ++nummer) schritt(nummer, aktion);
}

// `ziel` is a table number and is not shifted: under Phase(ablauf, 100, 500), sprung(105, 120)
// lays step 505 but jumps to 120, while phase[120] would give 520.
void Phase::sprung(int nummer, int ziel) {
    schritt(nummer, springen(geprueft(ziel)));
}

void Phase::blinken(int von, int bis, const Aktion& erste, const Aktion& zweite) {
    folge(von, bis, [&](int i) { return i % 2 == 0 ? erste : zweite; });
}

void Phase::folge(int von, int bis, const std::function<Aktion(int)>& muster, int abstand) {
    for (int i = 0; von + i * abstand <= bis; ++i) schritt(von + i * abstand, muster(i));
}

void Phase::dazu(int von, int bis, const Aktion& aktion) {
    for (int nummer = von; nummer <= bis; ++nummer) {
        Aktion& bisher = aktion_von(nummer);
        bisher = bisher ? bisher + aktion : aktion;
    }
}

void Phase::stoppbar(int von, int bis, int ende) {
    const Aktion abfrage = [ziel = geprueft((*this)[ende])](Automat& a) {
        if (a.abstoppen == 1) a.springen(ziel);
    };
    // The run must be laid first, because steps still empty here get no query. The query runs
    // behind the step's own action, so its jump wins.
    for (int nummer = von; nummer <= bis; ++nummer) {
        if (aktion_von(nummer)) dazu(nummer, abfrage);
    }
}

}  // namespace tirno
