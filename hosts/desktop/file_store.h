// The game data as a file. Wherever a save is cut short, the file holds the old record or the new.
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
    // Throws if a record is there but cannot be read, for playing on would overwrite it.
    explicit FileStore(const std::filesystem::path& folder);

    std::string read() override { return held_.value_or(""); }
    void write(std::string_view record) override;
    void keep_damaged() override;

private:
    std::filesystem::path set_aside();

    std::filesystem::path file_;
    std::optional<std::string> held_;  // what the disk is known to hold
    bool damaged_ = false;             // the file must be set aside before anything replaces it
    bool failing_ = false;             // the player has been told, and is not told at every pass
};

}  // namespace tirno::desktop
