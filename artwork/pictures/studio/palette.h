// The machine's colours.
#pragma once

#include "studio/paint.h"

namespace tirno::pictures {

// rgb leaves alpha at 1, so the palette is opaque. Translucent tints are made where they are used,
// with faded.
inline constexpr Colour black = rgb(0x000000);
inline constexpr Colour white = rgb(0xffffff);
inline constexpr Colour cream = rgb(0xfbeec8);
inline constexpr Colour paper = rgb(0xfffbe8);

// One colour of glass or metal, from its shadow to its highlight.
struct Hue {
    Colour deep;
    Colour body;
    Colour bright;
    Colour hot;

    // The heat runs through the four: 0 is deep and 3 is hot.
    constexpr Colour at(double heat) const {
        // Heat 2.2, for example, lies a fifth of the way from bright to hot. Nothing clamps it:
        // below 0 or above 3, mix runs on past the end colours and channels may leave the range
        // from 0 to 1.
        if (heat < 1) return mix(deep, body, heat);
        return heat < 2 ? mix(body, bright, heat - 1) : mix(bright, hot, heat - 2);
    }
};

// The four codes follow the order of the fields, deep to hot; at relies on it.
inline constexpr Hue midnight{rgb(0x020414), rgb(0x081040), rgb(0x16349a), rgb(0x8fb4ff)};
inline constexpr Hue lacquer{rgb(0x060304), rgb(0x24100c), rgb(0x55261a), rgb(0xc08a68)};
inline constexpr Hue gold{rgb(0x301602), rgb(0xa8680e), rgb(0xf0bc42), rgb(0xfff6c4)};
inline constexpr Hue silver{rgb(0x10141f), rgb(0x66728c), rgb(0xc6d2e6), rgb(0xffffff)};

// Opal shares silver's deep, but its body is already silver's bright.
inline constexpr Hue opal{rgb(0x10141f), rgb(0xc6d2e6), rgb(0xf4f8ff), rgb(0xffffff)};
inline constexpr Hue amber{rgb(0x380e00), rgb(0xf46200), rgb(0xffb224), rgb(0xfff8d0)};
inline constexpr Hue green{rgb(0x022414), rgb(0x069c3e), rgb(0x5aec62), rgb(0xf4ffd8)};
inline constexpr Hue red{rgb(0x30030c), rgb(0xdc1024), rgb(0xff5430), rgb(0xfff0cc)};
inline constexpr Hue blue{rgb(0x041442), rgb(0x1264f4), rgb(0x48c8ff), rgb(0xf0ffff)};
inline constexpr Hue yellow{rgb(0x341800), rgb(0xf4a400), rgb(0xffe448), rgb(0xfffff0)};
inline constexpr Hue violet{rgb(0x1e0634), rgb(0x9c22d8), rgb(0xf07cff), rgb(0xfff0ff)};

}  // namespace tirno::pictures
