// Pixman does the blending, straight into the canvas.
#include "desktop/compositor.h"

#include <algorithm>

#include "desktop/scaling.h"

namespace tirno::desktop {
namespace {

// Room for the front, the spinning reels and a game's lamps, whatever the window's size.
std::size_t stamp_budget(Rect viewport) {
    // Four viewports of pixels at 4 bytes each: 1920 by 1080 gives 33,177,600 bytes. A 1000 by
    // 1000 window would get 16,000,000, so the floor of 16 MiB applies there.
    return std::max<std::size_t>(4 * sizeof(Pixel) * viewport.width * viewport.height, 16 << 20);
}

// Areas that lie apart give a width or height of zero or less: spans 0 to 10 and 20 to 30 give x
// 20 and width -10. So callers test `empty()` before they use the result.
Rect overlap(Rect a, Rect b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
            std::min(a.y + a.height, b.y + b.height) - y};
}

// Areas that overlap become one, so that no pixel is blended twice.
void add_area(std::vector<Rect>& areas, Rect area) {
    if (area.empty()) return;
    const auto meets = [&area](Rect other) { return !overlap(area, other).empty(); };
    // A united area is larger and may meet areas that the first one missed, so the search starts
    // again from the front after each merge. Each round erases one area, so the loop ends, and
    // those left are disjoint.
    for (auto met = std::ranges::find_if(areas, meets); met != areas.end();
         met = std::ranges::find_if(areas, meets)) {
        area = united(area, *met);
        areas.erase(met);
    }
    areas.push_back(area);
}

// The mask that fades a sprite; an opaque one needs none.
PixmanImage veil(int opacity) {
    if (opacity == opaque) return nullptr;
    // Multiplying by 0x101 spreads 8 bits over 16, so 0x80 becomes 0x8080 and 0xff becomes 0xffff.
    // Anything above 0xff would be cut by the cast.
    const pixman_color_t colour{0, 0, 0, static_cast<std::uint16_t>(opacity * 0x101)};
    return PixmanImage(pixman_image_create_solid_fill(&colour));
}

}  // namespace

PixmanImage view_of(Bitmap& bitmap) {
    auto* words = reinterpret_cast<std::uint32_t*>(bitmap.pixels.data());
    return PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width, bitmap.height, words,
                                                bitmap.width * sizeof(Pixel)));
}

Compositor::Compositor(const Atlas& atlas, PixmanImage canvas, Rect viewport)
    : atlas_(atlas),
      canvas_(std::move(canvas)),
      viewport_(viewport),
      stamp_budget_(stamp_budget(viewport)),
      stamp_memory_(stamp_budget_) {
    // The whole canvas, not just the viewport: `paint` clips its areas to the viewport, so nothing
    // blackens the border later.
    blacken({0, 0, pixman_image_get_width(canvas_.get()), pixman_image_get_height(canvas_.get())});
}

std::vector<Rect> Compositor::paint(std::span<const Sprite> sprites) {
    std::vector<Rect> areas = changed_areas(sprites);
    // The list may still differ in sprites outside the viewport. `painted_` then keeps the older
    // list, which shows the same picture.
    if (areas.empty()) return areas;

    // Blending adds to what is there, so the old picture must go first; then every sprite is drawn
    // in list order, clipped to the areas.
    for (const Rect area : areas) blacken(area);
    for (const Sprite& sprite : sprites) draw(sprite, areas);
    painted_.assign(sprites.begin(), sprites.end());
    return areas;
}

// The sprites that both lists hold in the same order change nothing; every other one does.
std::vector<Rect> Compositor::changed_areas(std::span<const Sprite> sprites) const {
    std::vector<Rect> areas;
    const auto mark = [&](const Sprite& sprite) {
        add_area(areas, overlap(footprint(atlas_, sprite, viewport_), viewport_));
    };
    auto unmatched = painted_.begin();
    for (const Sprite& sprite : sprites) {
        // With A B C painted and A C D wanted, A matches, C matches past B, which is marked, and D
        // is marked as new. A moved sprite thus marks both its old place and its new one.
        const auto match = std::find(unmatched, painted_.end(), sprite);
        if (match == painted_.end()) {
            mark(sprite);
        } else {
            std::for_each(unmatched, match, mark);
            unmatched = match + 1;
        }
    }
    std::for_each(unmatched, painted_.end(), mark);
    return areas;
}

void Compositor::blacken(Rect area) {
    constexpr pixman_color_t black{0, 0, 0, 0xffff};
    const pixman_box32_t box{area.x, area.y, area.x + area.width, area.y + area.height};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, canvas_.get(), &black, 1, &box);
}

void Compositor::draw(const Sprite& sprite, std::span<const Rect> areas) {
    const Rect whole = footprint(atlas_, sprite, viewport_);
    for (const Rect area : areas) {
        const Rect part = overlap(whole, area);
        if (part.empty()) continue;
        // The stamp's first pixel is the corner of the footprint, so the source offset is the
        // part's distance from that corner. The stamp is fetched for each call, as a later
        // `stamp_of` may drop it.
        pixman_image_composite32(PIXMAN_OP_OVER, stamp_of(sprite).image.get(),
                                 veil(sprite.opacity).get(), canvas_.get(), part.x - whole.x,
                                 part.y - whole.y, 0, 0, part.x, part.y, part.width, part.height);
    }
}

// When the budget is used up all stamps are dropped; those still needed are soon made again.
const Compositor::Stamp& Compositor::stamp_of(const Sprite& sprite) {
    const Point half = half_pixels(sprite, viewport_);
    const Key key{sprite.image, half.x, half.y};
    if (const auto found = stamps_.find(key); found != stamps_.end()) return found->second;

    const Rect area = footprint(atlas_, sprite, viewport_);
    const std::size_t bytes = sizeof(Pixel) * area.width * area.height;
    if (stamp_bytes_ + bytes > stamp_budget_) {
        // The stamps go before the memory that their pixels lie in. Clearing alone would free
        // nothing for reuse, since a monotonic resource takes memory back only on `release`.
        stamps_.clear();
        stamp_memory_.release();
        stamp_bytes_ = 0;
    }
    stamp_bytes_ += bytes;
    // The image points at the bitmap's pixels. Moving the stamp into the map keeps that pointer
    // good, because a moved vector hands over its buffer; a copy would not.
    return stamps_.emplace(key, Stamp{scaled(atlas_, sprite, viewport_, &stamp_memory_)})
        .first->second;
}

}  // namespace tirno::desktop
