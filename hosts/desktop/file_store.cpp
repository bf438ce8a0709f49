// A save writes a temporary file, syncs it, renames it over the record and syncs the folder.
#include "desktop/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "desktop/report.h"

namespace tirno::desktop {
namespace {

namespace fs = std::filesystem;

auto checked(auto result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// An open file or folder. Whatever fails throws a `std::system_error`.
class File {
public:
    File(const fs::path& path, int flags)
        : descriptor_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    std::string read() const {
        std::string text;
        char piece[4096];
        while (const ssize_t size = checked(::read(descriptor_, piece, sizeof piece))) {
            text.append(piece, size);
        }
        return text;
    }

    void write(std::string_view text) const {
        while (!text.empty()) {
            text.remove_prefix(checked(::write(descriptor_, text.data(), text.size())));
        }
    }

    // Holds until the file is closed. A file system that has no locks must do without.
    void lock() const {
        const int result = ::flock(descriptor_, LOCK_EX | LOCK_NB);
        if (errno == EWOULDBLOCK) checked(result);
    }

    void sync() const { checked(::fsync(descriptor_)); }
    void close() { checked(::close(std::exchange(descriptor_, -1))); }

private:
    int descriptor_;
};

void replace(const fs::path& file, std::string_view record) {
    fs::create_directories(file.parent_path());
    const File folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.lock();  // A second copy of the app would write into the same temporary file.

    const fs::path temporary = file.string() + ".new";
    File fresh(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    fresh.write(record);
    fresh.sync();
    fresh.close();
    checked(std::rename(temporary.c_str(), file.c_str()));
    folder.sync();
}

}  // namespace

// By the rules for these folders, a value that is empty or relative counts as none.
fs::path data_folder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') return fs::path(data) / Store::name;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local/share" / Store::name;
    throw std::runtime_error("no place for the game data: set HOME or XDG_DATA_HOME");
}

FileStore::FileStore(const fs::path& folder) : file_(folder / name) {
    try {
        if (fs::exists(fs::symlink_status(file_))) held_ = File(file_, O_RDONLY).read();
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot read " + file_.string() + ": " + error.code().message());
    }
}

void FileStore::write(std::string_view record) {
    if (held_ == record && ::access(file_.c_str(), F_OK) == 0) return;
    held_.reset();
    try {
        if (damaged_) set_aside();
        replace(file_, record);
        held_ = record;
        failing_ = false;
    } catch (const std::system_error& error) {
        if (std::exchange(failing_, true)) return;
        report("cannot save " + file_.string() +
               ", and will keep trying: " + error.code().message());
    }
}

void FileStore::keep_damaged() {
    held_.reset();
    damaged_ = true;
    try {
        report("the game data are damaged; starting afresh, and keeping them as " +
               set_aside().string());
    } catch (const std::system_error& error) {
        failing_ = true;
        report("the game data are damaged; starting afresh, but not saving until " +
               file_.string() + " can be moved aside: " + error.code().message());
    }
}

// Moves the file to the first free name of "tirno.damaged", "tirno.damaged.2" and so on.
fs::path FileStore::set_aside() {
    const std::string first = file_.string() + ".damaged";
    fs::path kept = first;
    for (int number = 2; fs::exists(fs::symlink_status(kept)); ++number) {
        kept = first + '.' + std::to_string(number);
    }
    const int result = std::rename(file_.c_str(), kept.c_str());
    if (errno != ENOENT) checked(result);  // The player may have moved it meanwhile.
    damaged_ = false;
    return kept;
}

}  // namespace tirno::desktop
