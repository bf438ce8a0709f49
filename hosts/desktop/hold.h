// The folders where the record is named and where it lives, open, and the locks that keep other
// copies off the record, from before it is read until the store ends.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/open_file.h"

namespace tirno::desktop {

// A lock that cannot be taken, where a failure to open a folder or a file is a `std::system_error`.
struct Refused : std::system_error {
    explicit Refused(const std::system_error& error) : std::system_error(error) {}
};

// An open file or folder as it was when it was opened.
struct Held {
    explicit Held(File opened) : file(std::move(opened)), status(file.status()) {}

    File file;
    struct stat status;
};

// The builds before this one held `tirno.lock` in the data folder for their life, and the folder
// where the record's links end only around their saves. So this one holds both, and the lock file
// also beside a target of the same name, which such a build with that data folder would lock.
class Hold {
public:
    // Opens the folders and lock files, then takes over from `kept` what it holds already, for a
    // second lock of a file would fail against this store's own, and locks the rest. Throws a
    // `std::system_error` where something cannot be opened, and `Refused` where a lock cannot be
    // taken; what `kept` holds stays there until the locks are taken.
    Hold(const std::filesystem::path& record, Hold* kept);

    // Whether the record is still named in the folder and its links still end at the same name in
    // the folder that this holds.
    bool covers(const std::filesystem::path& record) const;

    // The folder where the record's links end, which a save writes through, and the name of the
    // file there.
    const File& folder_file() const { return folder().file; }
    const std::string& target_name() const { return target_name_; }
    // Where that file is now.
    std::filesystem::path target_place() const { return place_of(folder().file, target_); }
    // The folder where the record is named, where a damaged one is set aside.
    const File& named_in() const { return named_in_.file; }

private:
    // Each link is read in the folder held where it is, and the folder at its end is opened from
    // there.
    void follow_links(const std::filesystem::path& record);

    Held& folder() { return elsewhere_ ? *elsewhere_ : named_in_; }
    const Held& folder() const { return elsewhere_ ? *elsewhere_ : named_in_; }

    void take_folder(Hold* kept);
    static std::optional<Held> taken_from(Hold* kept, const struct stat& status);
    bool holds(const struct stat& status) const;

    Held named_in_;
    // The folder at the end of the record's links, where that is another one than `named_in_`.
    std::optional<Held> elsewhere_;
    std::filesystem::path target_;  // by the names that led there
    std::string target_name_;
    // The older builds' lock files. These and the folder at the end of the links are locked unless
    // their file system has no locks.
    std::vector<Held> lock_files_;
};

}  // namespace tirno::desktop
