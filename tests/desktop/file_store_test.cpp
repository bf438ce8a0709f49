// The store on a real disk, with the linker routing its file operations through this file.

#include "desktop/file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace {

// Hears of each operation before it is done, and says whether it is to fail.
std::function<bool(std::string_view)> fails;
std::function<int()> lock_error;  // that the next lock fails with, if any
// That the next open of a file of this name fails with, if any.
std::function<int(std::string_view name, int flags)> open_error;
bool read_only = false;  // as on a file system mounted so

bool failing(std::string_view operation) {
    if (!fails || !fails(operation)) return false;
    errno = EIO;
    return true;
}

// A folder where nothing may be made or replaced, as /dev, where a test as root could do harm. Each
// try is counted and fails.
std::string guarded;
int tries_in_guarded = 0;

bool in_guarded(int folder, const char* path) {
    if (guarded.empty()) return false;
    std::string place = path;
    if (folder != AT_FDCWD && place.front() != '/') {
        char named[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(folder);
        const ssize_t size = ::readlink(link.c_str(), named, sizeof named);
        place = std::string(named, std::max<ssize_t>(size, 0)) + '/' + place;
    }
    if (!place.starts_with(guarded)) return false;
    ++tries_in_guarded;
    errno = EACCES;
    return true;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker dictates these names.
extern "C" {
int __real_open(const char*, int, mode_t);
int __real_openat(int, const char*, int, mode_t);
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_close(int);
int __real_rename(const char*, const char*);
int __real_renameat(int, const char*, int, const char*);
int __real_renameat2(int, const char*, int, const char*, unsigned);
int __real_flock(int, int);
int __real_unlink(const char*);
int __real_unlinkat(int, const char*, int);

bool opens_badly(const char* path, int flags) {
    if (read_only && (flags & (O_CREAT | O_WRONLY | O_RDWR | O_TRUNC)) != 0) {
        errno = EROFS;
        return true;
    }
    if (open_error) {
        const std::string_view name = path;
        if (const int error = open_error(name.substr(name.rfind('/') + 1), flags); error != 0) {
            errno = error;
            return true;
        }
    }
    return failing((flags & O_DIRECTORY) != 0 ? "open folder" : "open");
}
int __wrap_open(const char* path, int flags, mode_t mode) {
    return opens_badly(path, flags) || ((flags & O_CREAT) != 0 && in_guarded(AT_FDCWD, path))
               ? -1
               : __real_open(path, flags, mode);
}
int __wrap_openat(int folder, const char* path, int flags, mode_t mode) {
    return opens_badly(path, flags) || ((flags & O_CREAT) != 0 && in_guarded(folder, path))
               ? -1
               : __real_openat(folder, path, flags, mode);
}
// Every write is a short one.
ssize_t __wrap_write(int file, const void* bytes, size_t size) {
    return failing("write") ? -1 : __real_write(file, bytes, std::min<size_t>(size, 6));
}
int __wrap_fsync(int file) {
    return failing("fsync") ? -1 : __real_fsync(file);
}
int __wrap_close(int file) {
    const int result = __real_close(file);
    return failing("close") ? -1 : result;
}
int __wrap_rename(const char* from, const char* to) {
    return failing("rename") || in_guarded(AT_FDCWD, to) ? -1 : __real_rename(from, to);
}
int __wrap_renameat(int from_folder, const char* from, int to_folder, const char* to) {
    return failing("rename") || in_guarded(to_folder, to)
               ? -1
               : __real_renameat(from_folder, from, to_folder, to);
}
int __wrap_renameat2(int from_folder, const char* from, int to_folder, const char* to,
                     unsigned flags) {
    return failing("rename") || in_guarded(to_folder, to)
               ? -1
               : __real_renameat2(from_folder, from, to_folder, to, flags);
}
int __wrap_unlink(const char* path) {
    return failing("remove") || in_guarded(AT_FDCWD, path) ? -1 : __real_unlink(path);
}
int __wrap_unlinkat(int folder, const char* path, int flags) {
    return failing("remove") || in_guarded(folder, path) ? -1
                                                         : __real_unlinkat(folder, path, flags);
}
int __wrap_flock(int file, int operation) {
    const int error = lock_error ? lock_error() : 0;
    if (error == 0) return __real_flock(file, operation);
    errno = error;
    return -1;
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace tirno::desktop {
namespace {

namespace fs = std::filesystem;

// Starts as the builds before this one did, which held tirno.lock in the data folder for their life
// and played on wherever they could not open it.
class OlderBuild {
public:
    explicit OlderBuild(const fs::path& folder)
        : descriptor_(__real_open((folder / "tirno.lock").c_str(),
                                  O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666)) {
    }
    OlderBuild(const OlderBuild&) = delete;
    OlderBuild& operator=(const OlderBuild&) = delete;
    ~OlderBuild() {
        if (descriptor_ >= 0) __real_close(descriptor_);
    }

    bool plays() const {
        return descriptor_ < 0 || __real_flock(descriptor_, LOCK_EX | LOCK_NB) == 0 ||
               errno != EWOULDBLOCK;
    }

private:
    int descriptor_;
};

// A record that ends in /dev has the store lock /dev, which every process shares, so two runs of
// these tests at once would find it held by each other. Such a test waits for its turn.
class TurnAtDev {
public:
    TurnAtDev()
        : descriptor_(__real_open((fs::temp_directory_path() / "tirno-tests-dev.lock").c_str(),
                                  O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
        EXPECT_GE(descriptor_, 0) << std::strerror(errno);
        EXPECT_EQ(__real_flock(descriptor_, LOCK_EX), 0) << std::strerror(errno);
    }
    TurnAtDev(const TurnAtDev&) = delete;
    TurnAtDev& operator=(const TurnAtDev&) = delete;
    ~TurnAtDev() {
        if (descriptor_ >= 0) __real_close(descriptor_);
    }

private:
    int descriptor_;
};

constexpr std::string_view old_record = "the old one";
constexpr std::string_view new_record = "a new record";

struct Disk : testing::Test {
    Disk() { fs::create_directories(folder); }
    ~Disk() override {
        fails = nullptr;
        lock_error = nullptr;
        open_error = nullptr;
        read_only = false;
        guarded.clear();
        tries_in_guarded = 0;
        fs::remove_all(folder);
    }

    void put(std::string_view text, const char* name = "tirno") const {
        std::ofstream(folder / name) << text;
    }
    std::string text_of(const char* name = "tirno") const {
        std::ifstream file(folder / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::set<std::string> names(const fs::path& in = {}) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / in)) {
            names.insert(entry.path().filename());
        }
        return names;
    }
    // What the store says when it does not open, or nothing.
    std::string refusal() const { return refusal_of(folder); }
    static std::string refusal_of(const fs::path& folder) {
        try {
            FileStore{folder};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }
    // What the store says when a save stops the app, or nothing.
    static std::string stop_of(FileStore& store, std::string_view record) {
        try {
            store.write(record);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }
    static std::string operations_of_saving(FileStore& store, std::string_view record) {
        std::string operations;
        fails = [&operations](std::string_view operation) {
            operations.append(operation).append(" ");
            return false;
        };
        store.write(record);
        fails = nullptr;
        return operations;
    }

    fs::path folder = fs::temp_directory_path() / ("tirno-test-" + std::to_string(getpid()));
};

TEST_F(Disk, ASaveSyncsAroundItsRenameAndOnlyWhenTheRecordIsNew) {
    put(old_record);
    {
        FileStore store(folder);
        EXPECT_EQ(store.read(), old_record);
        EXPECT_EQ(operations_of_saving(store, old_record), "");
        EXPECT_EQ(operations_of_saving(store, new_record),
                  "open close open write write fsync close rename fsync ");
        EXPECT_EQ(operations_of_saving(store, new_record), "");
    }
    EXPECT_EQ(FileStore(folder).read(), new_record);
}

// What the file holds before an operation is what a kill at that point would leave. Only the close
// of the record that the save reads first does not fail the save.
TEST_F(Disk, WhicheverOperationFailsTheRecordIsWholeAndTheNextPassSavesIt) {
    const auto expect_whole = [this] {
        EXPECT_TRUE(text_of() == old_record || text_of() == new_record) << text_of();
    };
    constexpr int operations_that_count = 9;
    for (int doomed = 0; doomed < operations_that_count; ++doomed) {
        SCOPED_TRACE(doomed);
        put(old_record);
        FileStore store(folder);
        testing::internal::CaptureStderr();
        fails = [&, done = 0](std::string_view) mutable {
            expect_whole();
            return done++ == doomed;
        };
        store.write(new_record);
        fails = nullptr;
        const bool failed = !testing::internal::GetCapturedStderr().empty();
        EXPECT_EQ(failed, doomed != 1);
        expect_whole();
        EXPECT_EQ(names(), (std::set<std::string>{"tirno", "tirno.lock"}));
        EXPECT_EQ(!operations_of_saving(store, new_record).empty(), failed);
        EXPECT_EQ(text_of(), new_record);
    }
}

// A record moved while the store is open, with its folder or by a new target of the folder's link,
// is held where it lives from its next save on. Where another copy holds it by then, or it cannot
// be locked, the save stops the app and leaves that record as it is.
TEST_F(Disk, ARecordThatMovesIsHeldWhereItLivesFromItsNextSave) {
    const fs::path data = folder / "data";
    const std::function<void()> move[] = {
        [&] { fs::rename(data, folder / "data.old"); },
        [&] { fs::remove_all(data); },
        [&] {
            fs::remove(data);
            fs::create_symlink("there", data);
        },
    };
    const std::string stops[] = {
        "", "tirno is already running",
        "cannot lock " + (data / "tirno").string() + ": " + std::strerror(EIO)};
    for (const auto& moved : move) {
        for (const std::string& stop : stops) {
            SCOPED_TRACE(std::to_string(&moved - move) + ' ' + stop);
            fs::create_directories(folder / "here");
            fs::create_directories(folder / "there");
            if (&moved == &move[2]) {
                fs::create_symlink("here", data);
            } else {
                fs::create_directories(data);
            }
            std::optional<FileStore> store(data);
            store->write(old_record);
            moved();
            std::optional<FileStore> other;
            if (stop == stops[1]) other.emplace(data);
            if (stop == stops[2]) lock_error = [] { return EIO; };
            EXPECT_EQ(stop_of(*store, new_record), stop);
            lock_error = nullptr;
            if (stop.empty()) {
                EXPECT_EQ(text_of("data/tirno"), new_record);
                EXPECT_EQ(refusal_of(data), "tirno is already running");
                EXPECT_FALSE(OlderBuild(data).plays());
            } else {
                EXPECT_FALSE(fs::exists(data / "tirno"));
            }
            store.reset();
            other.reset();
            for (const char* name : {"data", "data.old", "here", "there"}) {
                fs::remove_all(folder / name);
            }
        }
    }
}

// A pass that saves nothing new still looks where the record lives, so that a second copy started
// on a record that it has been relinked to cannot play beside this one and lose its games to it.
// Where another record is there, this copy stops and leaves it as it is.
TEST_F(Disk, ARecordRelinkedWhileTheGameRestsIsHeldWhereItLivesFromTheNextPass) {
    const fs::path data = folder / "data";
    const std::function<void(const char*)> link_to[] = {
        [&](const char* place) {
            fs::create_directories(data);
            fs::remove(data / "tirno");
            fs::create_symlink(fs::path("..") / place / "tirno", data / "tirno");
        },
        [&](const char* place) {
            fs::remove(data);
            fs::create_symlink(place, data);
        },
    };
    const std::string another = "other game data are at " + (folder / "there/tirno").string() +
                                ", so this copy ends and leaves them as they are";
    const std::string stops[] = {
        "", another, "tirno is already running",
        "cannot lock " + (data / "tirno").string() + ": " + std::strerror(EIO)};
    for (const auto& relink : link_to) {
        for (const std::string& stop : stops) {
            SCOPED_TRACE(std::to_string(&relink - link_to) + ' ' + stop);
            fs::create_directories(folder / "here");
            fs::create_directories(folder / "there");
            put(old_record, "here/tirno");
            if (!stop.empty()) put(new_record, "there/tirno");
            relink("here");
            std::optional<FileStore> store(data);
            store->write(old_record);
            relink("there");
            std::optional<FileStore> other;
            if (stop == stops[2]) other.emplace(folder / "there");
            if (stop == stops[3]) lock_error = [] { return EIO; };
            EXPECT_EQ(stop_of(*store, old_record), stop);
            lock_error = nullptr;
            if (stop.empty() || stop == another) {
                EXPECT_EQ(refusal_of(folder / "there"), "tirno is already running");
                EXPECT_FALSE(OlderBuild(data).plays());
            }
            EXPECT_EQ(text_of("there/tirno"), stop.empty() ? old_record : new_record);
            EXPECT_EQ(text_of("here/tirno"), old_record);
            store.reset();
            other.reset();
            for (const char* name : {"data", "here", "there"}) fs::remove_all(folder / name);
        }
    }
}

// The data folder, and the two ways to put another folder in its place while the store holds it:
// the folder moved aside and a new one made, or its link turned from "here" to "there". Each way
// names the folder that the store holds once the other one is in its place.
struct SwappedFolder : Disk {
    struct Swap {
        bool linked;
        std::string held;
    };
    const Swap swaps[2] = {{false, "data.old"}, {true, "here"}};

    void make(const Swap& swapped) const {
        fs::create_directories(folder / "here");
        fs::create_directories(folder / "there");
        if (swapped.linked) {
            fs::create_symlink("here", data);
        } else {
            fs::create_directories(data);
        }
    }
    // As the operation is about to be done for the first time, then fills the other folder.
    void swap_at(
        const Swap& swapped, std::string_view at, std::function<void()> fill = [] {}) {
        fails = [this, &swapped, at, fill = std::move(fill),
                 done = false](std::string_view operation) mutable {
            if (operation != at || std::exchange(done, true)) return false;
            swap(swapped);
            fill();
            return false;
        };
    }
    void swap(const Swap& swapped) const {
        if (swapped.linked) {
            fs::remove(data);
            fs::create_symlink("there", data);
        } else {
            fs::rename(data, folder / "data.old");
            fs::create_directory(data);
        }
    }
    void clear() const {
        for (const char* name : {"data", "data.old", "here", "there"}) {
            fs::remove_all(folder / name);
        }
    }

    const fs::path data = folder / "data";
};

// A save writes through the folder that it holds, so that a folder put in its place after the store
// looked is not written without its lock. The next pass holds the new one.
TEST_F(SwappedFolder, AFolderSwappedInAsASaveBeginsIsNotWrittenUntilItIsHeld) {
    for (const Swap& swapped : swaps) {
        SCOPED_TRACE(swapped.held);
        make(swapped);
        {
            FileStore store(data);
            store.write(old_record);
            swap_at(swapped, "open");
            store.write(new_record);
            fails = nullptr;
            EXPECT_EQ(text_of((swapped.held + "/tirno").c_str()), new_record);
            EXPECT_TRUE(fs::is_empty(data));

            store.write(new_record);
            EXPECT_EQ(text_of("data/tirno"), new_record);
            EXPECT_EQ(refusal_of(data), "tirno is already running");
        }
        clear();
    }
}

// Nor is the other folder's record set aside in the place of the damaged one, nor replaced, and the
// player is told where the damaged one is now.
TEST_F(SwappedFolder, ADamagedRecordIsSetAsideInTheHeldFolder) {
    for (const Swap& swapped : swaps) {
        SCOPED_TRACE(swapped.held);
        make(swapped);
        put("damaged", "data/tirno");
        {
            FileStore store(data);
            swap_at(swapped, "rename", [this] { put(old_record, "data/tirno"); });
            testing::internal::CaptureStderr();
            store.keep_damaged();
            fails = nullptr;
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "tirno: the game data are damaged; starting afresh, and keeping them as " +
                          (folder / swapped.held / "tirno.damaged").string() + '\n');
            EXPECT_EQ(text_of((swapped.held + "/tirno.damaged").c_str()), "damaged");
            EXPECT_EQ(names(swapped.held), (std::set<std::string>{"tirno.damaged", "tirno.lock"}));
            EXPECT_EQ(names("data"), std::set<std::string>{"tirno"});
            EXPECT_EQ(stop_of(store, new_record),
                      "other game data are at " +
                          (swapped.linked ? folder / "there/tirno" : data / "tirno").string() +
                          ", so this copy ends and leaves them as they are");
            EXPECT_EQ(text_of("data/tirno"), old_record);
        }
        clear();
    }
}

// The store reads and sets aside in the folder that it opened once, whenever the data folder is
// swapped for another as the start opens what it opens: the other folder's good record is neither
// set aside nor replaced, unless it is the record that the store read.
TEST_F(SwappedFolder, AFolderSwappedInAtAnyOpenOfTheStartKeepsItsRecord) {
    constexpr std::string_view good = "another copy's 1000 games";
    for (const Swap& swapped : swaps) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE(swapped.held + ' ' + std::to_string(at));
            make(swapped);
            put("damaged", "data/tirno");
            bool swapped_in = false;
            fails = [&, done = 0](std::string_view operation) mutable {
                if (!operation.starts_with("open") || done++ != at) return false;
                swapped_in = true;
                swap(swapped);
                put(good, "data/tirno");
                return false;
            };
            std::string read;
            {
                std::optional<FileStore> store(data);
                read = store->read();
                if (read == "damaged") store->keep_damaged();
                stop_of(*store, new_record);
                stop_of(*store, new_record);
                fails = nullptr;
            }
            if (swapped_in && read != good) {
                EXPECT_EQ(text_of("data/tirno"), good);
                for (const std::string& name : names("data")) {
                    EXPECT_TRUE(name == "tirno" || name == "tirno.lock") << name;
                }
            }
            clear();
            if (!swapped_in) break;
        }
    }
}

// Another record found where the record lives now, with a folder swapped in or in the place of the
// store's own file, is not this copy's to replace, though it holds the same bytes: the copy stops,
// and both records stay as they were.
TEST_F(SwappedFolder, AnotherRecordFoundWhereTheRecordLivesNowIsLeftAsItIs) {
    for (const Swap* swapped : {&swaps[0], &swaps[1], static_cast<const Swap*>(nullptr)}) {
        for (const std::string_view other : {new_record, old_record}) {
            SCOPED_TRACE((swapped ? swapped->held : "replaced") + ' ' + std::string(other));
            make(swapped ? *swapped : swaps[0]);
            {
                FileStore store(data);
                store.write(old_record);
                if (swapped) swap(*swapped);
                put(other, "data/tirno.other");
                fs::rename(data / "tirno.other", data / "tirno");
                const fs::path real = swapped && swapped->linked ? folder / "there" : data;
                EXPECT_EQ(stop_of(store, new_record),
                          "other game data are at " + (real / "tirno").string() +
                              ", so this copy ends and leaves them as they are");
                EXPECT_NE(stop_of(store, old_record), "");
            }
            EXPECT_EQ(text_of("data/tirno"), other);
            if (swapped) {
                EXPECT_EQ(text_of((swapped->held + "/tirno").c_str()), old_record);
            }
            clear();
        }
    }
}

// Too many open files, at whichever open of a new hold, only delay the save, which the next pass
// makes in the folder that it holds then.
TEST_F(SwappedFolder, AShortageOfDescriptorsAtANewHoldOnlyDelaysTheSave) {
    for (const Swap& swapped : swaps) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE(swapped.held + ' ' + std::to_string(at));
            make(swapped);
            bool struck = false;
            {
                FileStore store(data);
                store.write(old_record);
                swap(swapped);
                testing::internal::CaptureStderr();
                open_error = [&struck, at, opens = 0](std::string_view, int) mutable {
                    if (opens++ != at) return 0;
                    struck = true;
                    return EMFILE;
                };
                EXPECT_EQ(stop_of(store, new_record), "");
                open_error = nullptr;
                const std::string said = testing::internal::GetCapturedStderr();
                if (struck) {
                    EXPECT_EQ(said, "tirno: cannot save " + (data / "tirno").string() +
                                        ", and will keep trying: " + std::strerror(EMFILE) + '\n');
                    EXPECT_FALSE(fs::exists(data / "tirno"));
                    EXPECT_EQ(stop_of(store, new_record), "");
                }
                EXPECT_EQ(text_of("data/tirno"), new_record);
                EXPECT_EQ(refusal_of(data), "tirno is already running");
            }
            clear();
            if (!struck) break;
        }
    }
}

// Nor are the other folder's files of the same names removed.
TEST_F(SwappedFolder, WhatSavesCutShortLeftIsRemovedFromTheHeldFolder) {
    const std::set<std::string> left = {"tirno.new.1.0", "tirno.new.2.0", "tirno.new.3.0"};
    const auto fill = [this, &left](const char* text) {
        for (const std::string& name : left) put(text, ("data/" + name).c_str());
    };
    for (const Swap& swapped : swaps) {
        SCOPED_TRACE(swapped.held);
        make(swapped);
        fill("cut short");
        swap_at(swapped, "remove", [&fill] { fill("another's"); });
        { const FileStore store(data); }
        fails = nullptr;
        EXPECT_EQ(names(swapped.held), std::set<std::string>{"tirno.lock"});
        EXPECT_EQ(names("data"), left);
        for (const std::string& name : left) {
            EXPECT_EQ(text_of(("data/" + name).c_str()), "another's");
        }
        clear();
    }
}

// A data folder made anew around a link to the same record keeps the locks that the store already
// holds there, for taking them a second time would fail against its own.
TEST_F(Disk, ADataFolderMadeAnewAroundTheSameRecordKeepsItsLocks) {
    for (const char* name : {"data", "here"}) fs::create_directories(folder / name);
    fs::create_symlink("../here/tirno", folder / "data/tirno");
    FileStore store(folder / "data");
    store.write(old_record);
    fs::rename(folder / "data", folder / "data.old");
    fs::create_directories(folder / "data");
    fs::create_symlink("../here/tirno", folder / "data/tirno");
    EXPECT_EQ(stop_of(store, new_record), "");
    EXPECT_EQ(text_of("here/tirno"), new_record);
    EXPECT_FALSE(OlderBuild(folder / "data").plays());
    EXPECT_EQ(refusal_of(folder / "here"), "tirno is already running");
}

// Where it is set aside only at a later pass, the player is told then.
TEST_F(Disk, ADamagedRecordIsNotReplacedBeforeItIsKeptUnderAFreeName) {
    put("earlier", "tirno.damaged");
    put("damaged");
    FileStore store(folder);
    testing::internal::CaptureStderr();
    fails = [renames = 0](std::string_view operation) mutable {
        return operation == "rename" && ++renames <= 2;
    };
    store.keep_damaged();
    store.write(new_record);
    EXPECT_EQ(text_of(), "damaged");

    store.write(new_record);
    fails = nullptr;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tirno: the game data are damaged; starting afresh, but not saving until " +
                  (folder / "tirno").string() + " can be moved aside: " + std::strerror(EIO) +
                  "\ntirno: the damaged game data are kept as " +
                  (folder / "tirno.damaged.2").string() + '\n');
    EXPECT_EQ(text_of(), new_record);
    EXPECT_EQ(text_of("tirno.damaged"), "earlier");
    EXPECT_EQ(text_of("tirno.damaged.2"), "damaged");
}

// Nor is a file made at the free name after the store found it free.
TEST_F(Disk, AFileMadeAtTheNameThatADamagedRecordIsToTakeStays) {
    put("damaged");
    FileStore store(folder);
    fails = [this, done = false](std::string_view operation) mutable {
        if (operation == "rename" && !std::exchange(done, true))
            put("made meanwhile", "tirno.damaged");
        return false;
    };
    testing::internal::CaptureStderr();
    store.keep_damaged();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tirno: the game data are damaged; starting afresh, and keeping them as " +
                  (folder / "tirno.damaged.2").string() + '\n');
    EXPECT_EQ(text_of("tirno.damaged"), "made meanwhile");
    EXPECT_EQ(text_of("tirno.damaged.2"), "damaged");
}

// The record that the data folder names is set aside, also where it is a link, and the file at
// its end stays as it is.
TEST_F(Disk, ADamagedRecordThatIsALinkIsSetAsideAsTheLink) {
    fs::create_directories(folder / "kept");
    put("damaged", "kept/tirno");
    fs::create_symlink("kept/tirno", folder / "tirno");
    FileStore store(folder);
    store.keep_damaged();
    store.write(new_record);
    EXPECT_EQ(fs::read_symlink(folder / "tirno.damaged"), "kept/tirno");
    EXPECT_EQ(text_of("kept/tirno"), "damaged");
    EXPECT_EQ(fs::symlink_status(folder / "tirno").type(), fs::file_type::regular);
    EXPECT_EQ(text_of(), new_record);
}

TEST_F(Disk, AnUnreadableRecordIsNotTakenForAFirstStart) {
    open_error = [](std::string_view name, int) { return name == "tirno" ? EIO : 0; };
    EXPECT_EQ(FileStore(folder).read(), "");
    put(old_record);
    EXPECT_THROW(FileStore{folder}, std::runtime_error);
    EXPECT_EQ(text_of(), old_record);
}

TEST_F(Disk, OneStoreAtATimeHoldsTheFolderUnlessItsFileSystemHasNoLocks) {
    {
        const FileStore first(folder);
        EXPECT_EQ(refusal(), "tirno is already running");
    }
    EXPECT_EQ(refusal(), "");

    for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        SCOPED_TRACE(error);
        lock_error = [error] { return error; };
        testing::internal::CaptureStderr();
        FileStore store(folder);
        store.write(old_record);
        store.write(new_record);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("has no locks"), std::string::npos) << said;
        EXPECT_EQ(text_of(), new_record);
        EXPECT_EQ(refusal(), "");
    }
}

