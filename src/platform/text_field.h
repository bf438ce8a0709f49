// Text on the stage. It is set in a face of fixed pitch, one sprite for each character, so that no
// host needs a font.
#pragma once

#include <string>
#include <vector>

#include "assets/geometry.h"
#include "platform/sprite.h"

namespace tirno {

struct TextField {
    Rect box;  // lines wrap at its width, and those below its foot are left out
    bool centred = false;
    std::string text{};  // UTF-8

    void draw(std::vector<Sprite>& sprites) const;
};

}  // namespace tirno
