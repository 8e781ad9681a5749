/*
 * Checks the build's fonts and the glyph atlas on real glyphs: message characters must be found in
 * both weights, sample characters must not share a glyph, and the atlas must cache, refuse, clear
 * and grow as expected. The fixture loads the fonts afresh for each test, and the atlas tests draw
 * glyphs looked up through it.
 */
#include <gtest/gtest.h>

#include "platform/gl/font_library.h"
#include "platform/gl/glyph_atlas.h"
#include "platform/gl/line_breaking.h"
#include "platform/utf8.h"
#include "texts/message_table.h"

namespace fd {
namespace {

// The font subset cut by this build.
struct BuildFont : ::testing::Test {
    FontLibrary fonts;
    void SetUp() override {
        const std::filesystem::path dir = FACEDOWN_FONT_DIR;
        // A failed load is fatal here, so GoogleTest skips the test body instead of running it
        // without fonts.
        ASSERT_TRUE(fonts.LoadFiles(dir / "sans_regular.otf", 0, dir / "sans_bold.otf", 0));
    }
};

TEST_F(BuildFont, EveryCharacterOfEveryMessageHasAGlyphInBothWeights) {
    const LanguageVariant variants[] = {LanguageVariant::ES, LanguageVariant::DE,
                                        LanguageVariant::FR, LanguageVariant::IT,
                                        LanguageVariant::PT, LanguageVariant::Fallback};
    int checked = 0;
    for (const Message& m : MessageTable()) {
        for (LanguageVariant v : variants) {
            for (char32_t c : DecodeUtf8(m.In(v))) {
                if (IsBreakingSpace(c) || c == U'\n')
                    continue;
                for (bool bold : {false, true}) {
                    const FontLibrary::Glyph g = fonts.Find(c, bold);
                    // Index 0 is the font's missing-glyph entry.
                    EXPECT_NE(g.index, 0u) << m.id << ": U+" << std::hex << static_cast<int>(c);
                    // Face 0 is the regular file and face 1 the bold one, so a bold lookup
                    // answered from the regular face fails here.
                    EXPECT_EQ(g.face_id, bold ? 1 : 0) << "bold falls back only when needed";
                }
                ++checked;
            }
        }
    }
    // Guards against an empty message table, with which the loops would pass without checking
    // anything.
    EXPECT_GT(checked, 0);
}

TEST_F(BuildFont, AccentsPunctuationAndHanGetDistinctGlyphs) {
    const std::u32string sample = U"¿¡éñüçãõ谁先手，？！（）";
    std::vector<unsigned> seen;
    for (char32_t c : sample) {
        const unsigned g = fonts.Find(c, false).index;
        EXPECT_NE(g, 0u);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), g), 0);
        seen.push_back(g);
    }
    EXPECT_GT(fonts.AdvanceEm(U'谁', false), fonts.AdvanceEm(U'i', false));
}

TEST_F(BuildFont, TheAtlasKeepsOneCopyPerGlyphAndSizeAndRefusesWhenFull) {
    GlyphAtlas atlas(64);
    const FontLibrary::Glyph han = fonts.Find(U'谁', false);
    const AtlasGlyph* first = atlas.Get(han, 24);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->width, 10);
    // The same pointer means the stored entry was returned, not a second copy.
    EXPECT_EQ(atlas.Get(han, 24), first);
    EXPECT_NE(atlas.Get(han, 25), first);
    int placed = 0;
    // Tries up to 34 sizes, 26 to 59, and stops at the first refusal.
    for (int size = 26; size < 60 && atlas.Get(han, size); ++size)
        ++placed;
    EXPECT_LT(placed, 30) << "a 64-pixel atlas cannot hold every size";
    const int generation = atlas.generation();
    atlas.Clear();
    EXPECT_EQ(atlas.generation(), generation + 1);
    EXPECT_NE(atlas.Get(han, 40), nullptr);
}

// A starting side, its limit and the sides expected after each of two fills. From 64 with limit
// 1024 the side goes to 128, then 256; with limit 128 it stays at 128.
struct Growth {
    int side;
    int largest;
    int after_one_fill;
    int after_two_fills;
};

TEST_F(BuildFont, AFullAtlasDoublesAtItsNextClearUpToItsLargestSide) {
    const FontLibrary::Glyph han = fonts.Find(U'谁', false);
    for (const Growth& c :
         {Growth{64, 64, 64, 64}, Growth{64, 128, 128, 128}, Growth{64, 1024, 128, 256}}) {
        GlyphAtlas atlas(c.side, c.largest);
        auto fill_then_clear = [&] {
            // Each size is a new glyph, so the loop runs until the atlas refuses one; that refusal
            // is what makes it full before the Clear.
            for (int size = 20; size < 200 && atlas.Get(han, size);)
                ++size;
            atlas.Clear();
            EXPECT_EQ(atlas.pixels().size(), static_cast<std::size_t>(atlas.side()) * atlas.side());
            return atlas.side();
        };
        atlas.Clear();
        EXPECT_EQ(atlas.side(), c.side) << "an atlas with room left keeps its side";
        EXPECT_EQ(fill_then_clear(), c.after_one_fill) << c.side << " up to " << c.largest;
        EXPECT_EQ(fill_then_clear(), c.after_two_fills) << c.side << " up to " << c.largest;
    }
}

}  // namespace
}  // namespace fd
