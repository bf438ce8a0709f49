// Brings a sprite's image to the size of the screen. All sprites are sampled on one grid, to a
// fraction of a pixel, so a lamp and its lit twin meet exactly however their images were trimmed.
#pragma once

#include "assets/geometry.h"
#include "desktop/atlas.h"
#include "platform/sprite.h"

namespace tirno::desktop {

// The pixels that the sprite touches when the picture fills the viewport; it may hang over.
Rect footprint(const Atlas& atlas, const Sprite& sprite, Rect viewport);

// What the sprite lays on those pixels at full opacity.
Bitmap scaled(const Atlas& atlas, const Sprite& sprite, Rect viewport,
              std::pmr::memory_resource* memory);

}  // namespace tirno::desktop
