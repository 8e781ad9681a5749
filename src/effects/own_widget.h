#pragma once

#include <string>

#include "platform/component.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace fd {

/// The widget of type W on the effect's own object, or null; the first miss is logged, once,
/// so that a repeating step does not flood the log.
template <class W>
W* OwnWidget(const Component& effect, bool& reported, const char* widget) {
    W* found = effect.object().template GetComponent<W>();
    if (!found && !reported) {
        reported = true;
        Log(std::string(effect.type_name()) + ": no " + widget + " on " + effect.object().Path());
    }
    return found;
}

}  // namespace fd
