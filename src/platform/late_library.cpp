#include "platform/late_library.h"

// On Linux the system loader is asked directly, so that a program that opens no window (every
// test of the game's logic) need not load the windowing library and the forty it brings.
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#else
#include <SDL.h>
#endif

namespace fd::late_library {

#if defined(__linux__) && !defined(__ANDROID__)

void* Open(const char* name, std::string& why) {
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        why = error ? error : "unknown error";
    }
    return library;
}

void* Symbol(void* library, const char* name) {
    return dlsym(library, name);
}

#else

void* Open(const char* name, std::string& why) {
    void* library = SDL_LoadObject(name);
    if (!library)
        why = SDL_GetError();
    return library;
}

void* Symbol(void* library, const char* name) {
    return SDL_LoadFunction(library, name);
}

#endif

}  // namespace fd::late_library
