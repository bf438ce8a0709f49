// Memory for pixels and samples. Tens of megabytes in small pages cost more time in page faults
// than in decoding and scaling, so this asks the system for large ones.
#pragma once

#include <memory_resource>

namespace tirno::desktop {

// For blocks of a megabyte and more; smaller things go into an arena on top of it.
std::pmr::memory_resource* large_pages();

}  // namespace tirno::desktop
