#pragma once

#include <string>

namespace fd::late_library {

/// Opens the shared library file `name` and keeps it loaded for the rest of the run; null when
/// it cannot be opened, with the system's reason in `why`.
void* Open(const char* name, std::string& why);

/// The address of the call `name` in an opened library; null when the library lacks it.
void* Symbol(void* library, const char* name);

/// Looks up the call `name` as `function`; false when the library lacks it.
template <class F>
bool Find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(Symbol(library, name));
    return function != nullptr;
}

}  // namespace fd::late_library
