// Gaussian blurs, written as sums of shifted rows so that the compiler can vectorise them.
#include "studio/plane.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tirno::pictures {
namespace {

std::vector<float> bell_curve(double sigma) {
    std::vector<float> weights;
    // The curve has 2 * reach + 1 weights with its peak in the middle, 7 for a sigma of 1. Sigma
    // must be above 0, as it is a divisor.
    for (int i = -blur_reach(sigma); i <= blur_reach(sigma); ++i) {
        weights.push_back(static_cast<float>(std::exp(-i * i / (2 * sigma * sigma))));
    }
    // The tails are cut off, so the weights are divided by their sum to add up to 1 and keep the
    // overall brightness.
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
    for (float& weight : weights) weight /= sum;
    return weights;
}

Plane blurred_along(Point step, const Plane& plane, double sigma) {
    const Rect area = plane.area;
    const auto weights = bell_curve(sigma);
    const int reach = blur_reach(sigma);
    Plane result(area);
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int i = -reach; i <= reach; ++i) {
            const Point shift{i * step.x, i * step.y};
            const Point source{area.x + std::max(shift.x, 0), y + shift.y};
            // Rows and columns beyond the area count as 0. For a width of 10, a shift of 3 adds 7
            // values from x + 3 onto x, and a shift of -3 adds 7 from x onto x + 3.
            if (!area.contains(source) || -shift.x >= area.width) continue;
            const float* from = &plane.at(source.x, source.y);
            float* to = &result.at(source.x - shift.x, y);
            const float weight = weights[i + reach];
            for (int x = 0; x < area.width - std::abs(shift.x); ++x) to[x] += weight * from[x];
        }
    }
    return result;
}

}  // namespace

Plane channel_of(const Image& image, int channel, int margin) {
    // The margin gives a later blur room to spread, since a blurred plane keeps its area.
    Plane plane(widened(image.area, margin));
    for_each_pixel(image.area, [&](int x, int y) { plane.at(x, y) = image.at(x, y)[channel]; });
    return plane;
}

int blur_reach(double sigma) {
    return static_cast<int>(std::ceil(2.6 * sigma));
}

Plane blurred_down(const Plane& plane, double sigma) {
    return blurred_along({0, 1}, plane, sigma);
}

Plane blurred(const Plane& plane, double sigma) {
    // Two passes give the same bell as one square kernel for far fewer sums: 26 a pixel instead of
    // 169 at a reach of 6.
    return blurred_along({1, 0}, blurred_down(plane, sigma), sigma);
}

}  // namespace tirno::pictures
