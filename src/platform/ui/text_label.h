#pragma once

#include <string>

#include "platform/component.h"
#include "platform/json_math.h"

namespace fd {

enum class TextAlign { Left, Center, Right };

/// A UTF-8 text drawn in its rectangle, wrapped at word boundaries (or between Han
/// characters) when it does not fit.
class TextLabel : public Component {
  public:
    const char* type_name() const override { return "TextLabel"; }
    nlohmann::json Fields() const override {
        return {{"text", text}, {"color", ToJson(color)}, {"font_size", font_size}};
    }

    std::string text;
    Color color{1, 1, 1, 1};
    float font_size = 48;  // canvas units
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
    /// A rim of this colour round every glyph, `outline_width` canvas units wide; it fades
    /// with the text's own opacity. None while transparent or of width 0.
    Color outline{0, 0, 0, 0};
    float outline_width = 0;
};

}  // namespace fd
