// The canvas on Cairo. Cairo draws the outlines; softness and relief are computed on planes.
#include "studio/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tirno::pictures {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

// In pixels, with a margin of 64 units round the front. Its corner is negative, so strokes that
// reach left of or above the front still have room.
constexpr Rect sheet = widened({0, 0, picture_width* scale, picture_height* scale}, 64 * scale);

// The way the light travels: it comes from above and a little from the left.
constexpr Vec light_direction{0.45, 0.89};

// Where Cairo keeps red, green, blue and alpha in a pixel's word.
constexpr int channel_shifts[] = {16, 8, 0, 24};

// Rounds outward to whole units before it scales, so every area it returns begins and ends on a
// unit. A box from 1.2 to 3.7 covers units 1 to 4: it begins at pixel 1 * scale and is 3 * scale
// wide.
Rect pixels_of(Box box) {
    const int x = static_cast<int>(std::floor(box.x));
    const int y = static_cast<int>(std::floor(box.y));
    return {x * scale, y * scale, (static_cast<int>(std::ceil(box.right())) - x) * scale,
            (static_cast<int>(std::ceil(box.bottom())) - y) * scale};
}

// A surface that holds those pixels and is drawn on in picture units.
Surface surface_for(Rect area, cairo_format_t format) {
    Surface surface{cairo_image_surface_create(format, area.width, area.height)};
    // The unit u lands on pixel u * scale - area.x of the surface. Cairo applies the same mapping
    // when the surface serves as a source or a mask, so lay and stencil can place theirs at 0, 0
    // and still hit the right spot.
    cairo_surface_set_device_scale(surface.get(), scale, scale);
    cairo_surface_set_device_offset(surface.get(), -area.x, -area.y);
    return surface;
}

// The pixels of such a surface, to be read and written directly.
template <typename Word>
class Access {
public:
    // Cairo may hold back drawing, so it is flushed before the memory is read. The destructor then
    // tells Cairo that the memory may have changed; an Access that was written through has to end
    // before Cairo uses the surface again.
    Access(const Surface& surface, Rect area) : surface_(surface.get()), area_(area) {
        cairo_surface_flush(surface_);
    }
    Access(const Access&) = delete;
    ~Access() { cairo_surface_mark_dirty(surface_); }

    // Takes the same pixel coordinates as the area, not those of the surface, and doesn't check
    // them. The stride counts bytes, so the row is found before the cast to Word.
    Word& at(int x, int y) const {
        return reinterpret_cast<Word*>(data_ + (y - area_.y) * stride_)[x - area_.x];
    }

private:
    cairo_surface_t* surface_;
    Rect area_;
    // This initialiser and the next read surface_, which therefore has to stay declared above
    // them.
    unsigned char* data_ = cairo_image_surface_get_data(surface_);
    int stride_ = cairo_image_surface_get_stride(surface_);
};

void trace(cairo_t* cairo, const Shape& shape) {
    cairo_new_path(cairo);
    for (const Contour& contour : shape.contours) {
        // Without a new sub-path, a line would join the end of an open contour to the start of the
        // next.
        cairo_new_sub_path(cairo);
        for (const Vec point : contour.points) cairo_line_to(cairo, point.x, point.y);
        if (contour.closed) cairo_close_path(cairo);
    }
}

void draw(cairo_t* cairo, const Shape& shape) {
    trace(cairo, shape);
    // The fill keeps the path for the stroke, which lays the pen along the same contours and so
    // widens a filled shape by half the pen's width. A pen of 0 adds nothing.
    if (shape.filled) cairo_fill_preserve(cairo);
    cairo_set_line_width(cairo, shape.pen);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cairo);
}

// How much of each pixel the shape covers, with room round it for a blur of that softness.
Plane cover_of(const Shape& shape, double softness) {
    // The extra pixel lets relief compare neighbours right up to the end of the blur.
    Plane cover(widened(pixels_of(shape.bounds()), blur_reach(softness * scale) + 1));
    const Surface surface = surface_for(cover.area, CAIRO_FORMAT_A8);
    // A new context paints in opaque black, and an A8 surface keeps only the alpha, so each byte
    // is the coverage from 0 to 255.
    draw(Cairo{cairo_create(surface.get())}.get(), shape);
    const Access<std::uint8_t> bytes(surface, cover.area);
    for_each_pixel(cover.area, [&](int x, int y) { cover.at(x, y) = bytes.at(x, y) / 255.0F; });
    return cover;
}

