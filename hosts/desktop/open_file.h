// An open file or folder, through which the store reads, saves, sets aside and removes, and which
// it locks.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace tirno::desktop {

// A signal may cut a call short now and then, but a call cut short at every try will never end.
constexpr int most_interrupted_tries = 100;

auto checked(auto result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// An open file or folder. Whatever fails throws a `std::system_error`.
class File {
public:
    File(const std::filesystem::path& path, int flags)
        : descriptor_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    // A file in this folder.
    File(const File& folder, const std::string& name, int flags)
        : descriptor_(
              checked(::openat(folder.descriptor_, name.c_str(), flags | O_CLOEXEC, 0666))) {}
    File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    File& operator=(File&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~File() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    // Reads all of the file, or only so much of it that the text is longer than `most`.
    std::string read(std::size_t most) const {
        std::string text;
        char piece[4096];
        while (text.size() <= most) {
            const ssize_t size = checked(::read(descriptor_, piece, sizeof piece));
            if (size == 0) break;
            text.append(piece, size);
        }
        return text;
    }

    struct stat status() const {
        struct stat status {};
        checked(::fstat(descriptor_, &status));
        return status;
    }

    // What is named so in this folder, itself and not the end of its links; none where nothing is.
    std::optional<struct stat> unfollowed_status(const std::string& name) const {
        struct stat status {};
        if (::fstatat(descriptor_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return status;
        if (errno == ENOENT) return std::nullopt;
        throw std::system_error(errno, std::generic_category());
    }

    // What the link of this name in this folder holds.
    std::filesystem::path read_link(const std::string& name) const {
        std::string text(PATH_MAX, '\0');
        const ssize_t size =
            checked(::readlinkat(descriptor_, name.c_str(), text.data(), text.size()));
        if (static_cast<std::size_t>(size) == text.size()) {
            throw std::system_error(ENAMETOOLONG, std::generic_category());
        }
        text.resize(size);
        return text;
    }

    // Where this folder is now, whatever name it was opened by; none where that cannot be told.
    std::optional<std::filesystem::path> where() const {
        std::error_code trouble;
        std::filesystem::path place =
            std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor_), trouble);
        if (trouble || place.is_relative()) return std::nullopt;
        return place;
    }

    // Within this folder.
    void rename(const std::string& from, const std::string& to) const {
        checked(::renameat(descriptor_, from.c_str(), descriptor_, to.c_str()));
    }
    // Within this folder, to a name where nothing is, and throws EEXIST where something is.
    void rename_to_free(const std::string& from, const std::string& to) const {
        checked(::renameat2(descriptor_, from.c_str(), descriptor_, to.c_str(), RENAME_NOREPLACE));
    }
    void remove(const std::string& name) const { ::unlinkat(descriptor_, name.c_str(), 0); }

    // The names in this folder.
    std::vector<std::string> names() const {
        File listed(*this, ".", O_RDONLY | O_DIRECTORY);
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listed.descriptor_),
                                                          ::closedir);
        if (!entries) throw std::system_error(errno, std::generic_category());
        listed.descriptor_ = -1;  // The entries close it.
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(entries.get())) names.emplace_back(entry->d_name);
        return names;
    }

    void write(std::string_view text) const {
        while (!text.empty()) {
            text.remove_prefix(checked(::write(descriptor_, text.data(), text.size())));
        }
    }

    // Holds until the file is closed, and says false where the file system has no locks. Any other
    // failure throws, for it may hide another copy's lock.
    bool lock() const {
        for (int tries = 1; ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0; ++tries) {
            if (errno == EINTR && tries < most_interrupted_tries) continue;
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return false;
            throw std::system_error(errno, std::generic_category());
        }
        return true;
    }

    void sync() const { checked(::fsync(descriptor_)); }
    void close() { checked(::close(std::exchange(descriptor_, -1))); }

private:
    int descriptor_;
};

inline bool same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The place of the name in the folder as it is now, or as it was named where that cannot be told.
inline std::filesystem::path place_of(const File& folder, const std::filesystem::path& named) {
    return folder.where().value_or(named.parent_path()) / named.filename();
}

}  // namespace tirno::desktop
