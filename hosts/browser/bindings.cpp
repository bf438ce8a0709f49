// The seam between the machine and the page: the ports call the page's objects, and the page holds
// the machine. Only numbers and text cross it.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "machine/machine.h"
#include "platform/seeded_random.h"
#include "platform/viewport.h"

namespace tirno::browser {
namespace {

using emscripten::val;

// One object stands in for four ports. Sound, screen and store calls go to members of the page's
// object, while quit, get and drop go to that object itself. Methods are looked up by name at run
// time, so the strings must match the page's own names.
class PagePorts : public Speaker, public Screen, public Store, public Http {
public:
    explicit PagePorts(val page) : page_(std::move(page)) {}

    void play(Sound sound) override { page_["speaker"].call<void>("play", sound.index()); }
    void stop_all() override { page_["speaker"].call<void>("stopAll"); }
    void set_volume(double volume) override {
        page_["speaker"].call<void>("setGain", volume * sound_volume);
    }

    void set_stretched(bool to) override { page_["screen"].call<void>("setStretched", to); }
    void quit() override { page_.call<void>("quit"); }

    std::string read() override { return page_["store"].call<std::string>("read"); }
    void write(std::string_view record) override {
        page_["store"].call<void>("write", std::string(record));
    }
    void keep_damaged() override { page_["store"].call<void>("keepDamaged"); }

    // The page knows a kind by its number.
    void get(Kind kind, const std::string& url, Handler handler) override {
        // The handler is stored before the page hears of the request, so even an answer given
        // during the call finds it. Numbers count up from 1 and are not handed out again after a
        // drop: if request 1 is dropped and request 2 follows, a late answer to 1 cannot reach the
        // handler of 2.
        open_requests_[++last_request_] = {kind, std::move(handler)};
        page_.call<void>("get", last_request_, url, static_cast<int>(kind));
    }
    void drop(Kind kind) override {
        // All open requests of this kind lose their handlers before the page is told, so an answer
        // that is already on its way is ignored by answer().
        std::erase_if(open_requests_,
                      [kind](const auto& open) { return open.second.kind == kind; });
        page_.call<void>("drop", static_cast<int>(kind));
    }
    // The body is text, or null after an error. A request that has been dropped has no handler.
    void answer(int request, const val& body) {
        // Taking the entry out of the map before the handler runs makes a second answer to the
        // same number harmless. It also lets the handler itself call get() or drop(), which change
        // the map, without destroying the function that is running.
        auto open = open_requests_.extract(request);
        if (open.empty()) return;
        const Handler handler = std::move(open.mapped().handler);
        // Null becomes an empty optional, so a failed request stays distinct from a successful one
        // whose body is an empty string.
        if (body.isNull()) return handler(std::nullopt);
        handler(body.as<std::string>());
    }

private:
    struct OpenRequest {
        // Answers find a request by its number, but drop() knows only the kind, so the kind is
        // kept beside the handler.
        Kind kind;
        Handler handler;
    };

    val page_;
    std::map<int, OpenRequest> open_requests_;
    int last_request_ = 0;
};

// The machine with its ports, in types that JavaScript has. Times are in milliseconds.
class PageMachine {
public:
    // The same ports object is handed over four times, twice by reference and twice by pointer,
    // once for each interface it implements.
    PageMachine(val page, const Deployment& deployment)
        : ports_(std::move(page)),
          machine_({random_, ports_, ports_, &ports_, &ports_}, deployment) {}

    void advance(double now) { machine_.advance(Millis{static_cast<Millis::rep>(now)}); }
    // Infinity while nothing is due.
    double next_due() const {
        const Millis due = machine_.next_due();
        // The largest Millis is the machine's sign for nothing due. A plain cast would turn it
        // into a huge but finite time, so it is translated for the page.
        if (due == Millis::max()) return std::numeric_limits<double>::infinity();
        return static_cast<double>(due.count());
    }
    void set_resting(bool resting) { machine_.set_resting(resting); }
    bool game_data_in() const { return machine_.game_data_in(); }

