// The game data as a file. Wherever a save is cut short, the file holds the old record or the new.
// One store at a time holds the folder where the record lives, so that two copies of the app never
// undo each other's games.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ports.h"

namespace tirno::desktop {

// The app's own folder in the user's data folder, which need not exist yet; none where neither
// XDG_DATA_HOME nor HOME is a full path.
std::optional<std::filesystem::path> data_folder();

// The folders where the record is named and where it lives, open, and the locks that keep other
// copies off the record.
class Hold;

class FileStore : public Store {
public:
    // Throws if another copy holds the record's folder or the folder cannot be locked, or if a
    // record is there but cannot be read, for playing on would overwrite it. Where there is no
    // folder, or it cannot be made, no record is at risk: the store keeps nothing, and says so.
    explicit FileStore(const std::optional<std::filesystem::path>& folder);
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    ~FileStore() override;

    std::string read() override { return on_disk_.value_or(""); }
    // Looks where the record lives at every call, also where it is saved already. Throws where it
    // has moved to a folder that another copy holds or that cannot be locked, or where a record is
    // there that this store did not read or write itself, for the app must not play on there.
    void write(std::string_view record) override;
    void keep_damaged() override;

private:
    // The record that this store last read or wrote, and the file that held it.
    struct Own {
        dev_t device;
        ino_t inode;
        std::string text;
    };

    // Holds where the record lives now. Throws where it cannot be locked there.
    void follow();
    void save(std::string_view record);
    std::optional<std::filesystem::path> set_aside();

    std::filesystem::path file_;
    std::unique_ptr<Hold> hold_;          // none where nothing is kept
    std::optional<Own> own_;              // none where what is there is not the store's to replace
    std::optional<std::string> on_disk_;  // the record that the disk is known to hold
    bool damaged_ = false;                // the file must be set aside before anything replaces it
    bool failing_ = false;                // the player has been told, and is not told at every pass
};

}  // namespace tirno::desktop