Pattern pattern_for(const Gradient& gradient, Box box) {
    // The gradient is laid out on a unit square. The outward one has a radius of half the
    // diagonal, so its stop at 1 falls on the corners.
    const bool down = gradient.direction == Gradient::downward;
    Pattern pattern{
        gradient.direction == Gradient::outward
            ? cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, std::numbers::sqrt2 / 2)
            : cairo_pattern_create_linear(0, 0, down ? 0 : 1, down ? 1 : 0)};
    for (const auto& [at, colour] : gradient.stops) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), at, colour.red, colour.green, colour.blue,
                                          colour.alpha);
    }
    // A pattern's matrix leads from the canvas to the pattern, hence the inverse scale. With a box
    // at x = 10 and 20 wide, the point 20 becomes (20 - 10) / 20 = 0.5. The box must have a width
    // and a height, since both are divisors.
    cairo_matrix_t onto_box;
    cairo_matrix_init_scale(&onto_box, 1 / box.width, 1 / box.height);
    cairo_matrix_translate(&onto_box, -box.x, -box.y);
    cairo_pattern_set_matrix(pattern.get(), &onto_box);
    return pattern;
}

void dip(cairo_t* cairo, Colour colour) {
    cairo_set_source_rgba(cairo, colour.red, colour.green, colour.blue, colour.alpha);
}

}  // namespace

Canvas::Canvas()
    : surface_(surface_for(sheet, CAIRO_FORMAT_ARGB32)), cairo_(cairo_create(surface_.get())) {}

void Canvas::fill(const Shape& shape, Colour colour) {
    dip(cairo_.get(), colour);
    draw(cairo_.get(), shape);
    touch(pixels_of(shape.bounds()));
}

void Canvas::fill(const Shape& shape, const Gradient& gradient) {
    // Cairo takes its own reference to the pattern, so the temporary may end with this statement.
    cairo_set_source(cairo_.get(), pattern_for(gradient, shape.bounds()).get());
    draw(cairo_.get(), shape);
    touch(pixels_of(shape.bounds()));
}

void Canvas::erase(const Shape& shape) {
    // The context is shared by all strokes, so the usual operator has to be put back afterwards.
    // The touched area needn't shrink, because image() trims by what is really there.
    cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_CLEAR);
    draw(cairo_.get(), shape);
    cairo_set_operator(cairo_.get(), CAIRO_OPERATOR_OVER);
}

void Canvas::haze(const Shape& shape, Colour colour, double softness) {
    stencil(blurred(cover_of(shape, softness), softness * scale), colour);
}

void Canvas::hollow(const Shape& shape, Colour colour, double softness) {
    Plane cover = cover_of(shape, softness);
    const Plane open = blurred(cover, softness * scale);
    for (std::size_t i = 0; i < cover.values.size(); ++i) {
        // On a straight edge the blur is about 0.5, which gives a factor of 1 and the full colour;
        // deep inside it is 1, which gives 0. At a sharp corner with a blur of 0.25 the factor is
        // 1.5, and stencil cuts the excess off.
        cover.values[i] *= 2 * (1 - open.values[i]);
    }
    stencil(cover, colour);
}

void Canvas::relief(const Shape& shape, double bevel, Colour light, Colour shade) {
    // The blurred shape serves as a map of heights, and its slope decides the lighting.
    const Plane cover = cover_of(shape, bevel);
    const Plane height = blurred(cover, bevel * scale);
    // A wider blur has a gentler slope. Multiplying by its width evens that out, so that the
    // strength of the lighting hardly depends on the bevel.
    const double steepness = 1.6 * bevel * scale;
    Plane lit(cover.area);
    Plane shaded(cover.area);
    // One pixel less on each side, because the slope is taken from the neighbours. On an upper
    // edge the height grows downward, along with the light, so facing is positive and the pixel is
    // lit; on a lower edge it is negative and the pixel is shaded.
    for_each_pixel(widened(cover.area, -1), [&](int x, int y) {
        const double facing =
            steepness * (light_direction.x * (height.at(x + 1, y) - height.at(x - 1, y)) +
                         light_direction.y * (height.at(x, y + 1) - height.at(x, y - 1)));
        (facing > 0 ? lit : shaded).at(x, y) = cover.at(x, y) * std::min(std::abs(facing), 1.0);
    });
    stencil(shaded, shade);
    stencil(lit, light);
}

