#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ui/text_label.h"

namespace fd {

/// Widths and heights of a font's characters, in em (multiples of the font size).
class GlyphMetrics {
  public:
    virtual ~GlyphMetrics() = default;
    /// How far the pen moves after `c`.
    virtual float AdvanceEm(char32_t c, bool bold) = 0;
    /// Height of the font's letters above the baseline.
    virtual float AscentEm() const = 0;
    /// Depth of the font's letters below the baseline, as a positive number.
    virtual float DescentEm() const = 0;
};

/// How a text is set.
struct TextStyle {
    float font_size = 48;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
};

/// One character placed in its rectangle: pen position and baseline, canvas units, y up from
/// the rectangle's bottom left.
struct PlacedGlyph {
    char32_t code = 0;
    float x = 0;
    float baseline = 0;
};

/// A text laid out in a rectangle.
struct TextBlock {
    float font_size = 0;  // after any shrinking
    int lines = 0;
    bool fits = true;                 // false when even the smallest size overflows
    std::vector<PlacedGlyph> glyphs;  // blanks and line breaks are left out
};

/// Lays texts out: lines break at blanks and between wide (Han) characters, never inside a
/// Latin word, and at each "\n". A text too big for its rectangle is set smaller, down to
/// `kMinimumScale` of its size. Lines are aligned as asked and the block is centred vertically.
class TextLayout {
  public:
    /// The smallest fraction of the asked size that shrinking goes down to.
    static constexpr float kMinimumScale = 0.5f;
    /// Baseline-to-baseline distance, in em.
    static constexpr float kLineSpacing = 1.25f;

    /// Lays `text` out in a rectangle of `box` units (a side of 0 or less has no limit).
    static TextBlock Layout(std::u32string_view text, const TextStyle& style, Vec2 box,
                            GlyphMetrics& metrics);
};

}  // namespace fd
