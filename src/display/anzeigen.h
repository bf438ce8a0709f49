// The five digit displays, and the payout field over the credit. No step touches a digit: a timer
// of their own copies the counters into them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "assets/places.h"
#include "core/automat.h"

namespace tirno {

// A row of places, each with ten pictures of which at most one is shown.
class Ziffernanzeige {
public:
    void aufstellen(Layer& ebene, std::string_view name, std::span<const DigitPlace> plaetze,
                    int y);

    // Shows the end of the text. Places to the left of it, a sign and a point stay dark.
    void zeigen(std::string_view text);

private:
    struct Stelle {
        std::array<DisplayObject, 10> ziffern;
        DisplayObject* leuchtet = nullptr;
    };

    std::vector<Stelle> stellen_;  // from the right
};

class Anzeigen {
public:
    // Lays steps 4 and 6.
    void aufbau(Ablauf& ablauf);

private:
    void ziffern_aufstellen(Automat& a);
    void auszahlfeld_aufstellen(Automat& a);
    void d_coin(Zustand& z);

    Layer ebene_;
    Ziffernanzeige kredit_, sonderspiele_, jp_links_, jp_rechts_, bank_;
    DisplayObject display_muenzspeicher2_;
    Control munz_;
};

}  // namespace tirno
