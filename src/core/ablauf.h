// The step sequence: a table of numbered steps, of which the machine enters one at every tick,
// and the means to lay a phase of play into that table.
#pragma once

#include <functional>
#include <vector>

namespace tirno {

struct Automat;

using Aktion = std::function<void(Automat&)>;

// One action after the other.
Aktion operator+(Aktion erste, Aktion zweite);

class Ablauf {
public:
    static constexpr int letzter_schritt = 3198;

    // Enters the step that was asked for, or else the next one, and runs its action.
    void takt(Automat& automat);

    // Asks for a jump at the next tick. The running action goes on, and its last request decides.
    void springen(int ziel);

    // Stops the sequence for good.
    void anhalten() { angehalten_ = true; }

    int schritt() const { return schritt_; }
    bool angehalten() const { return angehalten_; }
    bool hat_aktion(int nummer) const { return aktionen_[nummer] != nullptr; }

private:
    friend class Phase;

    std::vector<Aktion> aktionen_ = std::vector<Aktion>(letzter_schritt + 1);
    int schritt_ = 0;
    int naechster_ = 1;
    bool angehalten_ = false;
};

// Lays the steps of one phase. Ranges include both ends. A step that is not laid is a pause of one
// tick; laying one twice, or outside the table, ends the program as the machine is put together.
class Phase {
public:
    explicit Phase(Ablauf& ablauf) : Phase(ablauf, 0, 0) {}

    // For twins: the timetable is told in the steps of the one that begins at `erzaehlt_ab`, and
    // laid from `einstieg` on.
    Phase(Ablauf& ablauf, int erzaehlt_ab, int einstieg)
        : ablauf_(ablauf), versatz_(einstieg - erzaehlt_ab) {}

    // Where a step of the timetable really lies: the target of a jump within the phase.
    int operator[](int nummer) const { return nummer + versatz_; }

    void schritt(int nummer, Aktion aktion);
    void schritte(int von, int bis, const Aktion& aktion);
    void sprung(int nummer, int ziel);

    // Two actions in turn, the first at `von`.
    void blinken(int von, int bis, const Aktion& erste, const Aktion& zweite);

    // A pattern that moves: `muster(i)` gives the action of the i-th step laid, counted from 0.
    void folge(int von, int bis, const std::function<Aktion(int)>& muster, int abstand = 1);

    // Adds an action behind whatever the steps do already.
    void dazu(int von, int bis, const Aktion& aktion);
    void dazu(int nummer, const Aktion& aktion) { dazu(nummer, nummer, aktion); }

    // Lets a tap cut a lamp run short: each of its steps that has an action still shows its own
    // pattern, and then goes on at the phase's step `ende`.
    void stoppbar(int von, int bis, int ende);

private:
    Aktion& aktion_von(int nummer);

    Ablauf& ablauf_;
    int versatz_;
};

}  // namespace tirno