// The folder itself is locked, so that no file or link in it, nor a folder that cannot be written,
// lets a second copy in beside the first.
TEST_F(Disk, NothingPlantedInTheFolderLetsASecondCopyIn) {
    const fs::path lock = folder / "tirno.lock";
    const std::function<void()> plant[] = {
        [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
        [&] { fs::create_symlink("absent", lock); },
        [&] { fs::create_symlink("tirno", lock); },
        [&] { fs::create_directory(lock); },
        [&] { read_only = true; },
    };
    put(old_record);
    for (const auto& planted : plant) {
        SCOPED_TRACE(&planted - plant);
        planted();
        {
            FileStore store(folder);
            EXPECT_EQ(store.read(), old_record);
            EXPECT_EQ(refusal(), "tirno is already running");
        }
        read_only = false;
        EXPECT_FALSE(fs::exists(folder / "absent")) << "made where the link leads";
        fs::remove(lock);
    }
}

// Two copies on different folders would share the record, each under its own lock.
TEST_F(Disk, ARecordLinkedFromAnotherFolderIsHeldWhereItLives) {
    fs::create_directories(folder / "first");
    fs::create_directories(folder / "second");
    put(old_record, "first/tirno");
    fs::create_symlink("../first/tirno", folder / "second/tirno");
    {
        const FileStore first(folder / "first");
        EXPECT_EQ(refusal_of(folder / "second"), "tirno is already running");
    }
    const FileStore second(folder / "second");
    EXPECT_EQ(refusal_of(folder / "first"), "tirno is already running");
}

// Only a file system without locks lets a copy play unlocked, for any other failure might hide
// another copy's lock. A signal that cuts the call short only delays it.
// In either order, whether the record is named in the data folder or linked there from another.
TEST_F(Disk, ThisBuildAndTheOneBeforeItKeepEachOtherOffARecord) {
    fs::create_directories(folder / "first");
    fs::create_directories(folder / "second");
    put(old_record, "first/tirno");
    put("left by an older build", "first/tirno.lock");
    fs::create_symlink("../first/tirno", folder / "second/tirno");
    const std::pair<const char*, std::vector<const char*>> starts[] = {
        {"first", {"first"}},
        {"second", {"second", "first"}},
    };
    for (const auto& [data, older_ones] : starts) {
        for (const char* older : older_ones) {
            SCOPED_TRACE(std::string(data) + " beside " + older);
            {
                const FileStore store(folder / data);
                EXPECT_FALSE(OlderBuild(folder / older).plays());
            }
            {
                const OlderBuild before(folder / older);
                ASSERT_TRUE(before.plays());
                EXPECT_EQ(refusal_of(folder / data), "tirno is already running");
            }
            EXPECT_EQ(refusal_of(folder / data), "");
        }
    }
    EXPECT_EQ(text_of("first/tirno.lock"), "left by an older build");
}

TEST_F(Disk, AStoreThatCannotTakeItsLockDoesNotOpen) {
    put(old_record);
    const std::string cannot_lock = "cannot lock " + (folder / "tirno").string() + ": ";
    fails = [](std::string_view operation) { return operation == "open folder"; };
    EXPECT_EQ(refusal(), cannot_lock + std::strerror(EIO));
    fails = nullptr;
    for (const int error : {EIO, EINVAL, ENOMEM, EBADF, EACCES, EPERM}) {
        SCOPED_TRACE(error);
        lock_error = [error] { return error; };
        EXPECT_EQ(refusal(), cannot_lock + std::strerror(error));
    }
    // The limit here only ends a store that keeps trying.
    lock_error = [tries = 0]() mutable { return ++tries < 100'000 ? EINTR : 0; };
    EXPECT_EQ(refusal(), cannot_lock + std::strerror(EINTR));

    lock_error = [cut = 2]() mutable { return cut-- > 0 ? EINTR : 0; };
    testing::internal::CaptureStderr();
    const FileStore store(folder);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    lock_error = nullptr;
    EXPECT_EQ(refusal(), "tirno is already running");
    EXPECT_EQ(text_of(), old_record);
}

// The builds before this one opened their lock file read-only, neither following a link nor
// blocking, and made it where it was missing. Where it cannot be opened so, nor made, none of them
// can hold it; any other failure, as where too many files are open, may hide one that does. A
// signal that cuts the open short only delays it.
TEST_F(Disk, TheOlderBuildsLockFileIsPassedOverOnlyWhereNobodyCanHoldIt) {
    put(old_record);
    const std::pair<int, bool> errors[] = {
        {ENOENT, true},  {EROFS, true},   {ELOOP, true},   {EISDIR, true},  {ENXIO, true},
        {ENODEV, true},  {EACCES, false}, {EMFILE, false}, {ENFILE, false}, {ENOMEM, false},
        {ENOSPC, false}, {EIO, false},    {EPERM, false},  {ENOTDIR, false}};
    for (const auto& [error, passed_over] : errors) {
        SCOPED_TRACE(std::strerror(error));
        open_error = [error = error](std::string_view name, int) {
            return name == "tirno.lock" ? error : 0;
        };
        if (passed_over) {
            FileStore store(folder);
            EXPECT_EQ(store.read(), old_record);
            EXPECT_EQ(refusal(), "tirno is already running");
        } else {
            EXPECT_EQ(refusal(),
                      "cannot lock " + (folder / "tirno").string() + ": " + std::strerror(error));
        }
    }

    // Where the file is missing and cannot be made, for the folder may not be written or the disk
    // has no room, none of them has it either.
    for (const int full : {EACCES, ENOSPC, EDQUOT}) {
        SCOPED_TRACE(std::strerror(full));
        open_error = [full](std::string_view name, int flags) {
            return name == "tirno.lock" && (flags & O_CREAT) != 0 ? full : 0;
        };
        FileStore store(folder);
        EXPECT_EQ(store.read(), old_record);
        EXPECT_FALSE(fs::exists(folder / "tirno.lock"));
    }

    // Cut short at every try, the open would never end; the limit here only ends a store that
    // keeps trying.
    open_error = [tries = 0](std::string_view name, int) mutable {
        return name == "tirno.lock" && ++tries < 100'000 ? EINTR : 0;
    };
    EXPECT_EQ(refusal(),
              "cannot lock " + (folder / "tirno").string() + ": " + std::strerror(EINTR));
    open_error = [cut = 2](std::string_view name, int) mutable {
        return name == "tirno.lock" && cut-- > 0 ? EINTR : 0;
    };
    const FileStore store(folder);
    open_error = nullptr;
    EXPECT_FALSE(OlderBuild(folder).plays());
    EXPECT_EQ(text_of(), old_record);
}

// No record is at risk where there is no data folder, so the app plays on and keeps nothing.
TEST_F(Disk, WhereNoFolderCanBeMadeNothingIsKeptAndTheStoreSaysSoOnce) {
    put("not a folder", "file");
    const std::pair<std::optional<fs::path>, std::string> places[] = {
        {folder / "file/tirno",
         "cannot make " + (folder / "file/tirno").string() + ", so nothing will be kept: "},
        {std::nullopt, "no place for the game data, so nothing will be kept"},
    };
    for (const auto& [place, said_first] : places) {
        SCOPED_TRACE(said_first);
        testing::internal::CaptureStderr();
        FileStore store(place);
        EXPECT_EQ(store.read(), "");
        store.write(old_record);
        store.write(new_record);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.find("tirno: " + said_first), 0) << said;
        EXPECT_EQ(names(), std::set<std::string>{"file"});
    }
}

// By the rules for these folders, a relative path counts as none.
TEST(DataFolder, IsNamedOnlyByAFullPath) {
    const struct {
        const char* data;
        const char* home;
        std::optional<fs::path> folder;
    } cases[] = {
        {"/data", "/home/a", "/data/tirno"},
        {"", "/home/a", "/home/a/.local/share/tirno"},
        {"data", "/home/a", "/home/a/.local/share/tirno"},
        {nullptr, "home/a", std::nullopt},
        {"data", "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    const auto set = [](const char* name, const char* value) {
        if (value == nullptr) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    };
    const auto kept = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    };
    const std::optional<std::string> data = kept("XDG_DATA_HOME");
    const std::optional<std::string> home = kept("HOME");
    for (const auto& named : cases) {
        set("XDG_DATA_HOME", named.data);
        set("HOME", named.home);
        EXPECT_EQ(data_folder(), named.folder)
            << (named.data ? named.data : "unset") << ' ' << (named.home ? named.home : "unset");
    }
    set("XDG_DATA_HOME", data ? data->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

// While the lock is held nobody else saves there, so what a save left is what a kill left.
TEST_F(Disk, AStartRemovesWhatSavesCutShortLeftBesideTheRecord) {
    fs::create_directories(folder / "kept");
    put(old_record, "kept/record");
    fs::create_symlink("kept/record", folder / "tirno");
    std::set<std::string> others = {"record.new",       "record.new.1",     "record.new.1.x",
                                    "record.new..0",    "record.new.1.2.3", "tirno.new.1.0",
                                    "record.damaged.2", "recorder.new.1.0"};
    for (const auto& name : others) put(name, ("kept/" + name).c_str());
    others.insert("record");
    put("cut short", "kept/record.new.1.0");
    put("cut short", "kept/record.new.4242.17");
    fs::create_symlink("record", folder / "kept/record.new.77.3");
    const auto kept = [this] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / "kept")) {
            names.insert(entry.path().filename());
        }
        return names;
    };
    {
        FileStore store(folder);
        EXPECT_EQ(store.read(), old_record);
        EXPECT_EQ(kept(), others);

        put("a save in flight", "kept/record.new.5.0");
        EXPECT_EQ(refusal(), "tirno is already running");
        EXPECT_EQ(text_of("kept/record.new.5.0"), "a save in flight");
    }
    EXPECT_EQ(text_of("kept/record"), old_record);
}

