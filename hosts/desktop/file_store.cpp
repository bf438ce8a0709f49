// A save writes a temporary file, syncs it, renames it over the record and syncs the folder. A
// record that is a link is saved through to the file at its end, in that file's folder, and that
// folder is the one locked, also where the record has moved there since the start. Whatever the
// store reads, saves, sets aside or removes there goes through the folders held open, never by
// their names, which may lead elsewhere by then.
#include "desktop/file_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "desktop/report.h"

namespace tirno::desktop {
namespace {

namespace fs = std::filesystem;

// A record is a few hundred bytes; anything far larger is some other file.
constexpr std::size_t largest_record = 64 * 1024;
// As many as the kernel follows.
constexpr int most_links = 40;
constexpr int most_temporary_names = 100;
// A signal may cut a call short now and then, but a call cut short at every try will never end.
constexpr int most_interrupted_tries = 100;

auto checked(auto result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// An open file or folder. Whatever fails throws a `std::system_error`.
class File {
public:
    File(const fs::path& path, int flags)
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

[[noreturn]] void cannot_read(const fs::path& file, const std::string& trouble) {
    throw std::runtime_error("cannot read " + file.string() + ": " + trouble);
}

struct NotAFile : std::runtime_error {
    NotAFile() : std::runtime_error("it is not a regular file") {}
};

// Only a regular file is the record: at its place may be a FIFO, which would hold up the start for
// ever, a device, which would fill the memory, or a socket or a folder, and none of them is read or
// replaced.
void expect_file(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) throw NotAFile();
}

// Whether the record is named so in the folder. Throws `NotAFile` where something else is.
bool is_record_in(const File& folder, const std::string& name) {
    const std::optional<struct stat> status = folder.unfollowed_status(name);
    if (status) expect_file(*status);
    return status.has_value();
}

// Without blocking, and no further than a record reaches, for a huge file would fill the memory.
// None where nothing is there, as at the end of a link to a file not yet made: a first start.
std::optional<std::string> read_record(const File& folder, const std::string& name) {
    if (!is_record_in(folder, name)) return std::nullopt;
    const File record(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    expect_file(record.status());
    return record.read(largest_record);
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
void remove_temporaries(const File& folder, const fs::path& target) {
    std::vector<std::string> names;
    try {
        names = folder.names();
    } catch (const std::system_error&) {
        return;
    }
    for (const std::string& name : names) {
        if (is_temporary(name, target)) folder.remove(name);
    }
}

bool same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Of the folder at the end of the path's links; none where the folder is gone.
std::optional<struct stat> followed_status(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) return status;
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw std::system_error(errno, std::generic_category());
}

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

// The lock file of the builds before this one, opened as they opened it but never made where the
// folder cannot be written; none where nobody can hold it. Throws where it cannot be opened for
// any other reason.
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

std::runtime_error refusal(const fs::path& record, const std::system_error& error) {
    if (error.code() == std::errc::operation_would_block) {
        return std::runtime_error("tirno is already running");
    }
    return std::runtime_error("cannot lock " + record.string() + ": " + error.code().message());
}

// An open file or folder as it was when it was taken.
struct Taken {
    File file;
    struct stat status;
};

Taken opened_folder(const fs::path& path) {
    File folder(path, O_RDONLY | O_DIRECTORY);
    const struct stat status = folder.status();
    return {std::move(folder), status};
}

}  // namespace

// The builds before this one held `tirno.lock` in the data folder for their life, and the folder
// where the record's links end only around their saves. So this one holds both, and the lock file
// also beside a target of the same name, which such a build with that data folder would lock.
class FileStore::Hold {
public:
    // Takes over from `kept` what it holds already, for a second lock of a file would fail against
    // this store's own. Throws a `std::system_error` where a lock cannot be taken.
    Hold(const fs::path& record, const fs::path& target, File folder, Hold* kept)
        : named_in_(opened_folder(record.parent_path())),
          folder_(take_folder(std::move(folder), target.parent_path(), kept)) {
        std::vector<const File*> lock_folders = {&named_in_.file};
        if (target != record && target.filename() == record.filename()) {
            lock_folders.push_back(&folder_.file);
        }
        for (const File* lock_folder : lock_folders) {
            std::optional<File> lock_file = old_lock_file(*lock_folder);
            if (!lock_file) continue;
            const struct stat status = lock_file->status();
            if (holds(status)) continue;
            std::optional<Taken> held = taken_from(kept, status);
            if (!held) {
                lock_file->lock();
                held = Taken{std::move(*lock_file), status};
            }
            lock_files_.push_back(std::move(*held));
        }
    }

    // Whether the record is still named in the folder and its links still end in the folder that
    // this holds.
    bool covers(const fs::path& record, const fs::path& target) const {
        const std::optional<struct stat> named_in = followed_status(record.parent_path());
        if (!named_in || !same_file(*named_in, named_in_.status)) return false;
        if (target.parent_path() == record.parent_path()) {
            return same_file(*named_in, folder_.status);
        }
        const std::optional<struct stat> ends_in = followed_status(target.parent_path());
        return ends_in && same_file(*ends_in, folder_.status);
    }

    // The folder where the record's links end, which a save writes through.
    const File& folder() const { return folder_.file; }
    // The folder where the record is named, where a damaged one is set aside.
    const File& named_in() const { return named_in_.file; }

private:
    static Taken take_folder(File folder, const fs::path& path, Hold* kept) {
        const struct stat status = folder.status();
        if (std::optional<Taken> held = taken_from(kept, status)) return std::move(*held);
        if (!folder.lock()) {
            report("the file system of " + path.string() +
                   " has no locks, so nothing keeps a second copy from undoing this one's games");
        }
        return {std::move(folder), status};
    }

    static std::optional<Taken> taken_from(Hold* kept, const struct stat& status) {
        if (kept == nullptr) return std::nullopt;
        if (same_file(kept->folder_.status, status)) return std::move(kept->folder_);
        for (auto held = kept->lock_files_.begin(); held != kept->lock_files_.end(); ++held) {
            if (!same_file(held->status, status)) continue;
            Taken taken = std::move(*held);
            kept->lock_files_.erase(held);
            return taken;
        }
        return std::nullopt;
    }

    bool holds(const struct stat& status) const {
        return same_file(folder_.status, status) ||
               std::any_of(lock_files_.begin(), lock_files_.end(),
                           [&status](const Taken& held) { return same_file(held.status, status); });
    }

    Taken named_in_;
    // These are locked unless their file system has no locks.
    Taken folder_;
    std::vector<Taken> lock_files_;  // the older builds' lock files
};

// By the rules for these folders, a value that is empty or relative counts as none.
std::optional<fs::path> data_folder() {
    const auto full_path = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value == '/' ? value : nullptr;
    };
    if (const char* data = full_path("XDG_DATA_HOME")) return fs::path(data) / Store::name;
    if (const char* home = full_path("HOME")) return fs::path(home) / ".local/share" / Store::name;
    return std::nullopt;
}

// The folder itself is locked, for a lock file can be dodged by whatever is planted in its place,
// and a folder can be locked also where it cannot be written. What a save cut short left is removed
// once the record has loaded, for nobody else saves there then and a refused start touches nothing.
FileStore::FileStore(const std::optional<fs::path>& folder) {
    if (!folder) {
        report(
            "no place for the game data, so nothing will be kept: set HOME or XDG_DATA_HOME "
            "to a full path");
        return;
    }
    file_ = *folder / name;
    std::error_code trouble;
    fs::create_directories(*folder, trouble);
    if (trouble) {
        report("cannot make " + folder->string() +
               ", so nothing will be kept: " + trouble.message());
        return;
    }
    fs::path target;
    try {
        target = target_of(file_);
        place_ = std::make_unique<Hold>(
            file_, target, File(target.parent_path(), O_RDONLY | O_DIRECTORY), nullptr);
    } catch (const std::system_error& error) {
        throw refusal(file_, error);
    }
    const File& held = place_->folder();
    try {
        on_disk_ = read_record(held, target.filename());
    } catch (const std::system_error& error) {
        cannot_read(file_, error.code().message());
    } catch (const NotAFile& error) {
        cannot_read(file_, error.what());
    }
    if (on_disk_ && on_disk_->size() > largest_record) {
        cannot_read(file_, "it is far larger than any record");
    }
    remove_temporaries(held, target);
}

FileStore::~FileStore() = default;

void FileStore::write(std::string_view record) {
    if (!place_) return;
    const auto failed = [this](const std::string& trouble) {
        on_disk_.reset();
        if (std::exchange(failing_, true)) return;
        report("cannot save " + file_.string() + ", and will keep trying: " + trouble);
    };
    try {
        fs::path target = follow();
        // Where no record is there, the one on the disk is not the one known, and is saved anew.
        if (on_disk_ == record && is_record_in(place_->folder(), target.filename())) return;
        on_disk_.reset();
        if (damaged_) {
            set_aside();
            target = follow();
        }
        save(target, record);
        on_disk_ = record;
        failing_ = false;
    } catch (const std::system_error& error) {
        failed(error.code().message());
    } catch (const NotAFile& error) {
        failed(error.what());
    }
}

// A record moved since the hold was taken, with its folder or by a link, is saved only under the
// locks of where it lives now, and they are held from then on, lest another copy start there. Where
// another copy holds them, this one must stop, the record left as it is.
fs::path FileStore::follow() {
    fs::path target = target_of(file_);
    if (place_->covers(file_, target)) return target;
    fs::create_directories(file_.parent_path());
    target = target_of(file_);
    File folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    try {
        place_ = std::make_unique<Hold>(file_, target, std::move(folder), place_.get());
    } catch (const std::system_error& error) {
        throw refusal(file_, error);
    }
    on_disk_.reset();  // What is there is another record, or none.
    return target;
}

// Through the held folder, so that a folder put in the place of that one since is never written.
void FileStore::save(const fs::path& target, std::string_view record) {
    const File& folder = place_->folder();
    const std::string file = target.filename();
    is_record_in(folder, file);  // Throws where something else is there.

    // A fresh name, made here and now, so that no file or link planted beside the record is used.
    std::string temporary;
    std::optional<File> fresh;
    for (int number = 0; !fresh; ++number) {
        temporary =
            temporary_prefix(target) + std::to_string(::getpid()) + '.' + std::to_string(number);
        try {
            fresh.emplace(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || number == most_temporary_names) throw;
        }
    }
    try {
        fresh->write(record);
        fresh->sync();
        fresh->close();
        folder.rename(temporary, file);
    } catch (const std::system_error&) {
        folder.remove(temporary);
        throw;
    }
    folder.sync();
}

void FileStore::keep_damaged() {
    if (!place_) return;
    on_disk_.reset();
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

// Moves the file to the first free name of "tirno.damaged", "tirno.damaged.2" and so on, within
// the folder held where the record is named.
fs::path FileStore::set_aside() {
    const File& folder = place_->named_in();
    const std::string record = file_.filename();
    const std::string first = record + ".damaged";
    std::string kept = first;
    for (int number = 2;; ++number) {
        try {
            folder.rename_to_free(record, kept);
            break;
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::file_exists) {
                kept = first + '.' + std::to_string(number);
                continue;
            }
            // The player may have moved it meanwhile.
            if (error.code() == std::errc::no_such_file_or_directory) break;
            throw;
        }
    }
    damaged_ = false;
    return file_.parent_path() / kept;
}

}  // namespace tirno::desktop
