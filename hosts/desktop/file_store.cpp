// A save writes a temporary file, syncs it, renames it over the record and syncs the folder. A
// record that is a link is saved through to the file at its end, in that file's folder, and that
// folder is the one locked, also where the record has moved there since the start. Each folder is
// opened by its name once, and the folder at the end of a link through the one where the link is;
// whatever the store reads, saves, sets aside or removes there goes through the folders held open,
// never by their names, which may lead elsewhere by then. A save replaces only the file that the
// store itself last read or wrote there, as it was then.
#include "desktop/file_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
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

    // What the link of this name in this folder holds.
    fs::path read_link(const std::string& name) const {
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
    std::optional<fs::path> where() const {
        std::error_code trouble;
        fs::path place = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor_), trouble);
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

// A record as it was read or written, and the file that held it.
struct Record {
    struct stat status;
    std::string text;
};

// Without blocking, and no further than a record reaches, for a huge file would fill the memory.
// None where nothing is there, as at the end of a link to a file not yet made: a first start.
std::optional<Record> read_record(const File& folder, const std::string& name) {
    if (!is_record_in(folder, name)) return std::nullopt;
    const File record(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    const struct stat status = record.status();
    expect_file(status);
    return Record{status, record.read(largest_record)};
}

// The file that a save replaces, by its name: the record itself, or the file at the end of its
// links.
fs::path target_of(fs::path file) {
    for (int links = 0; fs::is_symlink(fs::symlink_status(file)); ++links) {
        if (links == most_links) throw std::system_error(ELOOP, std::generic_category());
        file = file.parent_path() / fs::read_symlink(file);
    }
    return file;
}

std::string temporary_prefix(const std::string& target) {
    return target + ".new.";
}

// Whether the name is one that a save of the target gives its temporary file, by any process.
bool is_temporary(std::string_view name, const std::string& target) {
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
void remove_temporaries(const File& folder, const std::string& target) {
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

// A lock that cannot be taken, where a failure to open a folder or a file is a `std::system_error`.
struct Refused : std::system_error {
    explicit Refused(const std::system_error& error) : std::system_error(error) {}
};

std::runtime_error refusal(const fs::path& record, const std::system_error& error) {
    if (error.code() == std::errc::operation_would_block) {
        return std::runtime_error("tirno is already running");
    }
    return std::runtime_error("cannot lock " + record.string() + ": " + error.code().message());
}

// An open file or folder as it was when it was opened.
struct Held {
    explicit Held(File opened) : file(std::move(opened)), status(file.status()) {}

    File file;
    struct stat status;
};

// The place of the name in the folder as it is now, or as it was named where that cannot be told.
fs::path place_of(const File& folder, const fs::path& named) {
    return folder.where().value_or(named.parent_path()) / named.filename();
}

}  // namespace

// The builds before this one held `tirno.lock` in the data folder for their life, and the folder
// where the record's links end only around their saves. So this one holds both, and the lock file
// also beside a target of the same name, which such a build with that data folder would lock.
class FileStore::Hold {
public:
    // Opens the folders and lock files, then takes over from `kept` what it holds already, for a
    // second lock of a file would fail against this store's own, and locks the rest. Throws a
    // `std::system_error` where something cannot be opened, and `Refused` where a lock cannot be
    // taken; what `kept` holds stays there until the locks are taken.
    Hold(const fs::path& record, Hold* kept)
        : named_in_(File(record.parent_path(), O_RDONLY | O_DIRECTORY)) {
        follow_links(record);
        std::vector<const File*> lock_folders = {&named_in_.file};
        if (target_ != record && target_.filename() == record.filename()) {
            lock_folders.push_back(&folder().file);
        }
        std::vector<Held> lock_files;
        for (const File* lock_folder : lock_folders) {
            if (std::optional<File> lock_file = old_lock_file(*lock_folder)) {
                lock_files.emplace_back(std::move(*lock_file));
            }
        }
        try {
            take_folder(kept);
            for (Held& lock_file : lock_files) {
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

    // Whether the record is still named in the folder and its links still end at the same name in
    // the folder that this holds.
    bool covers(const fs::path& record, const fs::path& target) const {
        if (target.filename() != target_name_) return false;
        const std::optional<struct stat> named_in = followed_status(record.parent_path());
        if (!named_in || !same_file(*named_in, named_in_.status)) return false;
        if (target.parent_path() == record.parent_path()) {
            return same_file(*named_in, folder().status);
        }
        const std::optional<struct stat> ends_in = followed_status(target.parent_path());
        return ends_in && same_file(*ends_in, folder().status);
    }

    // The folder where the record's links end, which a save writes through, and the name of the
    // file there.
    const File& folder_file() const { return folder().file; }
    const std::string& target_name() const { return target_name_; }
    // Where that file is now.
    fs::path target_place() const { return place_of(folder().file, target_); }
    // The folder where the record is named, where a damaged one is set aside.
    const File& named_in() const { return named_in_.file; }

private:
    // Each link is read in the folder held where it is, and the folder at its end is opened from
    // there.
    void follow_links(const fs::path& record) {
        target_ = record;
        target_name_ = record.filename();
        for (int links = 0;; ++links) {
            const File& at = folder().file;
            const std::optional<struct stat> status = at.unfollowed_status(target_name_);
            if (!status || !S_ISLNK(status->st_mode)) return;
            if (links == most_links) throw std::system_error(ELOOP, std::generic_category());
            const fs::path link = at.read_link(target_name_);
            target_ = target_.parent_path() / link;
            target_name_ = link.filename();
            if (link.has_parent_path()) {
                File next(at, link.parent_path(), O_RDONLY | O_DIRECTORY);
                elsewhere_.emplace(std::move(next));
            }
        }
    }

    Held& folder() { return elsewhere_ ? *elsewhere_ : named_in_; }
    const Held& folder() const { return elsewhere_ ? *elsewhere_ : named_in_; }

    void take_folder(Hold* kept) {
        Held& folder = this->folder();
        if (std::optional<Held> held = taken_from(kept, folder.status)) {
            folder = std::move(*held);
        } else if (!folder.file.lock()) {
            report("the file system of " + target_.parent_path().string() +
                   " has no locks, so nothing keeps a second copy from undoing this one's games");
        }
    }

    static std::optional<Held> taken_from(Hold* kept, const struct stat& status) {
        if (kept == nullptr) return std::nullopt;
        if (same_file(kept->folder().status, status)) return std::move(kept->folder());
        for (auto held = kept->lock_files_.begin(); held != kept->lock_files_.end(); ++held) {
            if (!same_file(held->status, status)) continue;
            Held taken = std::move(*held);
            kept->lock_files_.erase(held);
            return taken;
        }
        return std::nullopt;
    }

    bool holds(const struct stat& status) const {
        return same_file(folder().status, status) ||
               std::any_of(lock_files_.begin(), lock_files_.end(),
                           [&status](const Held& held) { return same_file(held.status, status); });
    }

    Held named_in_;
    // The folder at the end of the record's links, where that is another one than `named_in_`.
    std::optional<Held> elsewhere_;
    fs::path target_;  // by the names that led there
    std::string target_name_;
    // These are locked unless their file system has no locks: the folder at the end of the links,
    // and the older builds' lock files.
    std::vector<Held> lock_files_;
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
    try {
        hold_ = std::make_unique<Hold>(file_, nullptr);
    } catch (const std::system_error& error) {
        throw refusal(file_, error);
    }
    const File& held = hold_->folder_file();
    std::optional<Record> found;
    try {
        found = read_record(held, hold_->target_name());
    } catch (const std::system_error& error) {
        cannot_read(file_, error.code().message());
    } catch (const NotAFile& error) {
        cannot_read(file_, error.what());
    }
    if (found) {
        if (found->text.size() > largest_record) {
            cannot_read(file_, "it is far larger than any record");
        }
        own_ = Own{found->status.st_dev, found->status.st_ino, found->text};
        on_disk_ = std::move(found->text);
    }
    remove_temporaries(held, hold_->target_name());
}

FileStore::~FileStore() = default;

void FileStore::write(std::string_view record) {
    if (!hold_) return;
    const auto failed = [this](const std::string& trouble) {
        on_disk_.reset();
        if (std::exchange(failing_, true)) return;
        report("cannot save " + file_.string() + ", and will keep trying: " + trouble);
    };
    try {
        follow();
        // Where no record is there, the one on the disk is not the one known, and is saved anew.
        if (on_disk_ == record && is_record_in(hold_->folder_file(), hold_->target_name())) return;
        on_disk_.reset();
        if (damaged_) {
            if (const std::optional<fs::path> kept = set_aside()) {
                report("the damaged game data are kept as " + kept->string());
            }
            follow();
        }
        save(record);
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
// another copy holds them, this one must stop, the record left as it is. Where a folder or a lock
// file cannot be opened there, nothing is saved until it can.
void FileStore::follow() {
    if (hold_->covers(file_, target_of(file_))) return;
    fs::create_directories(file_.parent_path());
    try {
        hold_ = std::make_unique<Hold>(file_, hold_.get());
    } catch (const Refused& error) {
        throw refusal(file_, error);
    }
    on_disk_.reset();  // What is there is another record, or none.
    damaged_ = false;  // The damaged record is not where the store holds now.
}

// Through the held folder, so that a folder put in the place of that one since is never written.
void FileStore::save(std::string_view record) {
    const File& folder = hold_->folder_file();
    const std::string& file = hold_->target_name();
    // Throws where something else than a regular file is there.
    const std::optional<Record> there = read_record(folder, file);
    if (there && !(own_ && own_->device == there->status.st_dev &&
                   own_->inode == there->status.st_ino && own_->text == there->text)) {
        throw std::runtime_error("other game data are at " + hold_->target_place().string() +
                                 ", so this copy ends and leaves them as they are");
    }

    // A fresh name, made here and now, so that no file or link planted beside the record is used.
    std::string temporary;
    std::optional<File> fresh;
    for (int number = 0; !fresh; ++number) {
        temporary =
            temporary_prefix(file) + std::to_string(::getpid()) + '.' + std::to_string(number);
        try {
            fresh.emplace(folder, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || number == most_temporary_names) throw;
        }
    }
    try {
        fresh->write(record);
        fresh->sync();
        const struct stat status = fresh->status();
        fresh->close();
        folder.rename(temporary, file);
        own_ = Own{status.st_dev, status.st_ino, std::string(record)};
    } catch (const std::system_error&) {
        folder.remove(temporary);
        throw;
    }
    folder.sync();
}

void FileStore::keep_damaged() {
    if (!hold_) return;
    on_disk_.reset();
    own_.reset();  // A damaged record is not the store's to replace, only to set aside.
    damaged_ = true;
    try {
        const std::optional<fs::path> kept = set_aside();
        report("the game data are damaged; starting afresh" +
               (kept ? ", and keeping them as " + kept->string() : std::string()));
    } catch (const std::system_error& error) {
        failing_ = true;
        report("the game data are damaged; starting afresh, but not saving until " +
               place_of(hold_->named_in(), file_).string() +
               " can be moved aside: " + error.code().message());
    }
}

// Moves the file to the first free name of "tirno.damaged", "tirno.damaged.2" and so on, within
// the folder held where the record is named, and says where it is now; none where it is gone.
std::optional<fs::path> FileStore::set_aside() {
    const File& folder = hold_->named_in();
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
            damaged_ = error.code() != std::errc::no_such_file_or_directory;
            // The player may have moved it meanwhile.
            if (!damaged_) return std::nullopt;
            throw;
        }
    }
    damaged_ = false;
    return place_of(folder, file_.parent_path() / kept);
}

}  // namespace tirno::desktop
