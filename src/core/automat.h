// The machine's one object: its state, its step sequence, its front, and the verbs that the steps
// use on them.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <vector>

#include "assets/places.h"
#include "core/ablauf.h"
#include "core/lampen.h"
#include "core/zustand.h"
#include "platform/clock.h"
#include "platform/ports.h"
#include "platform/stage.h"

namespace tirno {

// Something that runs beside the step sequence: a loop of positions, one for each tick. An action
// may send its class to another position, whose picture then is this tick's.
struct Anzeigeklasse {
    int letzte_position;
    std::function<void(Automat&, int& position)> aktion;
    int schleife_ab = 1;  // the position that follows the last
    int position = 0;
};

struct Automat : Zustand {
    explicit Automat(Ports host) : ports(host) {}
    Automat(const Automat&) = delete;
    Automat& operator=(const Automat&) = delete;

    // One tick: the step, and then the display classes.
    void takt();

    void springen(int ziel) { ablauf.springen(ziel); }

    // A special-game rung lights red, or blue in ultra special games; darkening hides both.
    void an(Lampen lampen);
    void aus(Lampen lampen);
    // Lights `lampen`, and darkens the rest of `bereich`.
    void muster(Lampen bereich, Lampen lampen);

    // Shows one member of a group and hides the others; a number that is no member does nothing.
    void zeigen(Gruppe gruppe, int nummer);
    void verbergen(Gruppe gruppe);

    // Turns the unlit faces of the special-game rungs red, or blue in ultra special games.
    void leiter_faerben();

    void spielen(Sound klang) { ports.speaker.play(klang); }
    // Ends every sound that is playing first.
    void allein_spielen(Sound klang);

    // A whole number from 0 to `hoechste`; the two ends are half as likely as the others.
    int wuerfeln(int hoechste);
    // The draw of every feature: puts 0-100 into `zufall`, and tells how many of the ascending
    // thresholds it lies above.
    int ausspielen(std::initializer_list<int> schwellen);

    Ports ports;
    Ablauf ablauf;
    Clock clock;
    Stage stage;

    std::vector<Anzeigeklasse> anzeigeklassen;
    bool anzeigeklassen_laufen = false;

    Layer front;
    std::array<DisplayObject, std::size(front_places)> bilder;
    DisplayObject walzenpanel;
    Control btn_st, btn_sto, btn_rsk_links, btn_rsk_rechts, btn_tei, btn_aut, button_menu;
};

// A new picture of a library symbol, not yet on the stage.
DisplayObject generateMCByString(std::string_view symbol);

// Makes `objekt` anew from a symbol, and puts it on top of a layer.
void aufstellen(Layer& ebene, DisplayObject& objekt, std::string_view name, std::string_view symbol,
                Point place);
// The same for a control, whose picture stands at its area's corner. It takes no tap yet.
void aufstellen(Layer& ebene, Control& control, std::string_view name, std::string_view symbol,
                Rect area);

}  // namespace tirno
