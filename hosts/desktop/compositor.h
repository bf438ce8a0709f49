// Keeps a canvas in step with the machine's sprites at the least cost: a sprite is scaled when it
// is first seen, and only the areas in which the list has changed are painted again.
#pragma once

#include <pixman.h>

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "desktop/atlas.h"
#include "platform/owned.h"
#include "platform/sprite.h"

namespace tirno::desktop {

using PixmanImage = Owned<pixman_image_t, pixman_image_unref>;

// Lets pixman read and write the bitmap, which must outlive the result.
PixmanImage view_of(Bitmap& bitmap);

class Compositor {
public:
    // Blackens the canvas. Another canvas or viewport needs another compositor.
    Compositor(const Atlas& atlas, PixmanImage canvas, Rect viewport);

    // Returns the areas of the canvas that it has painted.
    std::vector<Rect> paint(std::span<const Sprite> sprites);

private:
    // A sprite's image, and how its place falls on the pixels.
    using Key = std::tuple<int, int, int>;

    struct Stamp {
        Bitmap bitmap;
        PixmanImage image = view_of(bitmap);
    };

    std::vector<Rect> changed_areas(std::span<const Sprite> sprites) const;
    void blacken(Rect area);
    void draw(const Sprite& sprite, std::span<const Rect> areas);
    const Stamp& stamp_of(const Sprite& sprite);

    const Atlas& atlas_;
    PixmanImage canvas_;
    Rect viewport_;
    std::vector<Sprite> painted_;
    std::size_t stamp_budget_;  // in bytes
    std::size_t stamp_bytes_ = 0;
    std::pmr::monotonic_buffer_resource stamp_memory_;
    std::map<Key, Stamp> stamps_;
};

}  // namespace tirno::desktop
