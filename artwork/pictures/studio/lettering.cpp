// Pango sets each text at a large size, and its outlines are scaled down from there.
#include "studio/lettering.h"

#include <pango/pangocairo.h>

#include <stdexcept>

#include "platform/owned.h"

namespace tirno::pictures {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;
using Description = Owned<PangoFontDescription, pango_font_description_free>;

// Only the precision depends on this size, since set() scales it away again. Curves are flattened
// with a fixed tolerance, so the errors shrink along with the outlines.
constexpr int em = 400;

// The capital is the character whose height stands for the face's size. For the segments it is the
// 8, which uses all of them.
struct Face {
    const char* description;
    double tracking = 0;  // in ems
    const char* capital = "H";
};

constexpr Face headline_face{"League Spartan, Heavy", 0.01};
constexpr Face caption_face{"Bebas Neue, Bold", 0.045};
constexpr Face script_face{"Lobster Two, Bold Italic"};
constexpr Face segment_face{"DSEG7 Classic, Bold Italic", 0, "8"};
constexpr Face typewriter_face{"League Mono, Semi-Bold Semi-Expanded"};

// Pango takes another font without a word when it lacks the one asked for, or a character of it.
void check_fonts(PangoLayout* layout, const Face& face) {
    const PangoFontDescription* wanted = pango_layout_get_font_description(layout);
    bool right = pango_layout_get_unknown_glyphs_count(layout) == 0;
    // Pango splits a line into runs by font, so a single replaced character shows up as a run of
    // its own.
    for (GSList* run = pango_layout_get_line_readonly(layout, 0)->runs; run; run = run->next) {
        const Description loaded{
            pango_font_describe(static_cast<PangoLayoutRun*>(run->data)->item->analysis.font)};
        // The comparison includes the size, and the loaded font may state it in points. Giving it
        // the same absolute size as in lay_out leaves only the real differences, such as family,
        // weight or slant.
        pango_font_description_set_absolute_size(loaded.get(), em * PANGO_SCALE);
        right = right && pango_font_description_equal(loaded.get(), wanted);
    }
    if (!right) {
        throw std::runtime_error(std::string("the font \"") + face.description +
                                 "\" is not installed or cannot write \"" +
                                 pango_layout_get_text(layout) + '"');
    }
}

Layout lay_out(cairo_t* cairo, const Face& face, const std::string& text) {
    // Hinting would make the pictures depend on the desktop they were baked on.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options{
        cairo_font_options_create()};
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    // Has to come before pango_cairo_create_layout, which takes the options over from the context.
    cairo_set_font_options(cairo, options.get());

    const Description font{pango_font_description_from_string(face.description)};
    pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
    // The list takes ownership of the attribute, which is why nothing here frees it. The spacing
    // applies to the whole text: 0.045 ems of 400 are 18 pixels, given in Pango's fine units.
    pango_attr_list_insert(
        attributes.get(),
        pango_attr_letter_spacing_new(static_cast<int>(face.tracking * em * PANGO_SCALE)));

    Layout layout{pango_cairo_create_layout(cairo)};
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    check_fonts(layout.get(), face);
    return layout;
}

// The text as Pango sets it, standing on y = 0.
Shape outlines(const Face& face, const std::string& text) {
    // Only the path is wanted and nothing is drawn, so a single pixel will do.
    const Owned<cairo_surface_t, cairo_surface_destroy> nowhere{
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)};
    const Owned<cairo_t, cairo_destroy> cairo{cairo_create(nowhere.get())};
    const Layout layout = lay_out(cairo.get(), face, text);
    // Takes the first line only, as check_fonts does, so a text must not contain a line break.
    pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
    const Owned<cairo_path_t, cairo_path_destroy> traced{cairo_copy_path_flat(cairo.get())};

    Shape shape;
    Contour contour;
    // An element's length counts its header and its points. The path is flat, so there are no
    // curves and a move or a line has just one point, at index 1.
    for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
        const cairo_path_data_t* element = &traced->data[i];
        if (element->header.type == CAIRO_PATH_MOVE_TO) contour.points.clear();
        // A contour is kept only when it closes. Cairo adds a move after each close, and the lone
        // point from the last one is dropped in this way.
        if (element->header.type == CAIRO_PATH_CLOSE_PATH) {
            shape.contours.push_back(contour);
        } else {
            contour.points.push_back({element[1].point.x, element[1].point.y});
        }
    }
    return shape;
}

Shape set(const Face& face, const std::string& text, double size) {
    // If the capital stands 280 high on y = 0, its centre is at -140. The text moves down by 140,
    // and for a size of 10 it is then scaled by 10 / 280 about that new middle.
    const Box capital = outlines(face, face.capital).bounds();
    return outlines(face, text).at({0, -capital.centre().y}).scaled(size / capital.height);
}

Shape centred(const Shape& shape) {
    // Moves sideways only: the height stays set by the capitals, so a descender doesn't push a
    // word upward.
    return shape.at({-shape.bounds().centre().x, 0});
}

}  // namespace

Shape headline(const std::string& text, double size) {
    return centred(set(headline_face, text, size));
}

Shape caption(const std::string& text, double size) {
    return centred(set(caption_face, text, size));
}

Shape script(const std::string& text, double size) {
    return centred(set(script_face, text, size));
}

Shape seven_segments(int digit, double size) {
    return set(segment_face, std::to_string(digit), size);
}

Shape typewritten(char32_t character, double pitch) {
    const auto width_of = [](const char* text) {
        return set(typewriter_face, text, 1).bounds().width;
    };
    // g_unichar_to_utf8 writes at most six bytes and no terminator; the zeros supply it.
    char utf8[8] = {};
    g_unichar_to_utf8(character, utf8);
    // Two letters are wider than one by exactly one advance, as the space at the outer sides
    // cancels out. With an advance of 0.8 at size 1, a pitch of 8 gives a size of 10.
    return set(typewriter_face, utf8, pitch / (width_of("HH") - width_of("H")));
}

std::string amount(int cents) {
    // Adding 100 and dropping the first digit keeps a leading zero: 5 cents become 105, then "05",
    // and the result is "0,05". The amount must not be negative.
    return std::to_string(cents / 100) + ',' + std::to_string(100 + cents % 100).substr(1);
}

}  // namespace tirno::pictures
