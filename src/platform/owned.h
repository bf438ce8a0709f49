// Owns what a C library has handed out, and gives it back through the library's own function.
// The hosts and the picture baker hold their libraries' objects with it.
#pragma once

#include <memory>

namespace tirno {

template <auto release>
struct Release {
    void operator()(auto* thing) const { release(thing); }
};

template <typename Thing, auto release>
using Owned = std::unique_ptr<Thing, Release<release>>;

}  // namespace tirno
