// Any bytes as the server's reply to the load request. What the machine applies stays within what
// it can hold and a save sends, and what it then saves loads back to the same values.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/play_on.h"
#include "platform/url.h"
#include "storage/spieldaten.h"

namespace {

void load(tirno::Headless& host, const std::string& reply) {
    host.tick(9);
    host.http.requests.at(0).handler(reply);
}

// The reply of a server that keeps what the save sent it. A save's numbers are plain decimals.
std::string reply_to(std::string_view save) {
    std::vector<std::string> fields(19);
    for (const tirno::Spieldatum& datum : tirno::spieldaten) {
        fields[datum.antwortfeld] = tirno::url_variable(save, datum.variable).value_or("x");
    }
    fields.back() = "ok";
    std::string reply = "daten=";
    for (const std::string& field : fields) reply += field + ';';
    reply.pop_back();
    return reply;
}

// What a reply gave the machine, the next save sends as it is held: an amount within its bound, a
// whole number that an int holds, and a flag.
bool as_a_save_sends_it(const tirno::Zustand& z) {
    for (const tirno::Spieldatum& datum : tirno::spieldaten) {
        const double held = datum.feld.lesen(z) - datum.versatz;
        if (!datum.bereich.enthaelt(held)) return false;
        if (datum.ganz_in_antwort && tirno::als_int(held) != held) return false;
    }
    return true;
}

// A save loads back to the values that it sent.
bool loads_back(const tirno::Zustand& z, std::string_view save) {
    for (const tirno::Spieldatum& datum : tirno::spieldaten) {
        if (datum.an_den_server(z) != tirno::url_variable(save, datum.variable)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tirno::Deployment page{tirno::io_web_fest, "http://www.example.org/", "data.example"};
    tirno::Headless host(1, page);
    load(host, std::string(data, data + size));
    if (!tirno::within_bounds(host.automat) || !as_a_save_sends_it(host.automat)) std::abort();
    play_on(host);
    host.machine.update_sprites();

    const std::string save(tirno::query_of(host.http.requests.back().url));
    if (!save.ends_with("sending=ok")) return 0;
    tirno::Headless reloaded(1, page);
    load(reloaded, reply_to(save));
    if (reloaded.automat.ok_2 != "ok" || !tirno::within_bounds(reloaded.automat) ||
        !loads_back(reloaded.automat, save)) {
        std::abort();
    }
    return 0;
}
