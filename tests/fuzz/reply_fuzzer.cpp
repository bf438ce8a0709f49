// Any bytes as the server's reply to the load request. What the machine applies stays within what
// it can hold, and what it then saves, it must be able to load.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tirno::Deployment page{tirno::io_web_fest, "http://www.example.org/", "data.example"};
    tirno::Headless host(1, page);
    load(host, std::string(data, data + size));
    if (!tirno::within_bounds(host.automat)) std::abort();
    play_on(host);
    host.machine.update_sprites();

    const std::string save(tirno::query_of(host.http.requests.back().url));
    if (!save.ends_with("sending=ok")) return 0;
    tirno::Headless reloaded(1, page);
    load(reloaded, reply_to(save));
    if (reloaded.automat.ok_2 != "ok" || !tirno::within_bounds(reloaded.automat)) std::abort();
    return 0;
}
