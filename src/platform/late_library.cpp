#include "platform/late_library.h"

#include <SDL.h>

namespace fd::late_library {

void* Open(const char* name, std::string& why) {
    void* library = SDL_LoadObject(name);
    if (!library)
        why = SDL_GetError();
    return library;
}

void* Symbol(void* library, const char* name) {
    return SDL_LoadFunction(library, name);
}

}  // namespace fd::late_library