void Canvas::within(const Shape& shape, const std::function<void()>& painter) {
    // The painter may touch areas that the clip keeps clean. Its marks are dropped afterwards, and
    // only the shape's bounds count. Calls can be nested, as each clip narrows the one before.
    const Rect touched_before = touched_;
    cairo_save(cairo_.get());
    trace(cairo_.get(), shape);
    cairo_clip(cairo_.get());
    painter();
    cairo_restore(cairo_.get());
    touched_ = touched_before;
    touch(pixels_of(shape.bounds()));
}

void Canvas::lay(const Image& image, const Shape& where) {
    const Surface source = surface_for(image.area, CAIRO_FORMAT_ARGB32);
    {
        // The inner block ends this access, and so reports the new pixels to Cairo, before the
        // surface is used as a source.
        const Access<std::uint32_t> words(source, image.area);
        for_each_pixel(image.area, [&](int x, int y) {
            std::uint32_t word = 0;
            for (int i = 0; i < 4; ++i) {
                word |= std::uint32_t{image.at(x, y)[i]} << channel_shifts[i];
            }
            words.at(x, y) = word;
        });
    }
    within(where, [&] {
        cairo_set_source_surface(cairo_.get(), source.get(), 0, 0);
        cairo_paint(cairo_.get());
    });
}

void Canvas::smear(const Canvas& source, Box box, double softness) {
    const Image sharp = source.image();
    const Access<std::uint32_t> words(surface_, sheet);
    for (int channel = 0; channel < 4; ++channel) {
        const Plane plane = blurred_down(channel_of(sharp, channel, 0), softness * scale);
        for_each_pixel(pixels_of(box), [&](int x, int y) {
            // The bits are combined with those already there, so the box must still be empty on
            // this canvas. All four channels stay multiplied by alpha, as image() delivers them.
            words.at(x, y) |= std::lround(plane.at(x, y)) << channel_shifts[channel];
        });
    }
    touch(pixels_of(box));
}

Image Canvas::image() const {
    const Access<std::uint32_t> words(surface_, sheet);
    const auto channel_at = [&words](int x, int y, int channel) {
        return static_cast<std::uint8_t>(words.at(x, y) >> channel_shifts[channel]);
    };

    // The last trace of a haze is invisible and not worth its room.
    constexpr int faintest_ink = 6;
    Rect ink;
    for_each_pixel(touched_, [&](int x, int y) {
        if (ink.contains({x, y}) || channel_at(x, y, alpha_channel) < faintest_ink) return;
        // Grows the area by the whole unit round this pixel, so the remaining pixels of that unit
        // pass the quick test above.
        ink = united(ink, pixels_of({1.0 * x / scale, 1.0 * y / scale, 1.0 / scale, 1.0 / scale}));
    });

    // Even a blank has to have a size.
    Image image(ink.width > 0 ? ink : pixels_of({0, 0, 1, 1}));
    for_each_pixel(image.area, [&](int x, int y) {
        for (int i = 0; i < 4; ++i) image.at(x, y)[i] = channel_at(x, y, i);
    });
    return image;
}

void Canvas::touch(Rect area) {
    touched_ = united(touched_, area);
    // If the union with the sheet is larger than the sheet, something reached past it. The whole
    // sheet then counts as touched, which keeps image() from reading outside the surface at the
    // price of a longer search.
    const Rect reach = united(touched_, sheet);
    if (reach.width > sheet.width || reach.height > sheet.height) touched_ = sheet;
}

void Canvas::stencil(const Plane& cover, Colour colour) {
    const Surface mask = surface_for(cover.area, CAIRO_FORMAT_A8);
    {
        const Access<std::uint8_t> bytes(mask, cover.area);
        for_each_pixel(cover.area, [&](int x, int y) {
            // Covers above 1, as hollow makes them, would not fit into a byte without the clamp.
            bytes.at(x, y) =
                static_cast<std::uint8_t>(std::clamp(cover.at(x, y), 0.0F, 1.0F) * 255);
        });
    }
    dip(cairo_.get(), colour);
    // Lays the colour on in proportion to the mask, over what is already painted.
    cairo_mask_surface(cairo_.get(), mask.get(), 0, 0);
    touch(cover.area);
}

}  // namespace tirno::pictures
