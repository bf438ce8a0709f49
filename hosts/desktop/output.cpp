// X11 takes changed areas through shared memory, without waking the graphics card. Elsewhere SDL's
// window surface lacks the pixels of a dense screen, so the picture goes through a texture.
#include "desktop/output.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tirno::desktop {
namespace {

// Each pair names the same layout of a packed pixel, so pixman can draw straight into SDL's
// surface without a conversion.
constexpr std::pair<Uint32, pixman_format_code_t> surface_formats[] = {
    {SDL_PIXELFORMAT_XRGB8888, PIXMAN_x8r8g8b8},
    {SDL_PIXELFORMAT_ARGB8888, PIXMAN_a8r8g8b8},
    {SDL_PIXELFORMAT_XBGR8888, PIXMAN_x8b8g8r8},
    {SDL_PIXELFORMAT_RGB565, PIXMAN_r5g6b5},
};

// Wrap the SDL call directly: the message is SDL's latest error, which another call in between
// could replace.
auto* made(auto* thing) {
    if (thing != nullptr) return thing;
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
}

class SurfaceOutput : public Output {
public:
    explicit SurfaceOutput(SDL_Window* window) : window_(window) {
        // SDL reads this when it first makes the window's surface, so it has to be set before
        // `new_canvas`. With "0" SDL does not put a texture of its own behind the surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    PixmanImage new_canvas() override {
        // The surface belongs to SDL and a resize invalidates it, so the canvas, which only
        // borrows its pixels, must then be fetched anew.
        const SDL_Surface& surface = *made(SDL_GetWindowSurface(window_));
        for (const auto& [format, code] : surface_formats) {
            if (format != surface.format->format) continue;
            auto* words = static_cast<std::uint32_t*>(surface.pixels);
            return PixmanImage(
                pixman_image_create_bits(code, surface.w, surface.h, words, surface.pitch));
        }
        throw std::runtime_error(std::string("cannot draw on a display of the format ") +
                                 SDL_GetPixelFormatName(surface.format->format));
    }

    void present(std::span<const SDL_Rect> changed) override {
        SDL_UpdateWindowSurfaceRects(window_, changed.data(), changed.size());
    }

private:
    SDL_Window* window_;
};

class TextureOutput : public Output {
public:
    explicit TextureOutput(SDL_Window* window)
        : renderer_(made(SDL_CreateRenderer(window, -1, 0))) {}

    PixmanImage new_canvas() override {
        Point size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        frame_ = Bitmap(size.x, size.y);
        // A new texture has undefined pixels, so the first `present` after this must cover the
        // whole picture. Later ones need only the changed areas, as a static texture keeps the
        // rest.
        texture_.reset(made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                              SDL_TEXTUREACCESS_STATIC, size.x, size.y)));
        return view_of(frame_);
    }

    void present(std::span<const SDL_Rect> changed) override {
        for (const SDL_Rect& area : changed) {
            // The pitch is that of the whole frame, not of the area, so SDL skips from one row of
            // the area to the next.
            SDL_UpdateTexture(texture_.get(), &area, frame_.row(area.y) + area.x,
                              frame_.width * sizeof(Pixel));
        }
        // The whole texture is copied even for a small change, because the back buffer's content
        // cannot be relied on after a present.
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
    }

private:
    // Declared before the texture so that it is destroyed after it: destroying a renderer frees
    // its textures too.
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Bitmap frame_{0, 0};
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

}  // namespace

std::unique_ptr<Output> open_output(SDL_Window* window) {
    // SDL's video must be initialized by now, for without it the driver's name is null.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        return std::make_unique<SurfaceOutput>(window);
    }
    return std::make_unique<TextureOutput>(window);
}

}  // namespace tirno::desktop