// A FIFO would hold up the start for ever, and a device or a huge file fill the memory. Nor does a
// refused start remove what looks like a save cut short, for it may be the player's own file.
TEST_F(Disk, ARecordThatIsNoPlainFileOfARecordsSizeIsRefusedAndKept) {
    const TurnAtDev turn;
    const fs::path record = folder / "tirno";
    put("the player's", "tirno.new.1.2");
    const std::function<void()> plant[] = {
        [&] { ASSERT_EQ(mkfifo(record.c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", record); },
        [&] {
            put("coins=5711");
            fs::resize_file(record, 1 << 20);
        },
    };
    for (const auto& planted : plant) {
        const auto kind = [&] {
            return std::to_string(fs::symlink_status(record).type() == fs::file_type::symlink) +
                   std::to_string(static_cast<int>(fs::status(record).type())) + ' ' +
                   std::to_string(fs::is_regular_file(record) ? fs::file_size(record) : 0);
        };
        planted();
        const std::string before = kind();
        SCOPED_TRACE(before);
        EXPECT_EQ(refusal().rfind("cannot read " + record.string() + ": ", 0), 0);
        EXPECT_EQ(kind(), before);
        EXPECT_EQ(text_of("tirno.new.1.2"), "the player's");
        fs::remove(record);
    }
}

// Nor does a save replace anything but a regular file at the end of the record's links, though the
// record becomes such a thing while the app plays. It says so once and saves again once it can:
// here once the record is linked to where its own file has been moved.
TEST_F(Disk, ASaveReplacesNothingButARegularFile) {
    const TurnAtDev turn;
    const fs::path record = folder / "tirno";
    const std::function<void()> plant[] = {
        [&] { ASSERT_EQ(mkfifo(record.c_str(), 0600), 0); },
        [&] {
            ASSERT_EQ(mkfifo((folder / "there/fifo").c_str(), 0600), 0);
            fs::create_symlink("there/fifo", record);
        },
        [&] {
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            const std::string path = folder / "there/socket";
            ASSERT_LT(path.size(), sizeof address.sun_path);
            path.copy(address.sun_path, path.size());
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address),
                      0);
            __real_close(listener);
            fs::create_symlink("there/socket", record);
        },
        [&] { fs::create_directory(record); },
        [&] {
            guarded = "/dev/";
            fs::create_symlink("/dev/null", record);
        },
    };
    const auto kind = [&] {
        struct stat status {};
        EXPECT_EQ(::stat(record.c_str(), &status), 0);
        return std::to_string(status.st_dev) + ' ' + std::to_string(status.st_ino) + ' ' +
               std::to_string(status.st_mode) + ' ' + std::to_string(status.st_rdev);
    };
    for (const auto& planted : plant) {
        SCOPED_TRACE(&planted - plant);
        fs::create_directories(folder / "there");
        put(old_record);
        FileStore store(folder);
        store.write(old_record);
        fs::rename(record, folder / "there/record");
        planted();
        const std::string before = kind();
        testing::internal::CaptureStderr();
        store.write(old_record);
        store.write(new_record);
        store.write(new_record);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "tirno: cannot save " + record.string() +
                            ", and will keep trying: it is not a regular file\n");
        EXPECT_EQ(kind(), before);
        EXPECT_EQ(tries_in_guarded, 0);
        guarded.clear();
        tries_in_guarded = 0;

        fs::remove(record);
        fs::create_symlink("there/record", record);
        store.write(new_record);
        EXPECT_EQ(text_of("there/record"), new_record);
        fs::remove_all(folder / "there");
        fs::remove(record);
    }
}

