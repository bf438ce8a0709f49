// The machine's colours.
#pragma once

#include "studio/paint.h"

namespace tirno::pictures {

inline constexpr Colour black = rgb(0x000000);
inline constexpr Colour white = rgb(0xffffff);
inline constexpr Colour cream = rgb(0xfbeec8);
inline constexpr Colour paper = rgb(0xdccfae);
inline constexpr Colour lit_paper = rgb(0xfffdf0);

// One colour of glass or metal, from its shadow to its highlight.
struct Hue {
    Colour deep;
    Colour body;
    Colour bright;
    Colour hot;
};

inline constexpr Hue midnight{rgb(0x030618), rgb(0x0a1650), rgb(0x1b3fae), rgb(0x8fb4ff)};
inline constexpr Hue lacquer{rgb(0x060304), rgb(0x24100c), rgb(0x55261a), rgb(0xc08a68)};
inline constexpr Hue gold{rgb(0x301602), rgb(0xa8680e), rgb(0xf0bc42), rgb(0xfff6c4)};
inline constexpr Hue silver{rgb(0x10141f), rgb(0x66728c), rgb(0xc6d2e6), rgb(0xffffff)};

inline constexpr Hue amber{rgb(0x341202), rgb(0xe86400), rgb(0xffb224), rgb(0xfff8d0)};
inline constexpr Hue green{rgb(0x022414), rgb(0x069c3e), rgb(0x5aec62), rgb(0xf4ffd8)};
inline constexpr Hue red{rgb(0x30030c), rgb(0xdc1024), rgb(0xff6440), rgb(0xfff0cc)};
inline constexpr Hue blue{rgb(0x041442), rgb(0x1264f4), rgb(0x48c8ff), rgb(0xf0ffff)};
inline constexpr Hue yellow{rgb(0x302002), rgb(0xe8a800), rgb(0xffe448), rgb(0xfffff0)};
inline constexpr Hue violet{rgb(0x1e0634), rgb(0x9c22d8), rgb(0xf07cff), rgb(0xfff0ff)};

}  // namespace tirno::pictures
