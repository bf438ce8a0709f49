// The windows that open over the front, the menu's controls, and the face they write in.
#include <string>

#include "assets/controls.h"
#include "families/families.h"
#include "studio/key.h"
#include "studio/lettering.h"
#include "studio/ornaments.h"

namespace tirno::pictures {
namespace {

// Shared by the title plate and the rays behind it, so that the rays spread from the title.
constexpr double title_row = 44;

constexpr Box box_of(Rect area) {
    // The factor turns whole numbers into doubles, which the braces would otherwise refuse as a
    // narrowing conversion.
    return {1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height};
}

// The area as its own picture sees it.
constexpr Box extent_of(Rect area) {
    return box_of({0, 0, area.width, area.height});
}

void window(Canvas& canvas, Box box) {
    // The inset leaves room inside the box for part of the haze and the rim.
    const Shape pane = rounded(box.inset(3), 2 * corner_radius);
    canvas.haze(pane.grown(6).at({1, 2}), black.faded(0.9), 4);
    canvas.fill(pane, downward({{0, mix(midnight.body, midnight.bright, 0.55)},
                                {0.45, midnight.body},
                                {1, mix(midnight.body, midnight.deep, 0.5)}}));
    canvas.within(pane, [&] {
        canvas.fill(rays({box.centre().x, title_row}, box.width, 48),
                    outward({{0, blue.bright.faded(0.2)}, {0.5, blue.body.faded(0)}}));
    });
    // The inner shadow and the rims follow the fills, which would otherwise cover them.
    canvas.hollow(pane, black.faded(0.7), 6);
    rim(canvas, pane, 5);
    rim(canvas, plaque(box.inset(11), 9), 0.9);
}

void title_plate(Canvas& canvas, double centre, const std::string& title, const Hue& hue) {
    const Box plate = around({centre, title_row}, 190, 46);
    // One scroll starts at the plate's right end and is mirrored around the window's centre. The
    // plate comes afterwards and lies over the joints.
    filigree(canvas, scroll(68).at({plate.right(), title_row}).with_mirror_image(centre));
    lamp(canvas, plaque(plate), hue, dark);
    const Shape word = script(title, 27).fitted(158).at(plate.centre());
    shadow(canvas, word, 1.4);
    metal(canvas, word, 0.6, yellow);
    // The crest reaches from y -16 to 22, so it rises above the window's top edge and just
    // overlaps the plate, which begins at 21.
    const Box crest = around({centre, 3}, 54, 38);
    shadow(canvas, crown_sign(crest), 2);
    crown(canvas, crest);
}

void message_window(Canvas& canvas, const std::string& title, const Hue& hue) {
    const Box box = extent_of(message_window_area);
    window(canvas, box);
    title_plate(canvas, box.centre().x, title, hue);
    // The text area keeps its position because it is measured from the window's corner, whereas
    // the window's own area is moved to the origin. The panel extends 5 beyond the text on all
    // sides.
    panel(canvas, rounded(box_of(message_text_area).inset(-5)), midnight, 1.2);
}

void small_error_window(Canvas& canvas) {
    constexpr Box box{0, 0, 130, 64};
    window(canvas, box);
    metal(canvas, script("Fehler", 24).at(box.centre()), 0.7);
}

// The names of the settings stand level with their sliders.
void setting_name(Canvas& canvas, Point place, const std::string& name) {
    const Shape words = caption(name, 21);
    // Subtracting the left bound makes names of different lengths start at the same x. If the
    // bounds begin at -40, the words are placed at 52 and their edge falls at 12 from the given
    // place.
    const Vec start{place.x + 12 - words.bounds().x, place.y + head_area.height / 2.0};
    shadow(canvas, words.at(start), 1.4);
    metal(canvas, words.at(start), 0.5);
}

void menu_window(Canvas& canvas) {
    const Box box = extent_of(menu_window_area);
    window(canvas, box);
    for (const Point slider : {slider_place, slider2_place}) {
        // The row is 8 higher than the knob and starts 4 above it, so the knob has the same margin
        // above and below.
        const Box row{24, slider.y - 4.0, box.width - 48, head_area.height + 8};
        panel(canvas, plaque(row), midnight, 1.2);
    }
    // Only this name is part of the window; the other setting's name is a picture of its own,
    // "menu_auszahlquote".
    setting_name(canvas, {quote_place.x, slider_place.y}, "LAUTSTÄRKE");
}

// A groove with rounded ends, of those half heights at its left and right ends.
Shape wedge(double left, double right, double y, double thin, double thick) {
    const auto at = [](double across, double down) {
        return std::to_string(across) + ' ' + std::to_string(down);
    };
    const double bulge = 4 / 3.0;  // the controls of a Bézier curve that bends as a half circle
    // Control points at 4/3 of the half height make the curve bulge by exactly that half height,
    // since a cubic reaches three quarters of the way to them. For a half height of 6 they lie 8
    // out and the end reaches 6.
    return path("M " + at(left, y - thin) + " L " + at(right, y - thick) + " C " +
                at(right + thick * bulge, y - thick) + ' ' + at(right + thick * bulge, y + thick) +
                ' ' + at(right, y + thick) + " L " + at(left, y + thin) + " C " +
                at(left - thin * bulge, y + thin) + ' ' + at(left - thin * bulge, y - thin) + ' ' +
                at(left, y - thin) + " Z");
}

// The track does not move with the knob, so it is one plain colour, and only its breadth grows
// from quiet to loud.
void slider_track(Canvas& canvas) {
    // The knob's centre at its quietest position; the marks and the groove are measured from here,
    // so they line up with the knob as it travels.
    const Vec start = extent_of(head_area).centre();
    for (int tenth = 0; tenth <= 10; ++tenth) {
        // Marks 0, 5 and 10 are the long ones. The groove is painted afterwards and covers the
        // middle of all eleven.
        const double length = tenth % 5 == 0 ? 40 : 28;
        gild(canvas, pill(around(start + Vec{slider_travel * tenth / 10.0, 0}, 1.2, length)));
    }
    const Shape groove = wedge(start.x - 6, start.x + slider_travel + 4, start.y, 1.6, 6);
    canvas.fill(groove, mix(amber.deep, amber.body, 0.45));
    canvas.hollow(groove, black.faded(0.7), 1.6);
    rim(canvas, groove, 1.8);
}

void add_key(Library& library, const std::string& name, const Key& key, Light light) {
    library.add_frames(name, [&](Canvas& canvas, int frame) {
        // The collar is the same in all frames; only the cap is told the frame.
        key_collar(canvas, key);
        key_cap(canvas, key, light, frame);
    });
}

void add_menu(Library& library) {
    library.add("menu_fenster", menu_window);
    library.add("_fenster_menu", [](Canvas& canvas) {
        title_plate(canvas, menu_window_area.width / 2.0, "Menü", red);
    });
    library.add("menu_auszahlquote",
                [](Canvas& canvas) { setting_name(canvas, {}, "AUSZAHLQUOTE"); });
    library.add("slider", slider_track);

    // The knob stays dark, for the machine writes its value on it.
    add_key(library, "head", {{7, 13, 62, 45}, blue, {}, 3}, dark);
    // A bar centred on the origin, turned both ways, makes the cross on the closing key.
    const Shape bar = pill(around({}, 24, 5));
    add_key(library, "xx",
            {extent_of(rss_close_area).inset(14), red, bar.turned(45) + bar.turned(-45), 3},
            glowing);

    // The three commands differ only in name, area, hue and word. Fitting the word to 116 keeps a
    // long one on its key.
    const auto add_command = [&](const char* name, Rect area, const Hue& hue, const char* word) {
        add_key(library, name, {extent_of(area).inset(10), hue, headline(word, 15).fitted(116)},
                glowing);
    };
    add_command("menu_reset", m_reset_area, amber, "RESET");
    add_command("btn_vollbild", m_vollbild_area, green, "VOLLBILD");
    add_command("menu_exit", m_exit_area, red, "BEENDEN");
}

void glyph(Canvas& canvas, int frame) {
    const Vec left_middle{0, glyph_height / 2.0};
    // The last frame shows an empty box instead of a character, whatever glyphs holds there. A new
    // character must therefore go in before the last entry.
    const bool stand_in = frame + 1 == int{glyphs.size()};
    const Shape shape = stand_in ? rounded({2, -6, glyph_width - 4, 12}, 1).line(1.2)
                                 : typewritten(glyphs[frame], glyph_width);
    // The same shape slightly lower in black, painted first, serves as the letter's shadow.
    canvas.fill(shape.at(left_middle + Vec{0.3, 0.8}), black.faded(0.7));
    canvas.fill(shape.at(left_middle), cream);
}

}  // namespace

void add_windows(Library& library) {
    library.add("fenster_laden",
                [](Canvas& canvas) { message_window(canvas, "Spieldaten", blue); });
    library.add("fenster_fehler", [](Canvas& canvas) { message_window(canvas, "Fehler", red); });
    library.add("fenster_fehler_klein", small_error_window);
    add_menu(library);
    // Frame n shows entry n of glyphs, so the symbol's number of frames has to match that list:
    // with fewer, the box at the end is not painted.
    library.add_frames("schrift", glyph);
}

}  // namespace tirno::pictures
