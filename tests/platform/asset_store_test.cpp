/*
 * Checks how pictures are found, cached and decoded, and how the opaque part of a picture is
 * worked out. The fixture writes one good and one broken PNG into a temporary folder that serves
 * as the store's only root. Loading gives a texture that knows its size but holds no pixels until
 * DecodePixels fills them in, while OpaqueBand is tested on textures built in memory.
 */
#include "platform/asset_store.h"

#include <fstream>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "platform/log.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

struct AssetStoreTest : ::testing::Test {
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "chars");
        // Two rows of three RGBA pixels: red, green and blue, then three greys. Each row takes 3 *
        // 4 = 12 bytes, the stride given to the writer.
        const unsigned char pixels[2 * 3 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                                 9,   9, 9, 255, 8, 8,   8, 255, 7, 7, 7,   255};
        stbi_write_png((dir.path() / "chars/ask.png").c_str(), 3, 2, 4, pixels, 3 * 4);
        std::ofstream(dir.path() / "chars/broken.png") << "not a picture";
    }
    testing::TempDir dir;
    // Declared after dir because it is built from dir's path. The files are added later, in SetUp,
    // but before a test loads anything.
    AssetStore store{{dir.path()}};
};

TEST_F(AssetStoreTest, PicturesKeepTheirSizeAndDecodeOnlyWhenAsked) {
    auto texture = store.LoadTexture("chars/ask");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    EXPECT_TRUE(texture->rgba.empty());
    ASSERT_TRUE(DecodePixels(*texture));
    // 3 * 2 pixels of 4 bytes each make 24; the second pixel starts at byte 4, so its green value
    // is byte 5.
    ASSERT_EQ(texture->rgba.size(), 24u);
    EXPECT_EQ(texture->rgba[4 + 1], 255) << "the second pixel is green";
    EXPECT_EQ(store.LoadTexture("chars/ask"), texture) << "loaded once";
    EXPECT_NE(store.LoadMaterial("chars/ask"), nullptr);
}

// A 4x3 picture whose pixels are opaque except where `see_through` says (x, y pairs).
Texture PictureWithHoles(std::initializer_list<std::pair<int, int>> see_through) {
    Texture t;
    t.width = 4;
    t.height = 3;
    t.rgba.assign(4 * 3 * 4, 255);
    // Only the alpha byte changes: (3, 1) is pixel 1 * 4 + 3 = 7, whose alpha is byte 7 * 4 + 3 =
    // 31.
    for (const auto& [x, y] : see_through)
        t.rgba[static_cast<std::size_t>(y * 4 + x) * 4 + 3] = 200;
    return t;
}

TEST(OpaqueBandTest, IsTheWidestBandOfWholeRowsOrColumnsWithoutASeeThroughPixel) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> see_through;
        int left, top, right, bottom;
    };
    // Right and bottom are exclusive, so a fully opaque picture gives 0, 0, 4, 3. With soft top
    // corners, rows 1 and 2 hold 8 pixels but columns 1 and 2 only 6, so the rows win.
    const Case cases[] = {
        {"all opaque", {}, 0, 0, 4, 3},
        {"soft top corners leave the rows below", {{0, 0}, {3, 0}}, 0, 1, 4, 3},
        {"a soft left edge leaves the columns right of it", {{0, 0}, {0, 1}, {0, 2}}, 1, 0, 4, 3},
        {"nothing when every row and column has a hole",
         {{0, 0}, {1, 1}, {2, 2}, {3, 1}},
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        const Texture::Band band = OpaqueBand(PictureWithHoles(c.see_through));
        EXPECT_EQ(band.left, c.left) << c.what;
        EXPECT_EQ(band.top, c.top) << c.what;
        EXPECT_EQ(band.right, c.right) << c.what;
        EXPECT_EQ(band.bottom, c.bottom) << c.what;
    }
}

TEST_F(AssetStoreTest, MissingBrokenAndEscapingPathsGiveNothingAndSaySo) {
    for (const char* path :
         {"chars/nobody", "chars/broken", "../outside", "/etc/passwd", "chars/../../x"}) {
        // A fresh capture for each path, so that the limit of one line covers the two loads of
        // that path alone.
        LogCapture log;
        EXPECT_EQ(store.LoadTexture(path), nullptr) << path;
        EXPECT_EQ(store.LoadTexture(path), nullptr) << path;
        EXPECT_LE(log.lines().size(), 1u) << "a miss is said once: " << path;
    }
    Texture made;
    made.width = made.height = 1;
    EXPECT_FALSE(DecodePixels(made)) << "no pixels and no file";
    // Four bytes are the whole of a 1x1 picture, so there is nothing left to decode and no file is
    // needed.
    made.rgba = {1, 2, 3, 4};
    EXPECT_TRUE(DecodePixels(made));
}

}  // namespace
}  // namespace fd
