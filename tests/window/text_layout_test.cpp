#include "platform/gl/text_layout.h"

#include <map>

#include <gtest/gtest.h>

#include <string>

#include "platform/gl/line_breaking.h"
#include "platform/utf8.h"

namespace fd {
namespace {

// Latin characters are half an em wide, wide (Han) ones a full em.
class FixedMetrics : public GlyphMetrics {
  public:
    float AdvanceEm(char32_t c, bool) override { return IsWideCharacter(c) ? 1.0f : 0.5f; }
    float AscentEm() const override { return 0.8f; }
    float DescentEm() const override { return 0.2f; }
};

// The block's lines as texts, top to bottom (blanks are not placed, so words run together
// only where the layout broke nothing).
std::vector<std::u32string> LinesOf(const TextBlock& block) {
    std::map<float, std::u32string, std::greater<>> by_baseline;
    for (const PlacedGlyph& g : block.glyphs)
        by_baseline[g.baseline].push_back(g.code);
    std::vector<std::u32string> lines;
    for (auto& [baseline, text] : by_baseline)
        lines.push_back(text);
    return lines;
}

TextBlock Lay(const char* text, Vec2 box, TextStyle style = {10, TextAlign::Left, true, false}) {
    FixedMetrics metrics;
    return TextLayout::Layout(DecodeUtf8(text), style, box, metrics);
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::u32string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereAllowed) {
    const TextBlock block = Lay(GetParam().text, {GetParam().width, 1000});
    EXPECT_TRUE(block.fits);
    EXPECT_FLOAT_EQ(block.font_size, 10);
    EXPECT_EQ(LinesOf(block), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        // Latin words stay whole; the blank where the line breaks is dropped.
        WrapCase{"LatinWords", "hola mundo feliz", 55, {U"holamundo", U"feliz"}},
        WrapCase{"SpanishPunctuation", "¿Quién empieza? Elige", 80, {U"¿Quiénempieza?", U"Elige"}},
        // Han text breaks between any two characters...
        WrapCase{"Han", "谁先手请选择", 35, {U"谁先手", U"请选择"}},
        // ...but a full-width comma never starts a line and an opening bracket never ends one.
        WrapCase{"FullWidthComma", "谁先手，请选择", 30, {U"谁先", U"手，请", U"选择"}},
        WrapCase{"Brackets", "玩家（一）赢了", 30, {U"玩家", U"（一）", U"赢了"}},
        // Latin inside Chinese keeps its word whole.
        WrapCase{"LatinInsideHan", "你好Facedown朋友", 45, {U"你好", U"Facedown", U"朋友"}},
        WrapCase{"LineBreak", "a\nb", 1000, {U"a", U"b"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(TextLayout, UnwrappedTextShrinksToItsWidth) {
    TextStyle style{10, TextAlign::Left, false, false};
    const TextBlock block = Lay("abcd efgh", {30, 100}, style);  // 45 units at size 10
    EXPECT_EQ(block.lines, 1);
    EXPECT_TRUE(block.fits);
    EXPECT_LE(block.font_size * 4.5f, 30.5f);
    EXPECT_GT(block.font_size, 10 * TextLayout::kMinimumScale);
}

TEST(TextLayout, TooManyLinesShrinkUntilTheyFitTheHeight) {
    // Four lines at size 10 need 47.5 units of height.
    const TextBlock block = Lay("aa bb cc dd", {15, 30});
    EXPECT_TRUE(block.fits);
    EXPECT_LT(block.font_size, 10);
    const float height =
        (block.lines - 1) * TextLayout::kLineSpacing * block.font_size + block.font_size;
    EXPECT_LE(height, 30.5f);
}

TEST(TextLayout, ShrinkingStopsAtTheMinimumAndSaysItOverflows) {
    const TextBlock block = Lay("unbreakableword", {10, 100});
    EXPECT_FALSE(block.fits);
    EXPECT_FLOAT_EQ(block.font_size, 10 * TextLayout::kMinimumScale);
    EXPECT_EQ(LinesOf(block), std::vector<std::u32string>{U"unbreakableword"});
}

TEST(TextLayout, LinesAlignAsAskedAndTheBlockIsCentredVertically) {
    const Vec2 box{100, 40};
    for (auto [align, first_x] : {std::pair{TextAlign::Left, 0.0f},
                                  {TextAlign::Center, 40.0f},
                                  {TextAlign::Right, 80.0f}}) {
        const TextBlock block = Lay("abcd", box, {10, align, true, false});  // 20 units wide
        ASSERT_EQ(block.glyphs.size(), 4u);
        EXPECT_FLOAT_EQ(block.glyphs.front().x, first_x) << static_cast<int>(align);
        // One line of 10 units (ascent 8, descent 2) centred in 40: baseline at 17.
        EXPECT_FLOAT_EQ(block.glyphs.front().baseline, 17);
    }
}

TEST(TextLayout, EmptyTextAndZeroSizePlaceNothing) {
    EXPECT_TRUE(Lay("", {100, 100}).glyphs.empty());
    EXPECT_TRUE(Lay("abc", {100, 100}, {0, TextAlign::Left, true, false}).glyphs.empty());
}

TEST(TextLayout, ARectangleWithoutSizeLimitsNothing) {
    const TextBlock block = Lay("hola mundo feliz", {0, 0});
    EXPECT_EQ(block.lines, 1);
    EXPECT_FLOAT_EQ(block.font_size, 10);
}

}  // namespace
}  // namespace fd
