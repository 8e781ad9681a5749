#pragma once

#include <string>

#include "platform/component.h"

namespace fd {

/// The video player of a widget. This build has no video backend: the player only keeps the
/// name of the clip it was given, decodes nothing and gives its picture no frames.
class VideoPlayer : public Component {
  public:
    const char* type_name() const override { return "VideoPlayer"; }
    nlohmann::json Fields() const override { return {{"clip", clip}}; }

    /// The clip to play, in a loop, from now on.
    std::string clip;
};

}  // namespace fd
