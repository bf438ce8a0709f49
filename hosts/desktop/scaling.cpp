// A screen pixel is the mean of the baked pixels under a box. The box is as large as the screen
// pixel, but never smaller than a baked one: that averages areas when shrinking, and interpolates
// linearly when enlarging.
#include "desktop/scaling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace tirno::desktop {
namespace {

// The weights under one box add up to this exactly, so what is opaque stays opaque.
constexpr int whole = 256;

// One direction of an image. Baked and screen pixels both count from the pixel of its place.
struct Axis {
    double start;  // where the image begins, in baked pixels
    int length;    // in baked pixels
    double step;   // baked pixels to one screen pixel

    double box() const { return std::max(step, 1.0); }
    double box_start(int pixel) const { return (pixel + 0.5) * step - box() / 2 - start; }

    // The screen pixels whose boxes reach the image.
    int first() const { return std::floor((start - box() / 2) / step + 0.5); }
    int end() const { return std::ceil((start + length + box() / 2) / step - 0.5); }
};

// The sprite's place in half pixels from the viewport's corner.
Point rounded_place(const Sprite& sprite, Rect viewport) {
    const auto rounded = [](double halves) { return static_cast<int>(std::floor(halves + 0.5)); };
    return {rounded(2.0 * sprite.x * viewport.width / picture_width),
            rounded(2.0 * sprite.y * viewport.height / picture_height)};
}

std::array<Axis, 2> axes(const Atlas& atlas, const Sprite& sprite, Rect viewport) {
    const auto& [page, area, offset] = atlas.images[sprite.image];
    const Point half = half_pixels(sprite, viewport);
    const double across = 1.0 * atlas.scale * picture_width / viewport.width;
    const double down = 1.0 * atlas.scale * picture_height / viewport.height;
    return {{
        {half.x * across / 2 + offset.x, area.width, across},
        {half.y * down / 2 + offset.y, area.height, down},
    }};
}

// For each screen pixel of an axis, the weights of `taps` neighbouring pixels of the image.
struct Filter {
    explicit Filter(const Axis& axis)
        : taps(std::min(static_cast<int>(std::ceil(axis.box())) + 1, axis.length)) {
        for (int pixel = axis.first(); pixel < axis.end(); ++pixel) {
            const double from = axis.box_start(pixel);
            const auto weight_before = [&](int edge) {
                return std::lround(whole * std::clamp((edge - from) / axis.box(), 0.0, 1.0));
            };
            const int first = std::clamp<int>(std::floor(from), 0, axis.length - taps);
            firsts.push_back(first);
            for (int i = first; i < first + taps; ++i) {
                weights.push_back(weight_before(i + 1) - weight_before(i));
            }
        }
    }

    int taps;
    std::vector<int> firsts;
    std::vector<std::uint16_t> weights;
};

// A pixel with room in each channel for a weighted sum. It fits one word, so one multiplication
// weighs all four channels.
using Sum = std::array<std::uint16_t, 4>;

constexpr Sum rounding{whole / 2, whole / 2, whole / 2, whole / 2};

void add_row(const Pixel* row, std::uint16_t weight, std::span<Sum> sums) {
    if (weight == 0) return;
    for (Sum& sum : sums) {
        const Pixel pixel = *row++;
        for (int c = 0; c <= alpha; ++c) sum[c] += pixel[c] * weight;
    }
}

// The mean that a sum stands for, as a word that can be weighed again.
std::uint64_t mean_of(Sum sum) {
    return std::bit_cast<std::uint64_t>(sum) / whole & 0x00ff'00ff'00ff'00ff;
}

void filter_across(std::span<const Sum> row, const Filter& filter, std::span<Sum> sums) {
    const std::uint16_t* weight = filter.weights.data();
    for (std::size_t x = 0; x < sums.size(); ++x) {
        auto word = std::bit_cast<std::uint64_t>(rounding);
        for (const Sum sum : row.subspan(filter.firsts[x], filter.taps))
            word += mean_of(sum) * *weight++;
        sums[x] = std::bit_cast<Sum>(word);
    }
}

void store_means(std::span<const Sum> sums, Pixel* row) {
    for (const Sum sum : sums) {
        for (int c = 0; c <= alpha; ++c) (*row)[c] = sum[c] / whole;
        ++row;
    }
}

}  // namespace

Point half_pixels(const Sprite& sprite, Rect viewport) {
    const Point place = rounded_place(sprite, viewport);
    return {place.x & 1, place.y & 1};
}

Rect footprint(const Atlas& atlas, const Sprite& sprite, Rect viewport) {
    const Point place = rounded_place(sprite, viewport);
    const auto [x, y] = axes(atlas, sprite, viewport);
    const Rect area{x.first(), y.first(), x.end() - x.first(), y.end() - y.first()};
    return area.moved(viewport.corner() + Point{place.x >> 1, place.y >> 1});
}

Bitmap scaled(const Atlas& atlas, const Sprite& sprite, Rect viewport,
              std::pmr::memory_resource* memory) {
    const auto& [page, area, offset] = atlas.images[sprite.image];
    const auto [horizontal, vertical] = axes(atlas, sprite, viewport);
    const Filter across(horizontal);
    const Filter down(vertical);

    Bitmap result(std::ssize(across.firsts), std::ssize(down.firsts), memory);
    std::vector<Sum> columns(area.width);
    std::vector<Sum> boxes(result.width);
    for (int y = 0; y < result.height; ++y) {
        std::ranges::fill(columns, rounding);
        for (int tap = 0; tap < down.taps; ++tap) {
            const Pixel* row = atlas.pages[page].row(area.y + down.firsts[y] + tap) + area.x;
            add_row(row, down.weights[y * down.taps + tap], columns);
        }
        filter_across(columns, across, boxes);
        store_means(boxes, result.row(y));
    }
    return result;
}

}  // namespace tirno::desktop
