/*
 * Turns the machine's state into pictures by setting their `shown` flags, and drives the tick.
 * Lamp sets and groups are resolved to indices into `bilder`, and ultra() picks a lamp's colour at
 * the moment it is lit. A tick runs the step first, so the display classes see what it changed.
 */
#include "core/automat.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/seite.h"

namespace tirno {
namespace {

template <typename Tat>
void fuer_jede(Lampen lampen, Tat tat) {
    // Clearing the lowest set bit each round visits only the lamps in the set: bits 0b10100 give
    // index 2, then 4.
    for (std::uint64_t bits = lampen.bits; bits != 0; bits &= bits - 1) {
        tat(alle_lampen[std::countr_zero(bits)]);
    }
}

}  // namespace

void Automat::takt() {
    ablauf.takt(*this);
    if (!anzeigeklassen_laufen) return;
    for (Anzeigeklasse& klasse : anzeigeklassen) {
        // Tests for equality, so an action must not send its class beyond letzte_position: from
        // there the count would not return to schleife_ab.
        const bool am_ende = klasse.position == klasse.letzte_position;
        klasse.position = am_ende ? klasse.schleife_ab : klasse.position + 1;
        klasse.aktion(*this, klasse.position);
    }
}

void Automat::an(Lampen lampen) {
    fuer_jede(lampen, [this](const Lampe& lampe) {
        bilder[ultra() ? lampe.rot : lampe.blau].shown = false;
        bilder[ultra() ? lampe.blau : lampe.rot].shown = true;
    });
}

void Automat::aus(Lampen lampen) {
    fuer_jede(lampen, [this](const Lampe& lampe) {
        bilder[lampe.rot].shown = false;
        bilder[lampe.blau].shown = false;
    });
}

void Automat::muster(Lampen bereich, Lampen lampen) {
    aus(bereich - lampen);
    // Lamps outside `bereich` are lit all the same.
    an(lampen);
}

void Automat::zeigen(Gruppe gruppe, int nummer) {
    if (nummer < gruppe.erste_nummer || nummer > gruppe.letzte_nummer) return;
    verbergen(gruppe);
    bilder[gruppe[nummer]].shown = true;
}

void Automat::verbergen(Gruppe gruppe) {
    for (int nummer = gruppe.erste_nummer; nummer <= gruppe.letzte_nummer; ++nummer) {
        bilder[gruppe[nummer]].shown = false;
    }
}

// The faces change colour only at a call; when ultra() changes, they stay as they were until then.
void Automat::leiter_faerben() {
    // Each unlit face lies directly below its lit picture.
    fuer_jede(sonderstufen_lampen, [this](const Lampe& stufe) {
        bilder[stufe.rot - 1].shown = !ultra();
        bilder[stufe.blau - 1].shown = ultra();
    });
}

void Automat::allein_spielen(Sound klang) {
    ports.speaker.stop_all();
    spielen(klang);
}

int Automat::wuerfeln(int hoechste) {
    // For hoechste 2, a random value of 0.2 gives 0, 0.4 gives 1 and 0.8 gives 2.
    return static_cast<int>(std::lround(ports.random.next() * hoechste));
}

int Automat::ausspielen(std::initializer_list<int> schwellen) {
    zufall = wuerfeln(100);
    // With thresholds {30, 80}, a draw of 30 gives 0, 31 gives 1 and 81 gives 2.
    return static_cast<int>(std::lower_bound(schwellen.begin(), schwellen.end(), zufall) -
                            schwellen.begin());
}

DisplayObject generateMCByString(std::string_view symbol) {
    return {.symbol = Symbol{symbol}};
}

void aufstellen(Layer& ebene, DisplayObject& objekt, std::string_view name, std::string_view symbol,
                Point place) {
    objekt = generateMCByString(symbol);
    objekt.name = name;
    objekt.place = place;
    // The layer keeps a bare pointer, so the object must not move or die while the layer is in
    // use.
    ebene.pictures.push_back(&objekt);
}

void aufstellen(Layer& ebene, Control& control, std::string_view name, std::string_view symbol,
                Rect area) {
    aufstellen(ebene, control, name, symbol, area.corner());
    control.area = area;
}

}  // namespace tirno
