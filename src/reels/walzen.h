// The three reels: spinning, or standing with a picture for each row and a lit one over each of
// the win rows.
#pragma once

#include <array>
#include <string_view>

#include "core/automat.h"
#include "reels/streifen.h"

namespace tirno {

struct Walzenart;

class Walze {
public:
    explicit Walze(const Walzenart& art) : art_(art) {}

    // Puts the reel on the stage, standing at a random position.
    void aufstellen(Automat& a);
    void drehen();
    // Moves the blurred strip on, if the reel spins.
    void weiterdrehen();
    // Draws a stop position, and stands the reel there.
    void anhalten(Automat& a);
    // Sets the symbols so far below their rest, for the bounce after a stop.
    void federn(const Zustand& z, int tiefer);

    // Rows count from 0 at the top; the win rows are 1 and, on the side reels, 2.
    std::string_view symbol(const Zustand& z, int reihe) const;
    void leuchten(int reihe, bool hell) { hell_[reihe].shown = hell; }

private:
    const Lage& lage(const Zustand& z) const;

    const Walzenart& art_;
    Layer ebene_;
    DisplayObject band_;
    std::array<DisplayObject, 4> matt_;
    std::array<DisplayObject, 4> hell_;
};

struct Walzen {
    Walzen();

    void aufstellen(Automat& a);
    void drehen();
    // Keeps the spinning reels running.
    Anzeigeklasse lauf();

    Walze links;
    Walze mitte;
    Walze rechts;
};

}  // namespace tirno
