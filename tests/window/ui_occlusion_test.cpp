#include "platform/gl/ui_occlusion.h"

#include <gtest/gtest.h>

namespace fd {
namespace {

// An upright piece over `low`..`high`, its uv running 0..1 left to right and bottom to top.
UiPiece Piece(Vec2 low, Vec2 high, bool hides) {
    UiPiece p;
    const Vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        p.corners[i].position = corners[i];
        p.corners[i].uv = uvs[i];
        p.corners[i].color = {1, 1, 1, 1};
    }
    p.hides = hides;
    p.hides_low = low;
    p.hides_high = high;
    return p;
}

float AreaOf(const std::vector<UiPiece>& pieces) {
    float area = 0;
    for (const UiPiece& p : pieces) {
        const Vec2 size = p.corners[2].position - p.corners[0].position;
        area += size.x * size.y;
    }
    return area;
}

struct CullCase {
    const char* what;
    std::vector<UiPiece> pieces;  // in drawing order
    std::size_t kept;
    float area;
};

TEST(UiOcclusionTest, OnlyWhatALaterOpaquePieceHidesIsLeftOut) {
    const UiPiece panel = Piece({0, 0}, {400, 400}, true);
    const UiPiece see_through = Piece({0, 0}, {400, 400}, false);
    const UiPiece inside = Piece({100, 100}, {200, 200}, false);
    const CullCase cases[] = {
        {"a piece wholly under a later panel is dropped", {inside, panel}, 1, 400 * 400},
        {"a piece over the panel stays", {panel, inside}, 2, 400 * 400 + 100 * 100},
        {"a see-through piece hides nothing", {inside, see_through}, 2, 400 * 400 + 100 * 100},
        {"a panel under a smaller one keeps what is seen of it",
         {panel, Piece({100, 100}, {200, 200}, true)},
         5,
         400 * 400},
        {"a sliver under a panel's edge is not worth cutting",
         {Piece({0, 0}, {400, 400}, false), Piece({398, 0}, {500, 400}, true)},
         2,
         400 * 400 + 102 * 400},
        {"what two later panels hide between them is all left out",
         {Piece({0, 0}, {400, 100}, false), Piece({0, 0}, {200, 100}, true),
          Piece({200, 0}, {400, 100}, true)},
         2,
         400 * 100},
    };
    UiOcclusion occlusion;
    for (const CullCase& c : cases) {
        std::vector<UiPiece> pieces = c.pieces;
        occlusion.Cull(pieces);
        EXPECT_EQ(pieces.size(), c.kept) << c.what;
        EXPECT_FLOAT_EQ(AreaOf(pieces), c.area) << c.what;
    }
}

TEST(UiOcclusionTest, ACutPieceKeepsThePictureAndTheFadeWhereItIsStillSeen) {
    // Fading out to the right, as a rounded rectangle's rim does across it.
    UiPiece fading = Piece({0, 0}, {400, 200}, false);
    fading.corners[1].color.a = fading.corners[2].color.a = 0;
    std::vector<UiPiece> pieces = {fading, Piece({0, 0}, {100, 200}, true)};
    UiOcclusion occlusion;
    occlusion.Cull(pieces);
    ASSERT_EQ(pieces.size(), 2u);
    const UiPiece& right = pieces[0];  // the part of the first piece right of the panel
    EXPECT_FLOAT_EQ(right.corners[0].position.x, 100);
    EXPECT_FLOAT_EQ(right.corners[0].uv.x, 0.25f) << "a quarter of the way across";
    EXPECT_FLOAT_EQ(right.corners[2].uv.x, 1);
    EXPECT_FLOAT_EQ(right.corners[2].uv.y, 1);
    EXPECT_FALSE(right.hides) << "the cut part is still see-through";
    // The rasteriser fills it by its fast code only if the fade is exactly alike at top and
    // bottom, and the colour that does not change stays exactly as it was.
    EXPECT_FLOAT_EQ(right.corners[0].color.a, 0.75f);
    EXPECT_EQ(right.corners[3].color, right.corners[0].color);
    EXPECT_EQ(right.corners[1].color, fading.corners[1].color);
    EXPECT_EQ(right.corners[2].color, fading.corners[2].color);
}

TEST(UiOcclusionTest, ATurnedPieceIsDroppedOnlyWhenItsBoundsAreHidden) {
    UiPiece turned = Piece({100, 100}, {200, 200}, false);
    turned.corners[1].position.y += 20;  // no longer upright
    turned.corners[2].position.y += 20;
    std::vector<UiPiece> partly = {turned, Piece({0, 0}, {400, 150}, true)};
    std::vector<UiPiece> wholly = {turned, Piece({0, 0}, {400, 400}, true)};
    UiOcclusion occlusion;
    occlusion.Cull(partly);
    occlusion.Cull(wholly);
    EXPECT_EQ(partly.size(), 2u) << "kept whole: only upright pieces are cut";
    EXPECT_EQ(wholly.size(), 1u);
}

}  // namespace
}  // namespace fd
