// Preloaded into a program, this prints a line once its first frame is on the screen. So the game
// and the yardstick are timed in the same way, and the game needs no hook for it.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    [[maybe_unused]] static const int once = std::puts("shown") + std::fflush(stdout);
}
