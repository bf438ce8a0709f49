// The packer sets the images, tallest first, each as high up as it fits on the first page with
// room for it. Images that are alike share their room.
#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace tirno::pictures {
namespace {

constexpr int page_side = 2048;

constexpr bool holds(Rect outer, Rect inner) {
    return outer.contains(inner.corner()) &&
           outer.contains({inner.x + inner.width - 1, inner.y + inner.height - 1});
}

// What is left of a free area above, below and to either side of a taken one.
std::vector<Rect> remains(Rect free, Rect taken) {
    const Rect both = united(free, taken);
    if (both.width >= free.width + taken.width || both.height >= free.height + taken.height) {
        return {free};
    }
    const Point end{taken.x + taken.width, taken.y + taken.height};
    return {{free.x, free.y, free.width, taken.y - free.y},
            {free.x, free.y, taken.x - free.x, free.height},
            {free.x, end.y, free.width, free.y + free.height - end.y},
            {end.x, free.y, free.x + free.width - end.x, free.height}};
}

// The room on one page, kept as its largest free rectangles, which may overlap.
class Room {
public:
    std::optional<Point> take(int width, int height) {
        std::optional<Point> best;
        for (const Rect& free : free_) {
            const bool fits = free.width >= width && free.height >= height;
            if (fits && (!best || free.y < best->y)) best = free.corner();
        }
        if (best) occupy({best->x, best->y, width, height});
        return best;
    }

    int depth() const { return depth_; }

private:
    void occupy(Rect taken) {
        depth_ = std::max(depth_, taken.y + taken.height);
        for (const Rect& free : std::exchange(free_, {})) {
            for (const Rect& rest : remains(free, taken)) keep(rest);
        }
    }

    void keep(Rect rest) {
        const auto holds_rest = [rest](Rect free) { return holds(free, rest); };
        if (rest.empty()) return;
        if (std::any_of(free_.begin(), free_.end(), holds_rest)) return;
        std::erase_if(free_, [rest](Rect free) { return holds(rest, free); });
        free_.push_back(rest);
    }

    std::vector<Rect> free_{{0, 0, page_side, page_side}};
    int depth_ = 0;
};

Atlas::Entry find_room(std::vector<Room>& pages, Rect image) {
    const Rect needed = widened(image, border);
    for (std::size_t page = 0;; ++page) {
        if (page == pages.size()) pages.emplace_back();
        if (const auto corner = pages[page].take(needed.width, needed.height)) {
            return {static_cast<int>(page),
                    Rect{border, border, image.width, image.height}.moved(*corner),
                    {}};
        }
    }
}

bool alike(const Image& a, const Image& b) {
    return a.area.width == b.area.width && a.values == b.values;
}

float sum_of(const Plane& plane) {
    return std::accumulate(plane.values.begin(), plane.values.end(), 0.0F);
}

// The image in straight alpha, with its border. A pixel that is too faint to have a true colour of
// its own borrows that of its surroundings, for otherwise scaling would draw a dark fringe there.
// Far from all ink it fades into the image's mean colour, which costs the least to encode.
Image straightened(const Image& image) {
    constexpr double neighbourhood = 2.5;
    constexpr float faint = 24;
    constexpr float weight_of_mean = 0.05F;
    const Plane alpha = channel_of(image, alpha_channel, border);
    const Plane alpha_around = blurred(alpha, neighbourhood);
    Image result(alpha.area);
    for (int channel = 0; channel < alpha_channel; ++channel) {
        const Plane own = channel_of(image, channel, border);
        const Plane around = blurred(own, neighbourhood);
        const float mean = sum_of(own) / std::max(sum_of(alpha), 1.0F);
        for (std::size_t i = 0; i < own.values.size(); ++i) {
            const float share = alpha.values[i] >= faint
                                    ? own.values[i] / alpha.values[i]
                                    : (around.values[i] + mean * weight_of_mean) /
                                          (alpha_around.values[i] + weight_of_mean);
            result.values[i][channel] = static_cast<std::uint8_t>(std::min(share * 255.5F, 255.0F));
            result.values[i][alpha_channel] = static_cast<std::uint8_t>(alpha.values[i]);
        }
    }
    return result;
}

}  // namespace

Atlas pack(const std::vector<Image>& images) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&images](std::size_t a, std::size_t b) {
        return images[a].area.height > images[b].area.height;
    });

    Atlas atlas;
    atlas.entries.resize(images.size());
    std::vector<Room> rooms;
    for (auto next = order.begin(); next != order.end(); ++next) {
        const Image& image = images[*next];
        const auto twin = std::find_if(order.begin(), next,
                                       [&](std::size_t i) { return alike(images[i], image); });
        Atlas::Entry& entry = atlas.entries[*next];
        entry = twin != next ? atlas.entries[*twin] : find_room(rooms, image.area);
        entry.offset = image.area.corner();
    }

    for (const Room& page : rooms) atlas.pages.emplace_back(Rect{0, 0, page_side, page.depth()});
    for (const std::size_t i : order) {
        Image image = straightened(images[i]);
        image.area = widened(atlas.entries[i].area, border);
        Image& page = atlas.pages[atlas.entries[i].page];
        for_each_pixel(image.area, [&](int x, int y) { page.at(x, y) = image.at(x, y); });
    }
    return atlas;
}

}  // namespace tirno::pictures
