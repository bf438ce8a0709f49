// The yardstick for the desktop app's CPU time: a bare SDL loop that presents one picture of the
// size given, 20 times a second, and does nothing else.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("usage: tirno_bare_loop WIDTH HEIGHT\n", stderr);
        return EXIT_FAILURE;
    }
    const int width = std::atoi(arguments[1]);
    const int height = std::atoi(arguments[2]);
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(width, height, 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetWindowTitle(window, "bare loop");
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    const std::vector<Uint32> pixels(width * height, 0x336699);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), width * sizeof(Uint32));

    constexpr int period = 50;
    while (!SDL_QuitRequested()) {
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(period - SDL_GetTicks64() % period);
    }
    SDL_Quit();
}
