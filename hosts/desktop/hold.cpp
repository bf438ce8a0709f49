/*
 * Finds the folder where a record is named and the one where its links end, keeps both open, and
 * locks the latter together with any older lock files. The constructor opens everything before it
 * locks anything, and moves over locks that an earlier hold has on the same files. `covers` later
 * walks the links again by name and compares what it finds with the folders held open, which tells
 * the store when it needs a new hold.
 */
#include "desktop/hold.h"

#include <algorithm>
#include <utility>

#include "desktop/old_lock_file.h"
#include "desktop/report.h"

namespace tirno::desktop {
namespace {

namespace fs = std::filesystem;

// As many as the kernel follows.
constexpr int most_links = 40;

// The file that a save replaces, by its name: the record itself, or the file at the end of its
// links.
fs::path target_of(fs::path file) {
    // A relative link is joined to the folder it lies in, while a full path replaces the whole:
    // from /a/r, "../b/r" gives /a/../b/r and "/c/r" gives /c/r. A missing file is no link and
    // ends the walk.
    for (int links = 0; fs::is_symlink(fs::symlink_status(file)); ++links) {
        if (links == most_links) throw std::system_error(ELOOP, std::generic_category());
        file = file.parent_path() / fs::read_symlink(file);
    }
    return file;
}

// Of the folder at the end of the path's links; none where the folder is gone.
std::optional<struct stat> followed_status(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) return status;
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw std::system_error(errno, std::generic_category());
}

}  // namespace

Hold::Hold(const fs::path& record, Hold* kept)
    : named_in_(File(record.parent_path(), O_RDONLY | O_DIRECTORY)) {
    follow_links(record);
    std::vector<const File*> lock_folders = {&named_in_.file};
    // The path must differ through a link, yet end in the same file name.
    if (target_ != record && target_.filename() == record.filename()) {
        lock_folders.push_back(&folder().file);
    }
    std::vector<Held> lock_files;
    for (const File* lock_folder : lock_folders) {
        if (std::optional<File> lock_file = old_lock_file(*lock_folder)) {
            lock_files.emplace_back(std::move(*lock_file));
        }
    }
    // Only failures from here on become `Refused`; one in opening a file has already left as a
    // plain `std::system_error`.
    try {
        take_folder(kept);
        for (Held& lock_file : lock_files) {
            // Both folders may lead to one lock file, and locking it twice would fail against this
            // very hold.
            if (holds(lock_file.status)) continue;
            std::optional<Held> held = taken_from(kept, lock_file.status);
            if (!held) {
                lock_file.file.lock();
                held = std::move(lock_file);
            }
            lock_files_.push_back(std::move(*held));
        }
    } catch (const std::system_error& error) {
        throw Refused(error);
    }
}

bool Hold::covers(const fs::path& record) const {
    const fs::path target = target_of(record);
    if (target.filename() != target_name_) return false;
    const std::optional<struct stat> named_in = followed_status(record.parent_path());
    // Names are not enough: a folder renamed away and replaced by another of the same name has the
    // same path but is another file.
    if (!named_in || !same_file(*named_in, named_in_.status)) return false;
    if (target.parent_path() == record.parent_path()) {
        return same_file(*named_in, folder().status);
    }
    const std::optional<struct stat> ends_in = followed_status(target.parent_path());
    return ends_in && same_file(*ends_in, folder().status);
}

void Hold::follow_links(const fs::path& record) {
    target_ = record;
    target_name_ = record.filename();
    for (int links = 0;; ++links) {
        // Looked up anew in each round, since `elsewhere_` may have been replaced by the folder of
        // the last link.
        const File& at = folder().file;
        const std::optional<struct stat> status = at.unfollowed_status(target_name_);
        if (!status || !S_ISLNK(status->st_mode)) return;
        if (links == most_links) throw std::system_error(ELOOP, std::generic_category());
        const fs::path link = at.read_link(target_name_);
        target_ = target_.parent_path() / link;
        target_name_ = link.filename();
        // A link that is a bare name, such as "other", stays in the same folder, so only the name
        // changes.
        if (link.has_parent_path()) {
            // Opened before `emplace`, which destroys the old `elsewhere_` that `at` may refer to.
            File next(at, link.parent_path(), O_RDONLY | O_DIRECTORY);
            elsewhere_.emplace(std::move(next));
        }
    }
}

void Hold::take_folder(Hold* kept) {
    Held& folder = this->folder();
    if (std::optional<Held> held = taken_from(kept, folder.status)) {
        // The folder just opened gives way to the earlier hold's own opening of it, which carries
        // the lock.
        folder = std::move(*held);
    } else if (!folder.file.lock()) {
        report("the file system of " + target_.parent_path().string() +
               " has no locks, so nothing keeps a second copy from undoing this one's games");
    }
}

std::optional<Held> Hold::taken_from(Hold* kept, const struct stat& status) {
    if (kept == nullptr) return std::nullopt;
    if (same_file(kept->folder().status, status)) return std::move(kept->folder());
    for (auto held = kept->lock_files_.begin(); held != kept->lock_files_.end(); ++held) {
        if (!same_file(held->status, status)) continue;
        // Moved out before the erase, which would otherwise close the file and lose its lock.
        Held taken = std::move(*held);
        kept->lock_files_.erase(held);
        return taken;
    }
    return std::nullopt;
}

bool Hold::holds(const struct stat& status) const {
    return same_file(folder().status, status) ||
           std::any_of(lock_files_.begin(), lock_files_.end(),
                       [&status](const Held& held) { return same_file(held.status, status); });
}

}  // namespace tirno::desktop
