#pragma once

#include <memory>

#include "platform/asset_store.h"
#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// A texture or a material drawn in its rectangle, tinted by its colour.
class RawImage : public Component {
  public:
    const char* type_name() const override { return "RawImage"; }
    nlohmann::json Fields() const override {
        std::string shown = texture ? texture->path : "";
        if (material)
            shown = material->path;
        // The revision tells a video's pictures apart.
        return {{"color", ToJson(color)},
                {"texture", shown},
                {"revision", texture ? texture->revision : 0},
                {"takes_touches", takes_touches}};
    }

    Color color{1, 1, 1, 1};
    /// False for decoration: a touch on it goes to whatever lies under it.
    bool takes_touches = true;
    std::shared_ptr<Texture> texture;
    /// When set, drawn instead of `texture` (a card portrait loaded as a material).
    std::shared_ptr<Material> material;
};

}  // namespace fd
