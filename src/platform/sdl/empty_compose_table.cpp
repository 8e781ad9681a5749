#include "platform/sdl/empty_compose_table.h"

#include <cstdlib>

#include <SDL.h>

namespace fd {
namespace {

constexpr const char* kVariable = "XCOMPOSEFILE";

}  // namespace

EmptyComposeTable::EmptyComposeTable() {
#if defined(__unix__)
    if (SDL_getenv(kVariable))
        return;
    set_ = SDL_setenv(kVariable, kFile, 0) == 0;
#endif
}

EmptyComposeTable::~EmptyComposeTable() {
#if defined(__unix__)
    if (set_)
        unsetenv(kVariable);
#endif
}

}  // namespace fd
