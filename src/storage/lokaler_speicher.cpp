#include "storage/lokaler_speicher.h"

#include <map>
#include <optional>
#include <string>

#include "platform/text.h"
#include "storage/spieldaten.h"

namespace tirno {
namespace {

using Zeilen = std::map<std::string_view, std::string_view>;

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
    if (!wert || !datum.erlaubt(*wert - datum.versatz)) return std::nullopt;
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

void lokal_speichern(Automat& a) {
    std::string satz;
    const auto zeile = [&satz](std::string_view schluessel, std::string_view wert) {
        satz.append(schluessel).append(1, '=').append(wert).append(1, '\n');
    };
    for (const Spieldatum& datum : spieldaten) {
        zeile(datum.schluessel, decimal_text(datum.feld.lesen(a)));
        if (datum.schluessel == "spiele") zeile("kundenid", a.kundenid.value_or(""));
    }
    a.ports.store->write(satz);
}

}  // namespace tirno
