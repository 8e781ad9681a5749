#pragma once

#include "platform/asset_store.h"
#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// The built-in shapes a mesh renderer can draw, each of unit size, centred on the object.
enum class MeshShape { Box, Cylinder, Quad, Card };

/// Draws a built-in shape with its own material (colour and main texture). Each renderer owns
/// its material, so recolouring one object leaves the others alone.
class MeshRenderer : public Component {
  public:
    const char* type_name() const override { return "MeshRenderer"; }
    nlohmann::json Fields() const override {
        return {{"shape", static_cast<int>(shape)},
                {"color", ToJson(material.color)},
                {"texture", material.main_texture ? material.main_texture->path : ""},
                {"conceal_front", conceal_front}};
    }

    /// The picture drawn on the front: the main texture, or the back's while the front is
    /// concealed.
    const std::shared_ptr<Texture>& front_picture() const {
        return conceal_front ? back_picture() : material.main_texture;
    }
    /// The picture drawn on the back: the back texture, else the main one.
    const std::shared_ptr<Texture>& back_picture() const {
        return back_texture ? back_texture : material.main_texture;
    }

    MeshShape shape = MeshShape::Box;
    Material material;
    /// For cards: the picture on the back (the front shows the material's main texture).
    std::shared_ptr<Texture> back_texture;
    /// Draws the back picture on both sides, so a card's face stays secret from every view.
    bool conceal_front = false;
    bool lit = true;
};

}  // namespace fd
