// A change of size only drops the compositor; the next picture lays the window out afresh.
#include "desktop/window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/symbols.h"
#include "platform/viewport.h"

namespace tirno::desktop {
namespace {

// Opens the SDL window and keeps its picture current. Display has to be built first, since it
// starts SDL; Window then makes its output and icon. Events passed to handle only set flags or
// drop the compositor, and show does the work: it rebuilds a missing compositor through lay_out,
// paints, and presents the changed areas, or the whole canvas while exposed_ is set.
constexpr Symbol icon_symbol{"w_krone_on"};

constexpr std::pair<const char*, const char*> hints[] = {
    {SDL_HINT_APP_NAME, "tirno"},
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
};

void require(bool done, const std::string& trouble) {
    if (!done) throw std::runtime_error(trouble + ": " + SDL_GetError());
}

// As large as fits the screen with room for a title bar, but no larger than the baked pictures.
SDL_Window* create_window(int scale) {
    SDL_Rect screen{0, 0, picture_width, picture_height};
    SDL_GetDisplayUsableBounds(0, &screen);
    // If SDL gave no bounds, the picture's own size stands in for the screen. For a screen height
    // of 1080 the limit is 972, so scale 1 asks for 850 and scale 2 for 972.
    const Rect size =
        fit_picture(screen.w, std::min(screen.h * 9 / 10, scale * picture_height), false);
    return SDL_CreateWindow("tirno", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height,
                            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The icon is square, and shows the middle of a reel's field, where the crown is. The field's
// plain first and last rows fill what it lacks in height.
void set_icon(SDL_Window* window, const Atlas& atlas) {
    const auto& [page, area, offset] = atlas.images[icon_symbol.image()];
    const int side = area.width * 3 / 5;
    Bitmap icon(side, side);
    for (int y = 0; y < side; ++y) {
        // Centres the field in height and repeats a row where it is too short. With side 60 and
        // height 40, y 0 gives -10 and so row 1, and y 59 gives 49 and so row 38. The clamp needs
        // a height of at least 3.
        const int row = std::clamp(y - (side - area.height) / 2, 1, area.height - 2);
        std::copy_n(atlas.pages[page].row(area.y + row) + area.x + (area.width - side) / 2, side,
                    icon.row(y));
    }
    // The surface borrows the pixels of icon, so icon must outlive it; SDL makes its own copy for
    // the window.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), side, side, 32, side * sizeof(Pixel), SDL_PIXELFORMAT_BGRA32));
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

Display::Display() {
    for (const auto& [name, value] : hints) SDL_SetHint(name, value);
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "no display");

    // Left to choose, SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool blind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    if (blind && (asked_for == nullptr || *asked_for == '\0')) {
        // The constructor is about to throw, so the destructor will not run and SDL must be
        // stopped here.
        SDL_Quit();
        throw std::runtime_error("no display: neither X11 nor Wayland can be reached");
    }
}

// atlas_ is declared before window_, so its scale can already be read here.
Window::Window(Atlas atlas) : atlas_(std::move(atlas)), window_(create_window(atlas_.scale)) {
    require(window_ != nullptr, "cannot open a window");
    output_ = open_output(window_.get());
    set_icon(window_.get(), atlas_);
}

void Window::set_stretched(bool stretched) {
    stretched_ = stretched;
    compositor_.reset();
    SDL_SetWindowFullscreen(window_.get(), stretched ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: compositor_.reset(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
        exposed_ = true;
        hidden_ = false;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
    default: break;
    }
}

void Window::show(std::span<const Sprite> sprites) {
    if (sprites.empty()) return;
    if (!std::exchange(opened_, true)) SDL_ShowWindow(window_.get());
    // Asks SDL itself, as hidden_ changes only when events are handled. Leaving before paint keeps
    // exposed_ set for a later call.
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    if (!compositor_) lay_out();

    std::vector<SDL_Rect> areas;
    for (const auto [x, y, width, height] : compositor_->paint(sprites)) {
        areas.push_back({x, y, width, height});
    }
    // paint runs first even when its areas are replaced here, since the canvas must hold the new
    // sprites before it is sent.
    if (std::exchange(exposed_, false)) areas = {{0, 0, layout_.pixels.x, layout_.pixels.y}};
    if (!areas.empty()) output_->present(areas);
}

void Window::lay_out() {
    PixmanImage canvas = output_->new_canvas();
    SDL_GetWindowSize(window_.get(), &layout_.points.x, &layout_.points.y);
    // Read before the canvas is moved away. On a dense screen there may be more pixels than
    // points, say 1200 by 1700 for a window of 600 by 850.
    layout_.pixels = {pixman_image_get_width(canvas.get()), pixman_image_get_height(canvas.get())};
    layout_.viewport = fit_picture(layout_.pixels.x, layout_.pixels.y, stretched_);
    compositor_.emplace(atlas_, std::move(canvas), layout_.viewport);
    exposed_ = true;
}

}  // namespace tirno::desktop
