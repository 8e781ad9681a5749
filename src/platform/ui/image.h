#pragma once

#include <memory>

#include "platform/asset_store.h"
#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

/// A picture (or a plain colour when it has none) filling its rectangle. Its opacity can be
/// cross-faded in real time on top of its colour.
class Image : public Component {
  public:
    const char* type_name() const override { return "Image"; }
    nlohmann::json Fields() const override {
        return {{"color", ToJson(color)},
                {"sprite", sprite ? sprite->path : ""},
                {"fade_alpha", fade_alpha},
                {"takes_touches", takes_touches}};
    }

    /// Fades the extra opacity to `alpha` over `seconds` (real time when `ignore_time_scale`);
    /// a new fade takes over from wherever a running one has got to.
    void CrossFadeAlpha(float alpha, float seconds, bool ignore_time_scale);
    void Update() override;

    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> sprite;
    /// Opacity multiplier set by cross-fades.
    float fade_alpha = 1;
    /// False for decoration: a touch on it goes to whatever lies under it.
    bool takes_touches = true;
    /// Corner rounding in canvas units, for plain panels and buttons.
    float corner_radius = 0;

  private:
    float fade_from_ = 1;
    float fade_to_ = 1;
    float fade_duration_ = 0;
    double fade_start_ = 0;
    bool fade_real_time_ = true;
    bool fading_ = false;
};

}  // namespace fd