// The disk no longer holds what the store saved last, so the next pass saves it again, though the
// game data are the same; also at the end of the record's link.
TEST_F(Disk, ARecordRemovedBehindTheStoreIsMadeAnewAtTheNextPass) {
    fs::create_directories(folder / "kept");
    for (const char* record : {"tirno", "kept/record"}) {
        SCOPED_TRACE(record);
        if (fs::path(record) != "tirno") fs::create_symlink(record, folder / "tirno");
        {
            FileStore store(folder);
            store.write(old_record);
            fs::remove(folder / record);
            store.write(old_record);
            EXPECT_EQ(text_of(record), old_record);
        }
        fs::remove(folder / "tirno");
    }
}

TEST_F(Disk, ALinkedRecordIsReadAndSavedThroughToItsTarget) {
    fs::create_directories(folder / "kept");
    put(old_record, "kept/record");
    fs::create_symlink("record", folder / "kept/link");
    fs::create_symlink(folder / "kept/link", folder / "tirno");
    FileStore store(folder);
    EXPECT_EQ(store.read(), old_record);
    store.write(new_record);
    EXPECT_EQ(text_of("kept/record"), new_record);
    EXPECT_EQ(fs::read_symlink(folder / "tirno"), folder / "kept/link");
    EXPECT_EQ(fs::read_symlink(folder / "kept/link"), "record");
    EXPECT_EQ(names(), (std::set<std::string>{"kept", "tirno", "tirno.lock"}));
}

