// How the app tells of trouble: one line on standard error.
#pragma once

#include <cstdio>
#include <string>

namespace tirno::desktop {

inline void report(const std::string& message) {
    std::fprintf(stderr, "tirno: %s\n", message.c_str());
}

}  // namespace tirno::desktop
