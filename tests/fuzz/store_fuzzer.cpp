// Any bytes as the store's record. What the machine loads stays within what it can hold, and what
// it then saves, it must be able to load.

#include <cstdint>
#include <cstdlib>

#include "fuzz/play_on.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tirno::Headless host;
    host.store.record.assign(data, data + size);
    host.tick(2);
    if (!tirno::within_bounds(host.automat)) std::abort();
    play_on(host);

    tirno::Headless restarted;
    restarted.store.record = host.store.record;
    restarted.tick(2);
    if (!restarted.store.damaged.empty()) std::abort();
    return 0;
}
