/*
 * Reads a script line by line and turns each command into a call on a headless host. Only the tick
 * command writes output: it prints the step entered, then whatever fields, pictures and sounds
 * differ from the last printed tick. The other commands print nothing themselves, so what they
 * alter shows up in the next tick's line. The first bad command ends the run with an exception
 * that quotes its line.
 */
#include "rig/replay.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "assets/controls.h"
#include "platform/text.h"
#include "rig/fields.h"

namespace tirno {
namespace {

void require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

// The one word as a whole number; -1 if it is none, or not alone.
int only_number(const std::vector<std::string>& words) {
    // The -1 works as an error mark because both callers reject negative numbers.
    return words.size() == 1 ? parse_integer(words[0]).value_or(-1) : -1;
}

}  // namespace

// If two shown pictures share a name, the one visited later replaces the earlier.
std::map<std::string, std::string> shown_pictures(const Automat& automat) {
    std::map<std::string, std::string> pictures;
    for (const Layer* layer : automat.stage.layers()) {
        for (const DisplayObject* picture : layer->pictures) {
            if (!picture->shown) continue;
            pictures[picture->name] = std::string(picture->symbol.name()) + '@' +
                                      std::to_string(picture->place.x) + ',' +
                                      std::to_string(picture->place.y);
        }
    }
    return pictures;
}

void Replay::play(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string command;
        // A blank line is skipped but still counted, so reported line numbers match the script.
        if (!(words >> command)) continue;
        try {
            // The command word is already consumed, so the rest splits at whitespace into
            // arguments; a value therefore cannot contain spaces.
            run(command, {std::istream_iterator<std::string>(words), {}});
        } catch (const std::invalid_argument& fault) {
            throw std::invalid_argument("line " + std::to_string(number) + ", \"" + line +
                                        "\": " + fault.what());
        }
        // Flushing after each command lets a program that drives the rig through pipes read the
        // answer before it sends the next line.
        out_.flush();
    }
}

void Replay::run(const std::string& command, const Words& words) {
    if (command == "tick") return tick(words);
    if (command == "random") return random(words);
    if (command == "tap") return tap(words);
    if (command == "set") return set(words);
    if (command == "goto") return go_to(words);
    throw std::invalid_argument("the commands are tick, random, tap, set and goto");
}

void Replay::tick(const Words& words) {
    const int count = words.empty() ? 1 : only_number(words);
    require(count >= 0, "expected a number of ticks");
    for (int i = 0; i < count; ++i) {
        // Ticking one at a time matters, since the speaker is cleared at each tick: "tick 3" gives
        // three lines, each with its own sounds.
        out_ << host_.tick();
        print_changes();
        out_ << '\n';
    }
}

void Replay::random(const Words& words) {
    require(!words.empty(), "expected numbers");
    for (const std::string& word : words) {
        // Text that does not parse becomes -1 and fails the range check below.
        const double number = parse_decimal(word).value_or(-1);
        require(number >= 0 && number < 1, "expected numbers in [0, 1)");
        host_.dice.queued.push_back(number);
    }
}

void Replay::tap(const Words& words) {
    static const std::map<std::string, Rect> buttons = {
        {"btn_st", btn_st_area},
        {"btn_sto", btn_sto_area},
        {"btn_rsk_links", btn_rsk_links_area},
        {"btn_rsk_rechts", btn_rsk_rechts_area},
        {"btn_tei", btn_tei_area},
        {"btn_aut", btn_aut_area},
        {"button_menu", button_menu_area},
        {"munz", munz_area},
    };
    // The name must be checked before at(), whose std::out_of_range would slip past the handler in
    // play().
    require(words.size() == 1 && buttons.contains(words[0]), "expected the name of a button");
    host_.tap(buttons.at(words[0]));
}

// Without a value, a text field is emptied.
void Replay::set(const Words& words) {
    require(words.size() == 1 || words.size() == 2, "expected a field and a value");
    const std::span<const Field> fields = all_fields();
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const Field& f) { return f.name == words[0]; });
    require(field != fields.end(), "no such field");
    require(field->set(host_.automat, words.size() == 2 ? words[1] : ""),
            "not a value of the field's type");
}

void Replay::go_to(const Words& words) {
    const int step = only_number(words);
    require(step >= 1 && step <= Ablauf::letzter_schritt, "expected a step from 1 to 3198");
    host_.automat.springen(step);
}

void Replay::print_changes() {
    for (const Field& field : all_fields()) {
        std::string value = field.get(host_.automat);
        // The first tick prints every field, even an empty one. The keys are views, so the field
        // names must outlive this map.
        const auto [known, first] = fields_.try_emplace(field.name);
        if (first || known->second != value) out_ << ' ' << field.name << '=' << value;
        known->second = std::move(value);
    }

    std::map<std::string, std::string> pictures = shown_pictures(host_.automat);
    for (const auto& [name, look] : pictures_) {
        if (!pictures.contains(name)) out_ << " -" << name;
    }
    for (const auto& [name, look] : pictures) {
        // A new name gets an empty entry here, which never equals a look because that contains
        // "@"; the map is replaced right after.
        if (pictures_[name] != look) out_ << " +" << name << ':' << look;
    }
    pictures_ = std::move(pictures);

    for (const std::string_view sound : host_.speaker.heard) out_ << " !" << sound;
}

}  // namespace tirno
