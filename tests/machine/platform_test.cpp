// The floor below the machine: time, numbers as text, addresses, lettering, the controls' reach and
// the viewport.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/controls.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/text_field.h"
#include "platform/url.h"
#include "platform/viewport.h"
#include "rig/headless.h"

namespace tirno {
namespace {

TEST(Clock, UnevenCallsDoNotDrift) {
    Clock clock;
    int beats = 0;
    clock.every(Millis{50}, [&] { ++beats; });
    // The calls come every 17 ms and so nearly always late for a beat. A timer that counted its
    // next 50 ms from the call would fall behind and miss the 1200 beats.
    for (Millis now{0}; now < Millis{60'000}; now += Millis{17}) clock.advance(now);
    // The loop's last call is at 59993, so the beat due at 60000 itself needs this one.
    clock.advance(Millis{60'000});
    EXPECT_EQ(beats, 1200);
    EXPECT_EQ(clock.next_due(), Millis{60'050});
}

TEST(Clock, AfterAStallATimerFiresOnceAndKeepsItsGrid) {
    Clock clock;
    int beats = 0;
    clock.every(Millis{120}, [&] { ++beats; });
    // 83 beats of 120 ms have gone by, the last at 9960. They are made up by a single call, and
    // the next stays on the grid at 84 * 120 = 10080.
    clock.advance(Millis{10'000});
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(clock.next_due(), Millis{10'080});
}

TEST(Clock, TheMachineCatchesUpThreeTicksAndNoneWhileItRests) {
    Headless host;
    host.tick(10);
    host.machine.advance(Millis{60'000});
    // Ten ticks by hand and three caught up make 13; the rest of the minute is dropped, so the
    // machine does not race after a stall.
    EXPECT_EQ(host.automat.ablauf.schritt(), 13);

    // The app has no timer that goes on while it rests, so nothing but the window can wake it.
    host.machine.set_resting(true);
    // More than the four digits can show, so a refresh would cut it to 9999; the untouched number
    // proves that none took place.
    host.automat.sonderspiele = 20'000;
    host.machine.advance(Millis{61'000});
    EXPECT_EQ(host.automat.ablauf.schritt(), 13);
    EXPECT_EQ(host.machine.next_due(), Millis::max());
    EXPECT_EQ(host.automat.sonderspiele, 20'000) << "the digits rest too";

    host.machine.set_resting(false);
    // The clock has not moved since the last call, so the refresh comes from waking and not from
    // time gone by.
    host.machine.advance(Millis{61'000});
    EXPECT_EQ(host.automat.sonderspielzahl(), 9999) << "the digits are refreshed as it wakes";
}

// The digits' beats fall between the ticks from step 6 on.
TEST(Clock, TheMachineIsDueOnlyOnItsTicks) {
    Headless host;
    for (int ticks = 1; ticks <= 40; ++ticks) {
        host.tick();
        // host.now already stands at the next tick. A digit timer that asked for a wake-up of its
        // own would make next_due earlier.
        ASSERT_EQ(host.machine.next_due(), host.now) << "after tick " << ticks;
    }
}

TEST(Text, NumbersReadBackAsTheyWereWritten) {
    EXPECT_EQ(decimal_text(5711), "5711");
    EXPECT_EQ(decimal_text(-0.1), "-0.1");
    EXPECT_EQ(decimal_text(1e18), "1000000000000000000");
    // The text must carry enough digits to give back the very same double, from the smallest one
    // above zero to nearly the largest.
    for (const double value : {1.0 / 3, -1.7e308, 5e-324, 4711.000001}) {
        EXPECT_EQ(parse_decimal(decimal_text(value)), value);
    }
    // The whole text has to be a plain finite number: spaces around it, a decimal comma,
    // hexadecimal, or a value too large for a double give nothing, not a partial result.
    for (const char* text : {"", " 1", "1 ", "1,5", "0x10", "nan", "inf", "1e999", "-", "1.2.3"}) {
        EXPECT_EQ(parse_decimal(text), std::nullopt) << text;
    }
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* text : {"", "1.5", "2147483648", "7x"}) {
        EXPECT_EQ(parse_integer(text), std::nullopt) << text;
    }
}

// What the offset's rounding adds below fifteen digits is dropped, and so is a sign left alone.
TEST(Text, AnAmountHeldWithAnOffsetReadsAsItWasGiven) {
    const double offset = 4711;
    // Adding 4711 to 1234.56 and taking it away again leaves a small error in the last binary
    // digits, which must not reach the text. The double just below 4711 leaves a tiny negative
    // rest, which reads 0 and not -0. Whole numbers keep all sixteen digits: 2^53 - 4711 is exact.
    const std::pair<double, const char*> cases[] = {
        {1234.56 + offset, "1234.56"},
        {-5.9 + offset, "-5.9"},
        {0x1p53, "9007199254736281"},
        {std::nextafter(offset, 0), "0"},
        {-0x1p53 + 2 * offset, "-9007199254736281"},
    };
    for (const auto& [held, text] : cases) EXPECT_EQ(decimal_text_less(held, offset), text);
    // Without an offset there is no error to hide, so nothing is cut to fifteen digits.
    EXPECT_EQ(decimal_text_less(1.0 / 3, 0), decimal_text(1.0 / 3));
}

// The display and the save read every amount as they always did, whether a whole one takes the
// integer digits or a fractional, huge or odd one the float printing.
TEST(Text, AmountsReadTheSameOnEitherSideOfTheWholeNumbers) {
    const double offset = 4711;
    const double max = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    // The rows sit around the points where the way of printing may change: fifteen digits, 2^53
    // and 2^63. Beyond 2^53 the difference itself is rounded to a double, so 2^63 - 4711 comes out
    // as 2^63 - 5120. A fraction is cut to fifteen digits: 1e15 + 0.5 leaves 999999999995289.5,
    // which reads 999999999995290. At 1e300 the offset vanishes altogether.
    const std::pair<double, const char*> held_cases[] = {
        {offset, "0"},
        {0, "-4711"},
        {offset + 40, "40"},
        {offset - 5, "-5"},
        {offset + 123456, "123456"},
        {offset + 999999999999999, "999999999999999"},
        {offset + 1e15, "1000000000000000"},
        {0x1p53 + 2, "9007199254736283"},
        {0x1p63, "9223372036854770688"},
        {-0x1p63, "-9223372036854779904"},
        {0x1p64, "18446744073709547520"},
        {offset + 0.1, "0.1"},
        {offset + 1e-9, "0.000000001"},
        {std::nextafter(offset, 1e9), "0"},
        {0.5, "-4710.5"},
        {5e-324, "-4711"},
        {1e15 + 0.5, "999999999995290"},
        {-1e300,
         "-1000000000000000052504760255204420248704468581108159154915854115511802457988908195786"
         "37137508044786404370444383288387817694252323536043057564479218478670698284838720092657"
         "58037378302337947880900593689532349707999450811190389676408800746527427801424945792587"
         "88820056842838115669472196386865459400540160"},
        {max,
         "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058"
         "95586327668781715404589535143824642343213268894641827684675467035375169860499105765512"
         "82076245490090389328944075868508455133942304583236903222948165808559332123348274797826"
         "204144723168738177180919299881250404026184124858368"},
        {-inf, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& [held, text] : held_cases) {
        EXPECT_EQ(decimal_text_less(held, offset), text) << held;
    }
    // With no offset both functions must agree. 999999999999999.5 keeps its sixteenth digit here,
    // and the rows at 2^63 lie on both sides of what a signed 64-bit integer can hold.
    const std::pair<double, const char*> plain_cases[] = {
        {-0.0, "0"},
        {999999999999999.5, "999999999999999.5"},
        {std::nextafter(0x1p63, 0), "9223372036854774784"},
        {-std::nextafter(0x1p63, 0), "-9223372036854774784"},
        {0x1p63, "9223372036854775808"},
        {-0x1p63, "-9223372036854775808"},
    };
    for (const auto& [value, text] : plain_cases) {
        EXPECT_EQ(decimal_text(value), text) << value;
        EXPECT_EQ(decimal_text_less(value, 0), text) << value;
    }
}

TEST(Url, VariablesSurviveEncoding) {
    // Has the characters that would split or end a query, the plus and percent signs that decoding
    // treats specially, and a letter outside ASCII.
    const std::string nasty = "a&b=c d+e#?%/ä";
    std::string address = "http://host/path";
    add_url_variable(address, "x", nasty);
    add_url_variable(address, "y", "");
    // What follows the # is no part of the query, so the x=1 there must not hide the real x or be
    // added to it.
    EXPECT_EQ(url_variable(query_of(address + "#x=1"), "x"), nasty);
    // A variable that is present but empty differs from one that is missing.
    EXPECT_EQ(url_variable(query_of(address), "y"), "");
    EXPECT_EQ(url_variable(query_of(address), "z"), std::nullopt);
    // A plus is a space, but a percent sign without two hexadecimal digits after it stays as it
    // is.
    EXPECT_EQ(url_variable("x=1+%zz%4", "x"), "1 %zz%4");
}

TEST(Url, AHostIsANameWithAPortAtMost) {
    // An IPv6 address needs its brackets, because its own colons could not be told from the one
    // before a port.
    for (const char* host : {"example.org", "127.0.0.1:8080", "[::1]", "[::1]:80", "a-b"}) {
        EXPECT_TRUE(is_host(host)) << host;
    }
    // Whatever would let the address run on into a user name, a path, a query or a fragment is
    // refused, as are an empty port and one outside 1 to 65535.
    for (const char* host : {"", ":80", "a/b", "a?b", "a#", "me@a", "a\\b", "a b", "a:", "a:0",
                             "a:65536", "a:80/", "a:1:2", "[]", "[a]/]", "a%2f"}) {
        EXPECT_FALSE(is_host(host)) << host;
    }
}

TEST(TextField, WrapsAtSpacesAndStaysInItsBox) {
    // Five columns by four rows. "ab cdü" is six letters wide and breaks at its space, with ü
    // counting as one column although UTF-8 gives it two bytes. The seven characters up to 6 have
    // no space to break at and are cut after five. "lost" would need a fifth row and is left out.
    const TextField field{.box = {0, 0, 5 * glyph_width, 4 * glyph_height},
                          .text = "ab cdü\n€123456 7 lost"};
    std::vector<Sprite> sprites;
    field.draw(sprites);

    std::u32string lines[4];
    for (const Sprite& sprite : sprites) {
        // Turns a sprite back into its letter: the row follows from y, and the distance from the
        // font's first image is the index into glyphs.
        lines[sprite.y / glyph_height] += glyphs[sprite.image - Symbol{"schrift"}.image()];
    }
    EXPECT_EQ(lines[0], U"ab");
    EXPECT_EQ(lines[1], U"cdü");
    // The euro sign has no glyph of its own and is drawn as the replacement character.
    EXPECT_EQ(lines[2], U"\uFFFD1234");
    // The row holds 56, a space and 7, but a space makes no sprite.
    EXPECT_EQ(lines[3], U"567");
}

// Each control that takes taps with the menu open, with each knob at both ends of its track.
TEST(Stage, EveryControlTakesAFingertipAndNoTwoOverlap) {
    Headless host;
    host.tick(30);
    host.open_menu();
    // Gathered afresh at each call. Only controls that react to a press or a release count, so
    // mere pictures may overlap them.
    const auto controls = [&host] {
        std::map<std::string, const Control*> found;
        for (const Layer* layer : host.automat.stage.layers()) {
            for (const Control* control : layer->controls) {
                if (control->on_press || control->on_release) found[control->name] = control;
            }
        }
        return found;
    };
    const std::set<std::string> names = {
        "btn_rsk_links",  "btn_aut",     "btn_st",      "btn_sto",      "btn_tei",
        "btn_rsk_rechts", "button_menu", "munz",        "rss_close",    "m_reset",
        "m_vollbild",     "m_exit",      "slider.head", "slider2.head",
    };
    // Areas run up to but not including x + width, so an inner one may share its outer one's edge,
    // and two that just touch do not overlap.
    const auto covers = [](Rect outer, Rect inner) {
        return inner.x >= outer.x && inner.y >= outer.y &&
               inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    const auto overlap = [](Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    constexpr Rect picture{0, 0, picture_width, picture_height};

    for (const int end : {0, slider_travel}) {
        for (const auto& [knob, track] :
             {std::pair{"slider.head", slider_place}, std::pair{"slider2.head", slider2_place}}) {
            // Gripping the knob one pixel inside its corner and letting go at end + 1 brings the
            // corner to exactly end.
            const Point grip = controls().at(knob)->area.corner() + Point{1, 1};
            host.machine.pointer_down(0, grip);
            host.machine.pointer_move(0, menu_window_area.corner() + track + Point{end + 1, 1});
            host.machine.pointer_up(0);
            EXPECT_EQ(controls().at(knob)->area.x, (menu_window_area.corner() + track).x + end);
        }
        std::set<std::string> seen;
        for (const auto& [name, control] : controls()) {
            SCOPED_TRACE(name + " with the knobs at " + std::to_string(end));
            seen.insert(name);
            // The tappable reach may be larger than the drawn area, but has to contain it and stay
            // within the picture.
            const Rect area = reach(control->area);
            EXPECT_GE(area.width, 74);
            EXPECT_GE(area.height, 74);
            EXPECT_TRUE(covers(area, control->area));
            EXPECT_TRUE(covers(picture, area));
            for (const auto& [other_name, other] : controls()) {
                if (other == control) continue;
                EXPECT_FALSE(overlap(area, reach(other->area))) << other_name;
            }
            // A press on each corner of the reach finds the control, which looks pressed.
            for (const Point corner : {area.corner(), area.corner() + Point{area.width - 1, 0},
                                       area.corner() + Point{0, area.height - 1},
                                       area.corner() + Point{area.width - 1, area.height - 1}}) {
                host.machine.pointer_down(1, corner);
                EXPECT_EQ(control->frame, control->symbol.frames() - 1)
                    << corner.x << "," << corner.y;
                // Cancelled and not released, so that trying the corners of close, reset or exit
                // does not set them off.
                host.machine.pointer_cancel(1);
            }
        }
        // Catches a control that is new or has lost its handler, which the loop alone would pass
        // over or accept unseen.
        EXPECT_EQ(seen, names);
    }
}

TEST(Viewport, CentresOrStretchesThePicture) {
    const auto parts = [](Rect r) { return std::tuple(r.x, r.y, r.width, r.height); };
    // At full height the picture is 1200 wide, which leaves 800 to share between the two sides. In
    // the next case the width decides, and the 200 left over are split above and below.
    EXPECT_EQ(parts(fit_picture(2000, 1700, false)), parts({400, 0, 1200, 1700}));
    EXPECT_EQ(parts(fit_picture(300, 625, false)), parts({0, 100, 300, 425}));
    EXPECT_EQ(parts(fit_picture(2000, 1700, true)), parts({0, 0, 2000, 1700}));
    // Two window pixels make one picture pixel here. The point just left of the picture must round
    // down to -1; rounding towards zero would put it in column 0, inside the picture.
    EXPECT_EQ(to_picture({400, 0, 1200, 1700}, 399, 1699), (Point{-1, 849}));
}

}  // namespace
}  // namespace tirno
