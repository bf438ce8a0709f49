// The store on a real disk, with the linker routing its file operations through this file.

#include "desktop/file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace {

// Hears of each operation before it is done, and says whether it is to fail.
std::function<bool(std::string_view)> fails;
int lock_error = 0;      // that every lock fails with, as on a file system that has no locks
bool read_only = false;  // as on a file system mounted so

bool failing(std::string_view operation) {
    if (!fails || !fails(operation)) return false;
    errno = EIO;
    return true;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the linker dictates these names.
extern "C" {
int __real_open(const char*, int, mode_t);
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_close(int);
int __real_rename(const char*, const char*);
int __real_flock(int, int);

int __wrap_open(const char* path, int flags, mode_t mode) {
    if (read_only && (flags & (O_CREAT | O_WRONLY | O_RDWR | O_TRUNC)) != 0) {
        errno = EROFS;
        return -1;
    }
    return failing((flags & O_DIRECTORY) != 0 ? "open folder" : "open")
               ? -1
               : __real_open(path, flags, mode);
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
    return failing("rename") ? -1 : __real_rename(from, to);
}
int __wrap_flock(int file, int operation) {
    if (lock_error == 0) return __real_flock(file, operation);
    errno = lock_error;
    return -1;
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace tirno::desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view old_record = "the old one";
constexpr std::string_view new_record = "a new record";

struct Disk : testing::Test {
    Disk() { fs::create_directories(folder); }
    ~Disk() override {
        fails = nullptr;
        lock_error = 0;
        read_only = false;
        fs::remove_all(folder);
    }

    void put(std::string_view text, const char* name = "tirno") const {
        std::ofstream(folder / name) << text;
    }
    std::string text_of(const char* name = "tirno") const {
        std::ifstream file(folder / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::set<std::string> names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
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
                  "open folder open write write fsync close rename fsync close ");
        EXPECT_EQ(operations_of_saving(store, new_record), "");
    }
    EXPECT_EQ(FileStore(folder).read(), new_record);
}

// What the file holds before an operation is what a kill at that point would leave.
TEST_F(Disk, WhicheverOperationFailsTheRecordIsWholeAndTheNextPassSavesIt) {
    const auto expect_whole = [this] {
        EXPECT_TRUE(text_of() == old_record || text_of() == new_record) << text_of();
    };
    constexpr int operations_that_count = 8;
    for (int doomed = 0; doomed < operations_that_count; ++doomed) {
        SCOPED_TRACE(doomed);
        put(old_record);
        FileStore store(folder);
        fails = [&, done = 0](std::string_view) mutable {
            expect_whole();
            return done++ == doomed;
        };
        store.write(new_record);
        expect_whole();
        EXPECT_EQ(names(), std::set<std::string>{"tirno"});
        EXPECT_NE(operations_of_saving(store, new_record), "");
        EXPECT_EQ(text_of(), new_record);
    }
}

// A record linked, while the store is open, into the folder of another copy is not saved there
// until that copy ends.
TEST_F(Disk, ASaveGivesWayToAnotherCopyOfTheApp) {
    FileStore store(folder);
    fs::create_directories(folder / "other");
    {
        const FileStore other(folder / "other");
        fs::create_symlink("other/tirno", folder / "tirno");
        store.write(new_record);
        EXPECT_FALSE(fs::exists(folder / "other/tirno"));
    }
    store.write(new_record);
    EXPECT_EQ(text_of("other/tirno"), new_record);
}

TEST_F(Disk, ADamagedRecordIsNotReplacedBeforeItIsKeptUnderAFreeName) {
    put("earlier", "tirno.damaged");
    put("damaged");
    FileStore store(folder);
    fails = [renames = 0](std::string_view operation) mutable {
        return operation == "rename" && ++renames <= 2;
    };
    store.keep_damaged();
    store.write(new_record);
    EXPECT_EQ(text_of(), "damaged");

    store.write(new_record);
    EXPECT_EQ(text_of(), new_record);
    EXPECT_EQ(text_of("tirno.damaged"), "earlier");
    EXPECT_EQ(text_of("tirno.damaged.2"), "damaged");
}

TEST_F(Disk, AnUnreadableRecordIsNotTakenForAFirstStart) {
    fails = [](std::string_view operation) { return operation == "open"; };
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
        lock_error = error;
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

TEST_F(Disk, AStoreThatCannotTakeItsLockDoesNotOpen) {
    put("not a folder", "file");
    EXPECT_EQ(refusal_of(folder / "file/tirno").rfind("cannot lock ", 0), 0);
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

// A FIFO would hold up the start for ever, and a device or a huge file fill the memory.
TEST_F(Disk, ARecordThatIsNoPlainFileOfARecordsSizeIsRefusedAndKept) {
    const fs::path record = folder / "tirno";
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
        fs::remove(record);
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
    EXPECT_EQ(names(), (std::set<std::string>{"kept", "tirno"}));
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
    EXPECT_EQ(names(), (std::set<std::string>{"tirno", "mine", "victim", temporary + '0',
                                              temporary + '1', temporary + '2', temporary + '3'}));
}

}  // namespace
}  // namespace tirno::desktop
