// The packer sets the images, tallest first, each as high up as it fits on the first page with
// room for it.
#include "atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace tirno::pictures {
namespace {

constexpr int page_side = 2048;
// The transparent border round each image, so that scaling never reads a neighbour.
constexpr int border = 4;

// How far down each column of a page is taken.
class Skyline {
public:
    std::optional<Point> take(int width, int height) {
        Point best{0, page_side};
        for (int x = 0; x + width <= page_side; ++x) {
            if (x > 0 && depths_[x] == depths_[x - 1]) continue;
            const int y = *std::max_element(depths_.begin() + x, depths_.begin() + x + width);
            if (y < best.y) best = {x, y};
        }
        if (best.y + height > page_side) return std::nullopt;
        std::fill_n(depths_.begin() + best.x, width, best.y + height);
        return best;
    }

    int depth() const { return *std::max_element(depths_.begin(), depths_.end()); }

private:
    std::array<int, page_side> depths_{};
};

Atlas::Entry find_room(std::vector<Skyline>& pages, Rect image) {
    const Rect needed = widened(image, border);
    for (std::size_t page = 0;; ++page) {
        if (page == pages.size()) pages.emplace_back();
        if (const auto corner = pages[page].take(needed.width, needed.height)) {
            return {static_cast<int>(page),
                    Rect{border, border, image.width, image.height}.moved(*corner), image.corner()};
        }
    }
}

// The image in straight alpha, with its border. A pixel that is too faint to have a true colour of
// its own borrows that of its surroundings; otherwise scaling would draw a dark fringe there.
Image straightened(const Image& image) {
    constexpr double neighbourhood = 2;
    constexpr float faint = 24;
    const Plane alpha = channel_of(image, alpha_channel, border);
    const Plane alpha_around = blurred(alpha, neighbourhood);
    Image result(alpha.area);
    for (int channel = 0; channel < alpha_channel; ++channel) {
        const Plane own = channel_of(image, channel, border);
        const Plane around = blurred(own, neighbourhood);
        for (std::size_t i = 0; i < own.values.size(); ++i) {
            const float share = alpha.values[i] >= faint
                                    ? own.values[i] / alpha.values[i]
                                    : around.values[i] / std::max(alpha_around.values[i], 1e-6F);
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
    std::vector<Skyline> skylines;
    for (const std::size_t i : order) atlas.entries[i] = find_room(skylines, images[i].area);

    for (const Skyline& page : skylines)
        atlas.pages.emplace_back(Rect{0, 0, page_side, page.depth()});
    for (const std::size_t i : order) {
        Image image = straightened(images[i]);
        image.area = widened(atlas.entries[i].area, border);
        Image& page = atlas.pages[atlas.entries[i].page];
        for_each_pixel(image.area, [&](int x, int y) { page.at(x, y) = image.at(x, y); });
    }
    return atlas;
}

}  // namespace tirno::pictures
