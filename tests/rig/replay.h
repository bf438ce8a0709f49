// The replay rig: plays a script of commands on a headless app, and tells for each tick what
// changed. The commands and the lines are described in docs/architecture.md.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "rig/headless.h"

namespace tirno {

// Every picture that is shown, by its name, as "SYMBOL@X,Y".
std::map<std::string, std::string> shown_pictures(const Automat& automat);

class Replay {
public:
    explicit Replay(std::ostream& out) : out_(out) {}

    // Throws `std::invalid_argument` at the first bad command.
    void play(std::istream& script);

private:
    using Words = std::vector<std::string>;

    void run(const std::string& command, const Words& words);
    void tick(const Words& words);
    void random(const Words& words);
    void tap(const Words& words);
    void set(const Words& words);
    void go_to(const Words& words);
    void print_changes();

    std::ostream& out_;
    Headless host_;
    std::map<std::string_view, std::string> fields_;
    std::map<std::string, std::string> pictures_;
};

}  // namespace tirno
