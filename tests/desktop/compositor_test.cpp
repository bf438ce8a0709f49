// Scaling and repainting, at sizes that shrink, enlarge and stretch the pictures.

#include "desktop/compositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "desktop/scaling.h"

namespace tirno::desktop {
namespace {

// Checks repainting against a fresh start, and scaling against twins and arithmetic. The first
// test updates a screen from only the areas that paint reports, and compares it with what a new
// canvas paints. The others draw noise or white and compare or measure the result. The last two
// skip the first viewport, a single pixel.
constexpr Rect viewports[] = {{0, 0, 1, 1}, {9, 0, 233, 330}, {0, 3, 600, 850}, {0, 0, 1531, 407}};

// One page of translucent noise.
Atlas noise(std::vector<Atlas::Image> images) {
    Atlas atlas{2, {Bitmap(700, 700)}, std::move(images)};
    std::mt19937 random;
    for (Pixel& pixel : atlas.pages[0].pixels) {
        pixel[alpha] = random();
        // Colours never exceed alpha, as premultiplied pixels require: alpha 99 allows 0 to 99,
        // and alpha 0 only 0.
        for (int c = 0; c < alpha; ++c) pixel[c] = random() % (pixel[alpha] + 1);
    }
    return atlas;
}

struct Canvas {
    Canvas(const Atlas& atlas, Rect viewport)
        : bitmap(viewport.width + 2 * viewport.x, viewport.height + 2 * viewport.y),
          compositor(atlas, view_of(bitmap), viewport) {}

    // Has to stay declared before the compositor, which is built on a view of it, for members are
    // initialised in this order.
    Bitmap bitmap;
    Compositor compositor;
};

std::pmr::vector<Pixel> painted(const Atlas& atlas, Rect viewport,
                                const std::vector<Sprite>& sprites) {
    Canvas canvas(atlas, viewport);
    canvas.compositor.paint(sprites);
    return canvas.bitmap.pixels;
}

TEST(Compositor, PresentingOnlyTheChangedAreasGivesThePictureOfAFullRepaint) {
    const Atlas atlas = noise({{0, {0, 0, 700, 700}, {-20, -3}},
                               {0, {5, 9, 150, 91}, {7, 0}},
                               {0, {300, 40, 33, 260}, {0, 0}},
                               {0, {1, 1, 1, 1}, {0, 0}}});
    std::mt19937 random;
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    const auto any_sprite = [&] {
        // Places start at -100, so that some lie left of or above the picture. The first number
        // has to stay below the count of images above.
        return Sprite{below(4), below(700) - 100, below(950) - 100, below(2) ? opaque : 99};
    };
    for (const Rect viewport : viewports) {
        Canvas canvas(atlas, viewport);
        Bitmap screen = canvas.bitmap;
        std::vector<Sprite> sprites(12);
        std::ranges::generate(sprites, any_sprite);
        for (int round = 0; round < 30; ++round) {
            // Rounds 0, 3, 6 change the order, 1, 4, 7 replace a sprite, and 2, 5, 8 touch only an
            // opacity. Two equal indices leave the list as it was.
            if (round % 3 == 0) std::swap(sprites[below(12)], sprites[below(12)]);
            if (round % 3 == 1) sprites[below(12)] = any_sprite();
            if (round % 3 == 2) sprites[below(12)].opacity = below(opaque);
            for (const Rect area : canvas.compositor.paint(sprites)) {
                for (int y = area.y; y < area.y + area.height; ++y) {
                    // An area that changed without being reported stays stale on the screen and
                    // fails the comparison below.
                    std::copy_n(canvas.bitmap.row(y) + area.x, area.width, screen.row(y) + area.x);
                }
            }
            ASSERT_TRUE(screen.pixels == painted(atlas, viewport, sprites)) << round;
            ASSERT_TRUE(canvas.compositor.paint(sprites).empty());
        }
    }
}

TEST(Scaling, TwinsMeetExactlyHoweverTheyWereTrimmed) {
    const Rect ink{13, 7, 51, 40};
    Atlas atlas = noise({{0, {0, 0, 80, 60}, {0, 0}}, {0, ink, ink.corner()}});
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            // With all outside the ink cleared, both images show the same pixels; the second one's
            // offset restores the 13 and 7 trimmed away.
            if (!ink.contains({x, y})) atlas.pages[0].row(y)[x] = {};
        }
    }
    for (const Rect viewport : viewports) {
        EXPECT_TRUE(painted(atlas, viewport, {{0, 101, 57}}) ==
                    painted(atlas, viewport, {{1, 101, 57}}));
    }
}

TEST(Scaling, APictureLiesWithinAQuarterPixelOfItsPlace) {
    Atlas atlas = noise({{0, {0, 0, 40, 40}, {0, 0}}});
    std::ranges::fill(atlas.pages[0].pixels, Pixel{255, 255, 255, 255});
    for (const Rect viewport : std::span(viewports).subspan(1)) {
        for (int x = -9; x < 30; ++x) {
            const Sprite sprite{0, x, 5};
            const Bitmap white = scaled(atlas, sprite, viewport, std::pmr::get_default_resource());
            double mass = 0;
            double moment = 0;
            for (int i = 0; i < white.width; ++i) {
                mass += white.row(white.height / 2)[i][alpha];
                moment += white.row(white.height / 2)[i][alpha] * (i + 0.5);
            }
            // The weighted mean counts from the bitmap's own left edge, so the footprint's place
            // is added. At two atlas pixels to a picture unit, the 40 wide image has its middle at
            // x + 10.
            const double middle = footprint(atlas, sprite, viewport).x - viewport.x + moment / mass;
            ASSERT_NEAR(middle, (x + 10.0) * viewport.width / picture_width, 0.27) << x;
        }
    }
}

TEST(Scaling, WhiteStaysWhiteToItsEdgesAndCoversItsTrueArea) {
    Atlas atlas = noise({{0, {10, 10, 301, 203}, {1, 0}}});
    std::ranges::fill(atlas.pages[0].pixels, Pixel{255, 255, 255, 255});
    for (const Rect viewport : std::span(viewports).subspan(1)) {
        const Bitmap white = scaled(atlas, {0, 77, 31}, viewport, std::pmr::get_default_resource());
        double area = 0;
        for (const Pixel pixel : white.pixels) {
            // In premultiplied white, colour equals alpha even where an edge pixel is only partly
            // covered; a difference would show as a fringe.
            ASSERT_EQ(pixel[0], pixel[alpha]);
            area += pixel[alpha] / 255.0;
        }
        EXPECT_EQ(white.row(white.height / 2)[white.width / 2][alpha], 255);
        // 301.0 keeps the division from cutting a share below 1 to 0.
        const double share = 301.0 * 203 / (2 * picture_width * 2 * picture_height);
        EXPECT_NEAR(area, share * viewport.width * viewport.height, 2);
    }
}

}  // namespace
}  // namespace tirno::desktop
