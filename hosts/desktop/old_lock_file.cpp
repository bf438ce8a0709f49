#include "desktop/old_lock_file.h"

#include <string>

#include "platform/ports.h"

namespace tirno::desktop {
namespace {

// Whether the lock file of the builds before this one fails to open with this error for them too,
// as they opened it, read-only, made where it was missing, neither following a link nor blocking,
// and as this user: then none of them can hold it. ENOENT where it is not made means the folder
// is gone; EROFS and ELOOP that it cannot be made, or is a link; EISDIR, ENXIO and ENODEV that it
// is a folder, a socket or a device without a driver; EACCES, ENOSPC and EDQUOT, as it is made,
// that it is missing and cannot be made there. EACCES on a file that is there says only that this
// user may not read it, and an older build that made it may hold it. Any other error, as where too
// many files are open or the memory is full, says nothing of the file either.
bool nobody_holds(const std::system_error& error, bool making) {
    switch (error.code().value()) {
    case EACCES:
    case ENOSPC:
    case EDQUOT: return making;
    case ENOENT:
    case EROFS:
    case ELOOP:
    case EISDIR:
    case ENXIO:
    case ENODEV: return true;
    default: return false;
    }
}

}  // namespace

std::optional<File> old_lock_file(const File& folder) {
    const std::string name = std::string(Store::name) + ".lock";
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    for (int made = 0, tries = 1;; ++tries) {
        try {
            return File(folder, name, flags | made);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::interrupted && tries < most_interrupted_tries) continue;
            if (error.code() == std::errc::no_such_file_or_directory && made == 0) {
                made = O_CREAT;
                continue;
            }
            if (nobody_holds(error, made != 0)) return std::nullopt;
            throw;
        }
    }
}

}  // namespace tirno::desktop
