/*
 * Checks that pictures handed to PicturePrefetch::Start can be collected with Take, and that Take
 * returns false for whatever it cannot supply, leaving the decoding to the caller. A successful
 * Take fills the Texture's size, pixels and opaque band, and hands over the smaller copies through
 * its second argument. Finish drops what was not taken, after which Start may be called again. The
 * fixture writes the small PNG files that the textures name.
 */
#include "platform/gl/picture_prefetch.h"

#include <fstream>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "platform/gl/half_size.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

struct PicturePrefetchTest : ::testing::Test {
    void SetUp() override {
        // Two pixels in one row: opaque red, then blue at alpha 128, so the opaque part ends after
        // the first column.
        const unsigned char pixels[2 * 1 * 4] = {255, 0, 0, 255, 0, 0, 255, 128};
        stbi_write_png((dir.path() / "two.png").c_str(), 2, 1, 4, pixels, 2 * 4);
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(dir.path() / "broken.png") << "not a picture";
    }
    // Makes a texture that only names its file; it has no pixels until something decodes it.
    std::shared_ptr<Texture> Picture(const std::string& name) {
        auto texture = std::make_shared<Texture>();
        texture->path = name;
        texture->file = (dir.path() / (name + ".png")).string();
        return texture;
    }
    // A member, so it outlives the prefetch objects, which are locals of the test bodies.
    testing::TempDir dir;
};

TEST_F(PicturePrefetchTest, StartedPicturesAreTakenDecodedOnceAndOthersAreLeftToTheCaller) {
    auto two = Picture("two");
    auto broken = Picture("broken");
    auto not_started = Picture("two");
    auto in_memory = std::make_shared<Texture>();
    in_memory->width = 1;
    in_memory->height = 1;
    in_memory->rgba = {1, 2, 3, 4};
    PicturePrefetch prefetch;
    // A list may hold the same texture twice, one without a file and a null pointer; none of these
    // may disturb the others.
    prefetch.Start({two, broken, two, in_memory, nullptr});

    std::vector<std::vector<std::uint8_t>> smaller;
    ASSERT_TRUE(prefetch.Take(*two, smaller));
    EXPECT_EQ(two->width, 2);
    EXPECT_EQ(two->height, 1);
    // Blue stays 255 beside alpha 128: the colours are not multiplied by alpha.
    EXPECT_EQ(two->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    // Decodes the same file directly, as the reference for the opaque band that the prefetch
    // computed.
    auto decoded_here = Picture("two");
    ASSERT_TRUE(DecodePixels(*decoded_here));
    EXPECT_EQ(two->opaque_band.left, decoded_here->opaque_band.left);
    EXPECT_EQ(two->opaque_band.top, decoded_here->opaque_band.top);
    EXPECT_EQ(two->opaque_band.right, decoded_here->opaque_band.right);
    EXPECT_EQ(two->opaque_band.bottom, decoded_here->opaque_band.bottom);
    EXPECT_EQ(two->opaque_band.right, 1) << "the opaque first column";
    ASSERT_EQ(smaller.size(), 1u) << "one 1x1 copy below 2x1";
    EXPECT_EQ(smaller[0], HalfSize(two->rgba.data(), 2, 1));
    EXPECT_FALSE(prefetch.Take(*two, smaller)) << "taken once";
    EXPECT_FALSE(prefetch.Take(*broken, smaller)) << "the caller's own decoding reports the fault";
    EXPECT_FALSE(prefetch.Take(*not_started, smaller));
    EXPECT_FALSE(prefetch.Take(*in_memory, smaller));
    // The refused Take left the existing pixels alone.
    EXPECT_EQ(in_memory->rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));

    prefetch.Finish();
    auto again = Picture("two");
    EXPECT_FALSE(prefetch.Take(*again, smaller)) << "nothing is left over after Finish";
}

TEST_F(PicturePrefetchTest, MorePicturesThanThreadsAreEachTakenWithTheirOwnPixelsInAnyOrder) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int width = 1; width <= 7; ++width) {
        const std::string name = "wide" + std::to_string(width);
        // Every byte equals the width, so the pixels tell which file they came from: "wide3" is 12
        // bytes of 3.
        const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * 4, width);
        stbi_write_png((dir.path() / (name + ".png")).c_str(), width, 1, 4, pixels.data(),
                       width * 4);
        pictures.push_back(Picture(name));
    }
    PicturePrefetch prefetch;
    prefetch.Start(pictures);

    std::vector<std::vector<std::uint8_t>> smaller;
    // Taken last to first, the reverse of the order they were started in, so Take cannot rely on
    // that order.
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
        Texture& picture = **it;
        ASSERT_TRUE(prefetch.Take(picture, smaller)) << picture.path;
        // The height is 1, so four bytes per pixel give the width back.
        EXPECT_EQ(picture.width, static_cast<int>(picture.rgba.size() / 4)) << picture.path;
        EXPECT_EQ(picture.rgba.front(), picture.width) << picture.path;
    }
}

TEST_F(PicturePrefetchTest, FinishingBeforeAnythingIsTakenLeavesEveryPictureToTheCaller) {
    std::vector<std::shared_ptr<Texture>> pictures;
    // The count follows kMostThreads, so the list stays more than twice that long if the constant
    // changes.
    for (int i = 0; i < 2 * static_cast<int>(PicturePrefetch::kMostThreads) + 1; ++i)
        pictures.push_back(Picture("two"));
    PicturePrefetch prefetch;
    prefetch.Start(pictures);
    prefetch.Finish();

    std::vector<std::vector<std::uint8_t>> smaller;
    for (const auto& picture : pictures)
        EXPECT_FALSE(prefetch.Take(*picture, smaller));
    prefetch.Start({pictures.front()});
    EXPECT_TRUE(prefetch.Take(*pictures.front(), smaller)) << "started again after finishing";
}

}  // namespace
}  // namespace fd
