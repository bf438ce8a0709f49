// The game data as a file. Wherever a save is cut short, the file holds the old record or the new.
// One store at a time holds the folder where the record lives, so that two copies of the app never
// undo each other's games.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ports.h"

namespace tirno::desktop {

// The app's own folder in the user's data folder. It need not exist yet.
std::filesystem::path data_folder();

class FileStore : public Store {
public:
    // Throws if another store holds the record's folder or the folder cannot be locked, or if a
    // record is there but cannot be read, for playing on would overwrite it.
    explicit FileStore(const std::filesystem::path& folder);

    std::string read() override { return held_.value_or(""); }
    void write(std::string_view record) override;
    void keep_damaged() override;

private:
    // Held on the folder where the record's links end, from before the record is read until the
    // store ends.
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& record);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

        int folder() const { return descriptor_; }

    private:
        int descriptor_;  // locked, unless its file system has no locks
    };

    std::filesystem::path set_aside();

    Lock lock_;
    std::filesystem::path file_;
    std::optional<std::string> held_;  // what the disk is known to hold
    bool damaged_ = false;             // the file must be set aside before anything replaces it
    bool failing_ = false;             // the player has been told, and is not told at every pass
};

}  // namespace tirno::desktop
