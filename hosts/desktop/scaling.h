// Brings a sprite's image to the size of the screen. Its place is rounded to half a pixel, so a
// symbol that bounces on its reel needs few scalings. The image lies exactly from there, so a lamp
// and its lit twin meet however they were trimmed.
#pragma once

#include "assets/geometry.h"
#include "desktop/atlas.h"
#include "platform/sprite.h"

namespace tirno::desktop {

// For each direction, whether the sprite's place falls between two pixels. Sprites of one image
// that agree in this are scaled alike.
Point half_pixels(const Sprite& sprite, Rect viewport);

// The pixels that the sprite touches when the picture fills the viewport; it may hang over.
Rect footprint(const Atlas& atlas, const Sprite& sprite, Rect viewport);

// What the sprite lays on those pixels at full opacity.
Bitmap scaled(const Atlas& atlas, const Sprite& sprite, Rect viewport,
              std::pmr::memory_resource* memory);

}  // namespace tirno::desktop
