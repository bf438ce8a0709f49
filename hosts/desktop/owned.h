// Owns what a C library has handed out, and gives it back through the library's own function.
#pragma once

#include <memory>

namespace tirno::desktop {

template <auto release>
struct Release {
    void operator()(auto* thing) const { release(thing); }
};

template <typename Thing, auto release>
using Owned = std::unique_ptr<Thing, Release<release>>;

}  // namespace tirno::desktop