    void pointer_down(int pointer, Point at) { machine_.pointer_down(pointer, at); }
    void pointer_move(int pointer, Point to) { machine_.pointer_move(pointer, to); }
    void pointer_up(int pointer) { machine_.pointer_up(pointer); }
    void pointer_cancel(int pointer) { machine_.pointer_cancel(pointer); }

    void full_screen_left() { machine_.full_screen_left(); }
    void answer(int request, const val& body) { ports_.answer(request, body); }

    bool update_sprites() { return machine_.update_sprites(); }
    // A view of four numbers for each sprite, good until the next call into the machine.
    val sprites() const {
        // The list is handed over as one flat run of integers, which works only while a sprite is
        // exactly four of them with no padding. Sprite i starts at number 4 * i, and three sprites
        // make a view of 12 numbers. Nothing is copied: the view looks straight into the module's
        // memory.
        static_assert(sizeof(Sprite) == 4 * sizeof(std::int32_t));
        const auto list = machine_.sprites();
        const auto* numbers = reinterpret_cast<const std::int32_t*>(list.data());
        return val(emscripten::typed_memory_view(4 * list.size(), numbers));
    }

private:
    // The order of these members matters: the machine is built with the random source and the
    // ports, so they must be constructed before it and destroyed after it.
    SeededRandom random_{std::random_device{}()};
    PagePorts ports_;
    Machine machine_;
};

// For each sound, the names of its takes' files.
val sound_names() {
    val names = val::array();
    for (const Sound sound : sound_library) {
        val takes = val::array();
        for (int take = 0; take < sound.takes(); ++take) {
            takes.call<void>("push", take_file(sound, take));
        }
        names.call<void>("push", takes);
    }
    return names;
}

// The sounds' numbers in the order in which the page asks for their files: those that the first
// games play first.
val sound_order() {
    val order = val::array();
    // Marks what the first loop has pushed, so that the second adds only the rest. If the library
    // holds sounds 0 to 4 in that order and 3 and 1 are heard first, the result is 3, 1, 0, 2, 4.
    // The first loop does not check for repeats, so sounds_first_heard must name a sound only
    // once.
    std::vector<bool> listed(sound_library.size());
    for (const Sound sound : sounds_first_heard) {
        order.call<void>("push", sound.index());
        listed[sound.index()] = true;
    }
    for (const Sound sound : sound_library) {
        if (!listed[sound.index()]) order.call<void>("push", sound.index());
    }
    return order;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tirno) {
    using namespace emscripten;

    // Value objects cross as plain JavaScript objects and are copied field by field. An object
    // passed in must have all the fields registered here, or the call throws.
    value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
    value_object<Rect>("Rect")
        .field("x", &Rect::x)
        .field("y", &Rect::y)
        .field("width", &Rect::width)
        .field("height", &Rect::height);
    value_object<Deployment>("Deployment")
        .field("io", &Deployment::io)
        .field("pageAddress", &Deployment::page_address)
        .field("fixedHost", &Deployment::fixed_host);

    constant("pictureWidth", picture_width);
    constant("pictureHeight", picture_height);
    constant("opaque", opaque);
    constant("storeName", std::string(Store::name));
    function("soundNames", sound_names);
    function("soundOrder", sound_order);
    function("recordName", &Machine::record_name);
    function("fitPicture", fit_picture);
    function("toPicture", to_picture);

    // JavaScript sees PageMachine under the name Machine. The object lives in the module's memory,
    // so the page has to call delete() on it to release it.
    class_<PageMachine>("Machine")
        .constructor<val, const Deployment&>()
        .function("advance", &PageMachine::advance)
        .function("nextDue", &PageMachine::next_due)
        .function("setResting", &PageMachine::set_resting)
        .function("gameDataIn", &PageMachine::game_data_in)
        .function("pointerDown", &PageMachine::pointer_down)
        .function("pointerMove", &PageMachine::pointer_move)
        .function("pointerUp", &PageMachine::pointer_up)
        .function("pointerCancel", &PageMachine::pointer_cancel)
        .function("fullScreenLeft", &PageMachine::full_screen_left)
        .function("answer", &PageMachine::answer)
        .function("updateSprites", &PageMachine::update_sprites)
        .function("sprites", &PageMachine::sprites);
}

}  // namespace tirno::browser
