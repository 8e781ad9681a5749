/*
 * Sets the variable only when it is absent and removes it only if that succeeded, so a value
 * already present, even an empty one, stays.
 */
#include "platform/sdl/empty_compose_table.h"

#include <cstdlib>

namespace fd {
namespace {

constexpr const char* kVariable = "XCOMPOSEFILE";

}  // namespace

EmptyComposeTable::EmptyComposeTable() {
#if defined(__unix__)
    if (!std::getenv(kVariable))
        set_ = setenv(kVariable, kFile, 0) == 0;
#endif
}

EmptyComposeTable::~EmptyComposeTable() {
#if defined(__unix__)
    if (set_)
        unsetenv(kVariable);
#endif
}

}  // namespace fd
