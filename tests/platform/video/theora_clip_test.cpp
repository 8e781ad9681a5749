/*
 * Encodes small plain-coloured clips to Theora, opens the bytes with TheoraClip and compares the
 * decoded pictures with the colours that went in. It also checks that unusable input is refused
 * with a message.
 */
#include "platform/video/theora_clip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/video/clip_fixture.h"
#include "support/temp_dir.h"

namespace fd {
namespace {

// The writer works on a file while the clip opens from memory, so the file is read back whole and
// the caller needs no path.
std::vector<std::uint8_t> Encoded(const art::ClipFrames& frames) {
    testing::TempDir dir;
    const auto path = dir.path() / "clip.ogv";
    // The writer reports failure as a non-empty message, so an empty string means success.
    EXPECT_EQ(art::WriteTheoraClip(frames, path), "");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The colour in the middle of a picture, to within the codec's loss.
void ExpectColour(const VideoFrame& f, std::array<int, 3> rgb, const char* what) {
    // Pixels are stored row by row, four bytes each. For 32x32 the middle starts at (16 * 32 + 16)
    // * 4 = 2112.
    const std::size_t centre = (static_cast<std::size_t>(f.height / 2) * f.width + f.width / 2) * 4;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(f.rgba[centre + c], rgb[c], 12) << what << ", channel " << c;
    EXPECT_EQ(f.rgba[centre + 3], 255) << what;
}

// What the encoder wrote comes back picture by picture, in order, and again from the first.
TEST(TheoraClip, DecodesEachPictureInOrderAndLoops) {
    const auto bytes = Encoded(testing::ColourClip({{200, 40, 40}, {40, 200, 40}, {40, 40, 200}}));
    std::string error;
    auto clip = TheoraClip::Open(bytes, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->width(), 32);
    EXPECT_EQ(clip->height(), 32);
    EXPECT_DOUBLE_EQ(clip->fps(), 10);
    // Five expected pictures from a clip of three: the fourth and fifth show that Next starts over
    // after the last one.
    const std::array<int, 3> expected[] = {
        {200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 40, 40}, {40, 200, 40}};
    // One frame is reused for all calls, so Next must replace the previous picture's contents.
    VideoFrame frame;
    for (const auto& rgb : expected) {
        ASSERT_TRUE(clip->Next(frame));
        ASSERT_EQ(frame.rgba.size(), 32u * 32u * 4u);
        ExpectColour(frame, rgb, "picture");
    }
}

TEST(TheoraClip, RefusesWhatIsNotAPlayableClip) {
    // A real clip is needed for the last case, which keeps its first 60 bytes so that opening
    // fails partway through the headers.
    const auto good = Encoded(testing::ColourClip({{10, 10, 10}}));
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'c', 'l', 'i', 'p'}},
        {"headers cut short", {good.begin(), good.begin() + 60}},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier failure cannot satisfy the check.
        std::string error;
        EXPECT_EQ(TheoraClip::Open(c.bytes, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace fd
