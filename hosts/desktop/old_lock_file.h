// The lock file of the builds before this one, which held `tirno.lock` in the data folder for their
// life.
#pragma once

#include <optional>

#include "desktop/open_file.h"

namespace tirno::desktop {

// The lock file of the builds before this one, opened as they opened it but never made where the
// folder cannot be written; none where nobody can hold it. Throws where it cannot be opened for
// any other reason.
std::optional<File> old_lock_file(const File& folder);

}  // namespace tirno::desktop
