// Ownership of the objects that the C libraries hand out.
#pragma once

#include <memory>

namespace tirno::pictures {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

}  // namespace tirno::pictures