// Its first save makes the file through the link, and what a save cut short left beside it is gone.
TEST_F(Disk, ARecordLinkedToAFileNotYetMadeIsAFirstStart) {
    fs::create_directories(folder / "kept");
    fs::create_symlink("kept/record", folder / "tirno");
    put("cut short", "kept/record.new.1.2");
    {
        FileStore store(folder);
        EXPECT_EQ(store.read(), "");
        EXPECT_FALSE(fs::exists(folder / "kept/record.new.1.2"));
        store.write(new_record);
    }
    EXPECT_EQ(text_of("kept/record"), new_record);
    EXPECT_EQ(fs::read_symlink(folder / "tirno"), "kept/record");
}

// Whatever takes the names that the save tries first, the save takes a fresh one.
TEST_F(Disk, ASaveNeverWritesThroughWhatIsPlantedAtItsTemporaryNames) {
    put("someone else's", "victim");
    put("someone else's", "mine");
    FileStore store(folder);
    const std::string temporary = "tirno.new." + std::to_string(getpid()) + '.';
    fs::create_symlink("victim", folder / (temporary + '0'));
    fs::create_symlink("made", folder / (temporary + '1'));
    put("someone else's", (temporary + '2').c_str());
    fs::create_hard_link(folder / "mine", folder / (temporary + '3'));
    store.write(new_record);
    EXPECT_EQ(text_of(), new_record);
    EXPECT_EQ(fs::symlink_status(folder / "tirno").type(), fs::file_type::regular);
    EXPECT_EQ(text_of("victim"), "someone else's");
    EXPECT_EQ(text_of("mine"), "someone else's");
    EXPECT_EQ(text_of((temporary + '2').c_str()), "someone else's");
    EXPECT_EQ(fs::read_symlink(folder / (temporary + '0')), "victim");
    EXPECT_EQ(fs::read_symlink(folder / (temporary + '1')), "made");
    EXPECT_EQ(names(),
              (std::set<std::string>{"tirno", "tirno.lock", "mine", "victim", temporary + '0',
                                     temporary + '1', temporary + '2', temporary + '3'}));
}

}  // namespace
}  // namespace tirno::desktop
