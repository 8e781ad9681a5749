/*
 * Turns a text into positioned glyphs by measuring in em, breaking greedily into lines and
 * shrinking until the block fits. Layout drives it: for each trial size Breaker splits the text at
 * newlines, cuts each paragraph into unbreakable segments and packs these into lines. Once a size
 * fits, or the smallest is reached, Place converts the em widths to canvas units and emits the
 * glyphs.
 */
#include "platform/gl/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/gl/line_breaking.h"

namespace fd {
namespace {

// Infinity divided by a size stays infinity, so an unlimited side needs no special case in
// breaking or fitting.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.92f;

// A run of text no line may break inside, with the blanks that follow it.
struct Segment {
    std::size_t begin = 0;
    // Blanks from here to `end` count towards the width only if another segment follows on the
    // same line.
    std::size_t content_end = 0;
    std::size_t end = 0;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // trailing blanks excluded
    float width_em = 0;
};

class Breaker {
  public:
    Breaker(std::u32string_view text, const TextStyle& style, GlyphMetrics& metrics)
        : text_(text), style_(style), metrics_(metrics) {}

    std::vector<Line> Lines(float max_width_em) {
        std::vector<Line> lines;
        std::size_t begin = 0;
        // Reaching `size()` still yields a line: an empty text gives one empty line and "a\n"
        // gives two.
        while (begin <= text_.size()) {
            std::size_t end = text_.find(U'\n', begin);
            if (end == std::u32string_view::npos)
                end = text_.size();
            BreakParagraph(begin, end, max_width_em, lines);
            begin = end + 1;
        }
        return lines;
    }

  private:
    float Width(std::size_t begin, std::size_t end) {
        float w = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (text_[i] != U'\r')
                w += metrics_.AdvanceEm(text_[i], style_.bold);
        }
        return w;
    }

    // Needs `i` of at least 1. Refusing a break before a blank keeps blanks with the segment they
    // follow.
    bool BreakBefore(std::size_t i) const {
        const char32_t before = text_[i - 1], after = text_[i];
        if (IsBreakingSpace(after))
            return false;
        return IsBreakingSpace(before) || MayBreakBetween(before, after);
    }

    std::vector<Segment> Segments(std::size_t begin, std::size_t end) const {
        std::vector<Segment> segments;
        Segment s{begin, end, end};
        for (std::size_t i = begin + 1; i < end; ++i) {
            if (style_.wrap && BreakBefore(i)) {
                s.end = i;
                segments.push_back(s);
                s = {i, end, end};
            }
        }
        s.end = end;
        segments.push_back(s);
        for (Segment& seg : segments) {
            seg.content_end = seg.end;
            while (seg.content_end > seg.begin && IsBreakingSpace(text_[seg.content_end - 1]))
                --seg.content_end;
        }
        return segments;
    }

    // Packs segments greedily. With contents of 1 em and a blank of 0.25 em, two segments need
    // 2.25 em: a limit of 2 puts the second on a new line, without the blank. A segment wider than
    // the limit still gets a line, and the excess shows up in the fit test.
    void BreakParagraph(std::size_t begin, std::size_t end, float max_em, std::vector<Line>& out) {
        Line line{begin, begin, 0};
        float pending = 0;
        for (const Segment& s : Segments(begin, end)) {
            const float content = Width(s.begin, s.content_end);
            const float blanks = Width(s.content_end, s.end);
            if (line.end > line.begin && line.width_em + pending + content > max_em) {
                out.push_back(line);
                line = {s.begin, s.content_end, content};
            } else {
                line.width_em += pending + content;
                line.end = s.content_end;
            }
            pending = blanks;
        }
        out.push_back(line);
    }

    std::u32string_view text_;
    const TextStyle& style_;
    GlyphMetrics& metrics_;
};

float LimitOf(float side) {
    return side > 0 ? side : kUnlimited;
}

// Needs at least one line, since `lines - 1` is unsigned; Lines gives one even for an empty text.
float BlockHeightEm(std::size_t lines, GlyphMetrics& metrics) {
    return static_cast<float>(lines - 1) * TextLayout::kLineSpacing + metrics.AscentEm() +
           metrics.DescentEm();
}

void Place(std::u32string_view text, const std::vector<Line>& lines, const TextStyle& style,
           float size, Vec2 box, GlyphMetrics& metrics, TextBlock& block) {
    const float width = box.x > 0 ? box.x : 0;
    const float height = box.y > 0 ? box.y : 0;
    const float block_height = BlockHeightEm(lines.size(), metrics) * size;
    // The centred block's top less the ascent. In a height of 100, one line at size 40 with ascent
    // 0.8 and descent 0.2 has its top at 70 and its baseline at 38.
    float baseline = (height + block_height) / 2 - metrics.AscentEm() * size;
    for (const Line& line : lines) {
        const float line_width = line.width_em * size;
        float x = 0;
        if (style.align == TextAlign::Center)
            x = (width - line_width) / 2;
        else if (style.align == TextAlign::Right)
            x = width - line_width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t c = text[i];
            if (!IsBreakingSpace(c) && c != U'\r')
                block.glyphs.push_back({c, x, baseline});
            if (c != U'\r')
                x += metrics.AdvanceEm(c, style.bold) * size;
        }
        baseline -= TextLayout::kLineSpacing * size;
    }
}

}  // namespace

TextBlock TextLayout::Layout(std::u32string_view text, const TextStyle& style, Vec2 box,
                             GlyphMetrics& metrics) {
    // Written as a negation so that NaN is turned away too; the size is a divisor below.
    if (!(style.font_size > 0))
        return {};
    Breaker breaker(text, style, metrics);
    const float max_width = LimitOf(box.x), max_height = LimitOf(box.y);
    float scale = 1;
    // Lines are broken afresh at each size, because a smaller font fits more em across the box.
    // The scale goes 1, 0.92, 0.846 and so on, and is clamped to exactly 0.5 on the tenth pass at
    // the latest, which ends the loop.
    for (;;) {
        const float size = style.font_size * scale;
        std::vector<Line> lines = breaker.Lines(max_width / size);
        float widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, l.width_em * size);
        // Half a unit of slack keeps rounding in the summed widths from forcing a smaller size.
        const bool fits = widest <= max_width + 0.5f &&
                          BlockHeightEm(lines.size(), metrics) * size <= max_height + 0.5f;
        if (fits || scale <= kMinimumScale) {
            TextBlock block;
            block.font_size = size;
            block.lines = static_cast<int>(lines.size());
            block.fits = fits;
            Place(text, lines, style, size, box, metrics, block);
            return block;
        }
        scale = std::max(kMinimumScale, scale * kShrinkStep);
    }
}

}  // namespace fd
