// The yardstick: an empty SDL window of the game's size, redrawn 60 times a second.

#include <SDL.h>

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(1280, 720, 0, &window, &renderer) != 0)
        return 1;

    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 1; !SDL_QuitRequested(); ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const Uint64 due = start + frame * 1000 / 60;
        if (const Uint64 now = SDL_GetTicks64(); now < due)
            SDL_Delay(static_cast<Uint32>(due - now));
    }
    SDL_Quit();
}
