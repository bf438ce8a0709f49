// Any bytes as the server's reply to the load request. What the machine applies stays within its
// displays.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/play_on.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tirno::Headless host(1, {tirno::io_web_fest, "http://www.example.org/", "data.example"});
    host.tick(9);
    host.http.requests.at(0).handler(std::string(data, data + size));
    if (!tirno::within_displays(host.automat)) std::abort();
    play_on(host);
    host.machine.update_sprites();
    return 0;
}
