/*
 * Lays out the digit rows and the payout field, then keeps the digits current by polling the game
 * state. Step 4 fills the layer and puts it on the stage; step 6 adds the field to that layer and
 * starts the timer. Each tick turns the counters into text, and a row lights one ready-made
 * picture per digit. A press on the field goes the other way, as a flag in the state.
 */
#include "display/anzeigen.h"

#include <algorithm>
#include <string>

#include "assets/controls.h"
#include "platform/text.h"

namespace tirno {
namespace {

constexpr Millis auffrischen_alle{120};
constexpr int meiste_sonderspiele = 9999;

void rss_munz(Zustand& z) {
    z.auszahlen = 1;
}

}  // namespace

void Ziffernanzeige::aufstellen(Layer& ebene, std::string_view name,
                                std::span<const DigitPlace> plaetze, int y) {
    stellen_.assign(plaetze.size(), {});
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        const std::string stelle = std::string(name) + '_' + std::to_string(i + 1) + '_';
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
            DisplayObject& bild = stellen_[i].ziffern[ziffer - '0'];
            // Braces make a two-character string; parentheses would take the colour as a repeat
            // count.
            const std::string symbol{plaetze[i].colour, ziffer};
            tirno::aufstellen(ebene, bild, stelle + ziffer, symbol, {plaetze[i].x, y});
            bild.shown = false;
        }
    }
}

// Walks the text backwards: "120" on five places lights 0, 2 and 1 from the right and leaves two
// dark.
void Ziffernanzeige::zeigen(std::string_view text) {
    auto rest = text.rbegin();
    for (Stelle& stelle : stellen_) {
        const char zeichen = rest != text.rend() ? *rest++ : ' ';
        // Comes before the digit test, so that a place turning blank also loses its old digit.
        if (stelle.leuchtet != nullptr) stelle.leuchtet->shown = false;
        if (zeichen < '0' || zeichen > '9') continue;
        stelle.leuchtet = &stelle.ziffern[zeichen - '0'];
        stelle.leuchtet->shown = true;
    }
}

void Anzeigen::aufbau(Ablauf& ablauf) {
    Phase phase(ablauf);

    phase.schritt(4, [this](Automat& a) { ziffern_aufstellen(a); });
    phase.schritt(6, [this](Automat& a) {
        auszahlfeld_aufstellen(a);
        // Only the ticks and a load reply change what it shows, so it rests with the ticks.
        a.clock.every(auffrischen_alle, [this, &a] { d_coin(a); }).rests = true;
    });
}

void Anzeigen::ziffern_aufstellen(Automat& a) {
    // Empties the layer, so this has to run before the payout field is laid into it.
    ebene_ = {};
    kredit_.aufstellen(ebene_, "display_m", credit_digits, credit_row);
    sonderspiele_.aufstellen(ebene_, "display_sonderspiele", special_games_digits,
                             special_games_row);
    jp_links_.aufstellen(ebene_, "display_jp_links", left_jackpot_digits, jackpot_row);
    jp_rechts_.aufstellen(ebene_, "display_jp_rechts", right_jackpot_digits, jackpot_row);
    bank_.aufstellen(ebene_, "display", bank_digits, bank_row);
    a.stage.add(ebene_);
}

void Anzeigen::auszahlfeld_aufstellen(Automat& a) {
    aufstellen(ebene_, display_muenzspeicher2_, "display_muenzspeicher2", "display_muenzspeicher2",
               payout_field_place);
    aufstellen(ebene_, munz_, "munz", "button_light2", munz_area);
    munz_.on_press = [&a](Point) { rss_munz(a); };
    ebene_.controls = {&munz_};
}

// Special games that the display has no room for are lost. A negative or fractional counter shows
// its digits and leaves the places of its sign and point dark; a wide one shows its last digits.
void Anzeigen::d_coin(Zustand& z) {
    // The counter is stored with an offset, so the cap carries it too. The capped value is written
    // back to the state.
    z.sonderspiele = std::min(z.sonderspiele, meiste_sonderspiele + zaehler_versatz);

    // Since a row shows only the text's end, the zeros fill its left places: 120 gives "00000120",
    // or 00120 on five places.
    kredit_.zeigen("00000" + decimal_text_less(z.muenzspeicher, zaehler_versatz));
    sonderspiele_.zeigen(decimal_text_less(z.sonderspiele, zaehler_versatz));
    jp_rechts_.zeigen(decimal_text(z.display_jp_rechts));
    jp_links_.zeigen(decimal_text(z.display_jp_links));
    bank_.zeigen(z.bank() == 0 ? "000" : decimal_text_less(z.coins, zaehler_versatz));
}

}  // namespace tirno
