// A save writes a temporary file, syncs it, renames it over the record and syncs the folder. A
// record that is a link is saved through to the file at its end, in that file's folder, and that
// folder is the one locked, also where the record has moved there since the start. Each folder is
// opened by its name once, and the folder at the end of a link through the one where the link is;
// whatever the store reads, saves, sets aside or removes there goes through the folders held open,
// never by their names, which may lead elsewhere by then. A save replaces only the file that the
// store itself last read or wrote there, as it was then.
#include "desktop/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "desktop/hold.h"
#include "desktop/open_file.h"
#include "desktop/report.h"

namespace tirno::desktop {
namespace {

namespace fs = std::filesystem;

// A record is a few hundred bytes; anything far larger is some other file.
constexpr std::size_t largest_record = 64 * 1024;
constexpr int most_temporary_names = 100;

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

std::runtime_error refusal(const fs::path& record, const std::system_error& error) {
    if (error.code() == std::errc::operation_would_block) {
        return std::runtime_error("tirno is already running");
    }
    return std::runtime_error("cannot lock " + record.string() + ": " + error.code().message());
}

}  // namespace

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
    if (hold_->covers(file_)) return;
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
