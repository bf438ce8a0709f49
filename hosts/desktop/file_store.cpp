// A save writes a temporary file, syncs it, renames it over the record and syncs the folder. A
// record that is a link is saved through to the file at its end, in that file's folder, and that
// folder is the one locked.
#include "desktop/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "desktop/report.h"

namespace tirno::desktop {
namespace {

namespace fs = std::filesystem;

// A record is a few hundred bytes; anything far larger is some other file.
constexpr std::size_t largest_record = 64 * 1024;
// As many as the kernel follows.
constexpr int most_links = 40;
constexpr int most_temporary_names = 100;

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

    void write(std::string_view text) const {
        while (!text.empty()) {
            text.remove_prefix(checked(::write(descriptor_, text.data(), text.size())));
        }
    }

    // Holds until the file is closed, and says false where the file system has no locks.
    bool lock() const {
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EWOULDBLOCK) throw std::system_error(errno, std::generic_category());
        return false;
    }

    void sync() const { checked(::fsync(descriptor_)); }
    void close() { checked(::close(std::exchange(descriptor_, -1))); }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

[[noreturn]] void cannot_read(const fs::path& file, const std::string& trouble) {
    throw std::runtime_error("cannot read " + file.string() + ": " + trouble);
}

// Without blocking, for a FIFO would hold up the start, and no further than a record reaches, for
// a device or a huge file would fill the memory.
std::string read_record(const fs::path& file) {
    try {
        const File record(file, O_RDONLY | O_NONBLOCK);
        const struct stat status = record.status();
        if (!S_ISREG(status.st_mode)) cannot_read(file, "it is not a regular file");
        std::string text = record.read(largest_record);
        if (text.size() > largest_record) cannot_read(file, "it is far larger than any record");
        return text;
    } catch (const std::system_error& error) {
        cannot_read(file, error.code().message());
    }
}

// The file that a save replaces: the record itself, or the file at the end of its links.
fs::path target_of(fs::path file) {
    for (int links = 0; fs::is_symlink(fs::symlink_status(file)); ++links) {
        if (links == most_links) throw std::system_error(ELOOP, std::generic_category());
        file = file.parent_path() / fs::read_symlink(file);
    }
    return file;
}

std::string temporary_prefix(const fs::path& target) {
    return target.filename().string() + ".new.";
}

// Whether the name is one that a save of the target gives its temporary file, by any process.
bool is_temporary(std::string_view name, const fs::path& target) {
    const std::string prefix = temporary_prefix(target);
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::size_t dot = name.find('.');
    return dot != std::string_view::npos && digits(name.substr(0, dot)) &&
           digits(name.substr(dot + 1));
}

// Whatever cannot be removed stays, for it keeps no save from taking a fresh name.
void remove_temporaries(const fs::path& target) {
    std::error_code failed;
    for (fs::directory_iterator entry(target.parent_path(), failed), end; !failed && entry != end;
         entry.increment(failed)) {
        if (is_temporary(entry->path().filename().native(), target)) {
            ::unlink(entry->path().c_str());
        }
    }
}

bool same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void replace(const fs::path& file, std::string_view record, int held_folder) {
    fs::create_directories(file.parent_path());
    const fs::path target = target_of(file);
    const File folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    // The held lock covers the folder where the record lived at the start. A record linked since
    // into another folder is saved there only under that folder's lock, which another copy holds
    // for its life and an older build around each of its saves. Locking the held folder a second
    // time would fail against the lock that this store holds on it.
    struct stat held {};
    checked(::fstat(held_folder, &held));
    if (!same_file(folder.status(), held)) folder.lock();

    // A fresh name, made here and now, so that no file or link planted beside the record is used.
    fs::path temporary;
    std::optional<File> fresh;
    for (int number = 0; !fresh; ++number) {
        temporary = target.parent_path() / (temporary_prefix(target) + std::to_string(::getpid()) +
                                            '.' + std::to_string(number));
        try {
            fresh.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || number == most_temporary_names) throw;
        }
    }
    try {
        fresh->write(record);
        fresh->sync();
        fresh->close();
        checked(std::rename(temporary.c_str(), target.c_str()));
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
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

// The folder itself is locked, for a lock file can be dodged by whatever is planted in its place,
// and a folder can be locked also where it cannot be written.
FileStore::Lock::Lock(const fs::path& record) {
    try {
        fs::create_directories(record.parent_path());
        const fs::path folder = target_of(record).parent_path();
        File lock(folder, O_RDONLY | O_DIRECTORY);
        if (!lock.lock()) {
            report("the file system of " + folder.string() +
                   " has no locks, so nothing keeps a second copy from undoing this one's games");
        }
        descriptor_ = lock.release();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::operation_would_block) {
            throw std::runtime_error("tirno is already running");
        }
        throw std::runtime_error("cannot lock " + record.string() + ": " + error.code().message());
    }
}

FileStore::Lock::~Lock() {
    ::close(descriptor_);
}

// What a save cut short left is removed once the lock is held, for nobody else saves there then.
FileStore::FileStore(const fs::path& folder) : lock_(folder / name), file_(folder / name) {
    try {
        remove_temporaries(target_of(file_));
        if (fs::exists(fs::symlink_status(file_))) held_ = read_record(file_);
    } catch (const std::system_error& error) {
        cannot_read(file_, error.code().message());
    }
}

void FileStore::write(std::string_view record) {
    if (held_ == record && ::access(file_.c_str(), F_OK) == 0) return;
    held_.reset();
    try {
        if (damaged_) set_aside();
        replace(file_, record, lock_.folder());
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
