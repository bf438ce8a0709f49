#include "storage/lokaler_speicher.h"

#include <map>
#include <optional>
#include <string>

#include "platform/text.h"
#include "storage/spieldaten.h"

namespace tirno {
namespace {

using Zeilen = std::map<std::string_view, std::string_view>;

constexpr bool saubere_schluessel() {
    for (const Spieldatum& datum : spieldaten) {
        const std::string_view schluessel = datum.schluessel;
        if (schluessel.empty() || schluessel.find_first_of("=\n") != schluessel.npos) return false;
    }
    return true;
}
static_assert(saubere_schluessel(), "a key must hold neither an \"=\" nor a line break");

Zeilen zeilen_von(std::string_view satz) {
    Zeilen zeilen;
    for (const std::string_view zeile : split(satz, '\n')) {
        const std::size_t gleich = zeile.find('=');
        if (gleich != zeile.npos) zeilen[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
    }
    return zeilen;
}

std::optional<double> wert_von(const Zeilen& zeilen, const Spieldatum& datum) {
    const auto zeile = zeilen.find(datum.schluessel);
    if (zeile == zeilen.end()) return std::nullopt;
    const std::string_view text = zeile->second;
    const std::optional<double> wert =
        datum.feld.ganz() ? std::optional<double>(parse_integer(text)) : parse_decimal(text);
    if (!wert || !datum.bereich.enthaelt(*wert - datum.versatz)) return std::nullopt;
    return wert;
}

// The state with the record's values in it; nothing if a key is missing or a value is misshapen
// or out of its range.
std::optional<Zustand> geladen(Zustand z, const Zeilen& zeilen) {
    for (const Spieldatum& datum : spieldaten) {
        const std::optional<double> wert = wert_von(zeilen, datum);
        if (!wert) return std::nullopt;
        datum.feld.setzen(z, *wert);
    }
    const auto kunde = zeilen.find("kundenid");
    if (kunde == zeilen.end()) return std::nullopt;
    z.kundenid.reset();
    if (!kunde->second.empty()) z.kundenid = kunde->second;
    return z;
}

}  // namespace

void lokal_laden(Automat& a) {
    Store& my_local = *a.ports.store;
    const std::string satz = my_local.read();
    if (satz.empty()) return;

    if (const std::optional<Zustand> zustand = geladen(a, zeilen_von(satz))) {
        static_cast<Zustand&>(a) = *zustand;
    } else {
        my_local.keep_damaged();
    }
}

// Each line is a key of the table and a number, or a key without a value. Neither can hold a line
// break or an "=", so no value can end a line or start another key.
void lokal_speichern(Automat& a) {
    std::string satz;
    const auto zeile = [&satz](std::string_view schluessel, std::optional<double> wert) {
        satz.append(schluessel).append(1, '=');
        if (wert) satz.append(decimal_text(*wert));
        satz.append(1, '\n');
    };
    for (const Spieldatum& datum : spieldaten) {
        zeile(datum.schluessel, datum.in_den_speicher(a));
        // The app serves no customer, whatever its page says.
        if (datum.schluessel == "spiele") zeile("kundenid", std::nullopt);
    }
    a.ports.store->write(satz);
}

}  // namespace tirno
