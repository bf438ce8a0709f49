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

// A text stands on its line as it is held, but for a line break, which would end the line: that is
// written "%0A", as in an address, and so a "%" is written "%25".
std::string text_in_der_zeile(std::string_view text) {
    std::string zeile;
    for (const char zeichen : text) {
        if (zeichen == '%') {
            zeile += "%25";
        } else if (zeichen == '\n') {
            zeile += "%0A";
        } else {
            zeile += zeichen;
        }
    }
    return zeile;
}

// Any other "%" stands for itself, as in the records of the builds that kept no customer id.
std::string text_aus_der_zeile(std::string_view zeile) {
    std::string text;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const std::string_view code = zeile.substr(i, 3);
        if (code == "%25" || code == "%0A") {
            text += code == "%25" ? '%' : '\n';
            i += 2;
        } else {
            text += zeile[i];
        }
    }
    return text;
}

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
    if (!kunde->second.empty()) z.kundenid = text_aus_der_zeile(kunde->second);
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

// Each line is a key of the table and its value. A key holds neither a line break nor an "=", and
// no value a line break, so no value can end a line or start another key.
void lokal_speichern(Automat& a) {
    std::string satz;
    const auto zeile = [&satz](std::string_view schluessel, std::string_view wert) {
        satz.append(schluessel).append(1, '=').append(wert).append(1, '\n');
    };
    for (const Spieldatum& datum : spieldaten) {
        zeile(datum.schluessel, decimal_text(datum.in_den_speicher(a)));
        if (datum.schluessel == "spiele") {
            zeile("kundenid", text_in_der_zeile(a.kundenid.value_or("")));
        }
    }
    a.ports.store->write(satz);
}

}  // namespace tirno
