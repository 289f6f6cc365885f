/*
 * Checks how faces of one mesh are paired with faces of another by corner position, with skin
 * coordinates to settle ties, and how attributes then travel along those pairs. The helpers build
 * a grid reference and a scrambled target whose true pairing is known, so a test can compare the
 * matcher's answer with the order that made the target. A matching holds face indices, so
 * copyAttributes must get the face lists in the order they were matched in.
 */
#include "attribute_copy.h"
#include "face_matching.h"
#include "match_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Corner indices go little-endian into bytes 0 to 5 and the u, v pairs into bytes 8 to 13. Faces
// made without a skin argument get zeros, so they tie on skin.
MeshTriangle face(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint8_t polyType = 0, std::uint8_t material = 0,
                  std::array<std::uint8_t, 6> skin = {})
{
    MeshTriangle t;
    writeU16LE(&t.bytes[0], a);
    writeU16LE(&t.bytes[2], b);
    writeU16LE(&t.bytes[4], c);
    t.setPolyType(polyType);
    t.setMaterialIndex(material);
    for (std::size_t i = 0; i < 6; ++i)
        t.bytes[8 + i] = skin[i];
    return t;
}

// An asymmetric strip of faces over a bumpy grid, every face with its own
// attributes and skin coordinates; positions on the packed grid.
MatchMesh gridMesh(int columns, int rows)
{
    MatchMesh mesh;
    // x starts at 1.0, so the same grid with x negated shares no position with it, which the
    // mirror test needs to get 0 matches. z takes values from 0 to 1.0 in steps of 0.25, the
    // packed z step.
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x)
            mesh.positions.push_back({1.0f + x * 1.5f, y * 2.0f - 3.0f, static_cast<float>((x * 7 + y * 3) % 5) * 0.25f});
    const auto at = [columns](int x, int y) { return static_cast<std::uint16_t>(y * (columns + 1) + x); };
    int n = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x, n += 2) {
            // u is the number of the cell's first face and v tells the six corners apart, so skins
            // stay distinct while n is below 256.
            const auto s = static_cast<std::uint8_t>(n);
            // Style bits and the bits above them vary separately: n = 4 gives 4 | 0x10 * 1 = 0x14.
            // A copy of the style alone can thus be told from a copy of the whole type.
            mesh.triangles.push_back(face(at(x, y), at(x + 1, y), at(x + 1, y + 1), static_cast<std::uint8_t>(n % 5 | 0x10 * (n % 3)),
                                          static_cast<std::uint8_t>(n % 7), {s, 1, s, 2, s, 3}));
            mesh.triangles.push_back(face(at(x, y), at(x + 1, y + 1), at(x, y + 1), static_cast<std::uint8_t>((n + 1) % 5),
                                          static_cast<std::uint8_t>((n + 1) % 7), {s, 4, s, 5, s, 6}));
        }
    return mesh;
}

// The reference with its faces in another order (target face i is
// reference face order[i]), each corner rotated, vertices split per corner.
MatchMesh shuffledSplit(const MatchMesh& reference, std::vector<std::uint32_t>& order)
{
    order.resize(reference.triangles.size());
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin(), order.end(), std::mt19937{7});
    MatchMesh target;
    target.layout = reference.layout;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const MeshTriangle& from = reference.triangles[order[i]];
        // For i = 1 the target's corners 0, 1, 2 take reference corners 1, 2, 0. A rotation keeps
        // the winding; swapping two corners would not.
        const int r = static_cast<int>(i % 3);
        std::array<std::uint16_t, 3> corners{};
        std::array<std::uint8_t, 6> skin{};
        for (int k = 0; k < 3; ++k) {
            const int c = (k + r) % 3;
            // The size before the push is the new vertex's index. At three vertices a face, 16-bit
            // indices last for 21,845 faces.
            corners[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(target.positions.size());
            target.positions.push_back(reference.positions[from.vertex(c)]);
            skin[2 * static_cast<std::size_t>(k)] = from.u(c);
            skin[2 * static_cast<std::size_t>(k) + 1] = from.v(c);
        }
        target.triangles.push_back(face(corners[0], corners[1], corners[2], 0, 0, skin));
    }
    return target;
}

// Faces that are not matched become 0xFFFFFFFF, which is no index in order, so comparing the two
// lists catches them as well as wrong pairs.
std::vector<std::uint32_t> references(const FaceMatching& matching)
{
    std::vector<std::uint32_t> found;
    for (const FaceMatch& m : matching.faces)
        found.push_back(m.kind == MatchKind::Matched ? m.reference : 0xFFFFFFFF);
    return found;
}

} // namespace

TEST(FaceMatching, FindsEveryFaceWhateverTheOrderNumberingRotationAndSplitting)
{
    const MatchMesh reference = gridMesh(6, 4);
    std::vector<std::uint32_t> order;
    const MatchMesh target = shuffledSplit(reference, order);

    const FaceMatching matching = matchFaces(target, reference);
    EXPECT_EQ(matching.counts.matched, target.triangles.size());
    EXPECT_EQ(references(matching), order);
    EXPECT_EQ(matching.faces[1].rotation, 1); // target corner 0 is the reference's corner 1
}

TEST(FaceMatching, SixteenBitAgainstPackedMatchesWithinHalfTheCoarserStep)
{
    MatchMesh reference = gridMesh(3, 2);
    MatchMesh target = reference;
    target.layout = AnimLayout::Int16;
    // Moved by half the packed step, as near as 1/256 gets, on every axis.
    for (Vec3f& p : target.positions)
        p = {p.x + 16 / 256.0f, p.y - 16 / 256.0f, p.z + 32 / 256.0f};
    // x and y are off by 0.0625 and z by 0.125, exactly at the limit, so the comparison has to
    // include its bound. Multiples of 1/256 this small are exact in a float, which keeps rounding
    // out of it.
    EXPECT_EQ(matchFaces(target, reference).counts.matched, target.triangles.size());

    // One 1/256 step further on one corner: that vertex's faces no longer match.
    target.positions[0].x += 1 / 256.0f;
    // Vertex 0 is now 17/256 off in x. Both triangles of the first cell use it and no other cell
    // does, so 10 of the 12 faces still match.
    const FaceMatching moved = matchFaces(target, reference);
    EXPECT_EQ(moved.faces[0].kind, MatchKind::Unmatched);
    EXPECT_EQ(moved.faces[1].kind, MatchKind::Unmatched);
    EXPECT_EQ(moved.counts.matched, target.triangles.size() - 2);

    // Both packed: the tolerance is half the packed step, not 1/256.
    EXPECT_EQ(matchTolerance(AnimLayout::Packed, AnimLayout::Packed).z, 0.125f);
    EXPECT_EQ(matchTolerance(AnimLayout::Int16, AnimLayout::Int16).x, 1 / 512.0f);
}

TEST(FaceMatching, SkinCoordinatesBreakTiesAndEqualOnesAreReportedNotGuessed)
{
    MatchMesh reference;
    reference.positions = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {8, 8, 8}};
    reference.triangles = {face(0, 1, 2, 1, 3, {0, 0, 100, 0, 0, 100}), face(0, 1, 2, 1, 4, {0, 0, 50, 0, 0, 50}),
                           face(0, 2, 1), face(1, 2, 3), face(1, 2, 3)};
    MatchMesh target;
    // The extra vertex 0 shifts the reference's four vertices to 1 to 4, so equal indices cannot
    // pass for equal positions.
    target.positions = {{0, 2.0f, 0}, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {8, 8, 8}, {12, 0, 0}};
    // The first face starts at reference corner 1. Turned back, its skin reads 0,0 48,0 0,52: 2
    // off at two corners from face 1, but 52 and 48 off from face 0.
    target.triangles = {face(2, 3, 1, 0, 0, {48, 0, 0, 52, 0, 0}), // closest to reference face 1's skin
                        face(1, 2, 3, 0, 0, {0, 0, 99, 0, 0, 100}), // reference face 0's
                        face(2, 3, 4),                              // faces 3 and 4 equally
                        face(1, 2, 4),                              // nowhere
                        face(1, 7, 2)};                             // no vertex 7
    MatchMesh windingTarget;
    windingTarget.positions = reference.positions;
    // Corners of faces 3 and 4 in reverse order. Nothing there has the same winding, so both are
    // named as candidates and neither is taken.
    windingTarget.triangles = {face(1, 3, 2)};

    const FaceMatching matching = matchFaces(target, reference);
    EXPECT_EQ(matching.faces[0].kind, MatchKind::Matched);
    EXPECT_EQ(matching.faces[0].reference, 1u);
    EXPECT_EQ(matching.faces[1].reference, 0u);
    EXPECT_EQ(matching.faces[2].kind, MatchKind::Ambiguous);
    EXPECT_EQ(matching.faces[2].candidates, (std::vector<std::uint32_t>{3, 4}));
    EXPECT_EQ(matching.faces[3].kind, MatchKind::Unmatched);
    EXPECT_EQ(matching.faces[4].kind, MatchKind::MissingVertex);
    EXPECT_EQ(matching.counts.matched, 2u);
    EXPECT_EQ(matching.counts.ambiguous, 1u);

    const FaceMatching wound = matchFaces(windingTarget, reference);
    EXPECT_EQ(wound.faces[0].kind, MatchKind::OtherWinding);
    EXPECT_EQ(wound.faces[0].candidates, (std::vector<std::uint32_t>{3, 4}));
}

TEST(FaceMatching, AMirroredReferenceIsTakenMirroredOnlyWhenThatMatchesClearlyMore)
{
    const MatchMesh reference = gridMesh(5, 3);
    const MatchMesh mirrored = mirroredMesh(reference);

    const MirroredMatching automatic = matchFacesMirrored(mirrored, reference, MirrorChoice::Auto);
    EXPECT_TRUE(automatic.mirrored);
    EXPECT_EQ(automatic.matching.counts.matched, reference.triangles.size());
    EXPECT_EQ(automatic.otherMatched, 0u);
    EXPECT_EQ(references(automatic.matching)[4], 4u);

    const MirroredMatching plain = matchFacesMirrored(reference, reference, MirrorChoice::Auto);
    EXPECT_FALSE(plain.mirrored);
    const MirroredMatching forced = matchFacesMirrored(reference, reference, MirrorChoice::Mirrored);
    EXPECT_TRUE(forced.mirrored);
    EXPECT_EQ(forced.matching.counts.matched, 0u);

    // The lead is weighed against the number of faces: 4 more in 100 is too little, 5 more is
    // enough, and among 3 faces 1 more is enough.
    EXPECT_FALSE(mirrorMatchesClearlyMore(95, 99, 100));
    EXPECT_TRUE(mirrorMatchesClearlyMore(95, 100, 100));
    EXPECT_TRUE(mirrorMatchesClearlyMore(0, 1, 3));
}

TEST(AttributeCopy, CopiesOnlyTheAskedPartsOfMatchedFaces)
{
    const MatchMesh reference = gridMesh(2, 1);
    std::vector<std::uint32_t> order;
    MatchMesh target = shuffledSplit(reference, order);
    for (MeshTriangle& t : target.triangles) {
        t.setPolyType(0x80 | 0x02);
        t.bytes[15] = 0x5A;
    }
    FaceMatching matching = matchFaces(target, reference);
    // The face's reference index stays filled in from the real match, so the copy has to go by
    // kind, not by index.
    matching.faces[0].kind = MatchKind::Ambiguous;

    std::vector<MeshTriangle> styled = target.triangles;
    const std::vector<std::uint32_t> changed = copyAttributes(matching, reference.triangles, styled, {true, false, false});
    for (std::size_t t = 0; t < styled.size(); ++t) {
        const MeshTriangle& from = reference.triangles[order[t]];
        // The upper four bits stay the target's and the lower four come from the reference: a
        // reference type of 0x22 gives 0x80 | 0x02 = 0x82, and 3 gives 0x83.
        const std::uint8_t expected = t == 0 ? 0x82 : static_cast<std::uint8_t>(0x80 | (from.polyType() & 0x0F));
        EXPECT_EQ(styled[t].polyType(), expected) << t;
        EXPECT_EQ(styled[t].materialIndex(), 0) << t;
        EXPECT_EQ(styled[t].bytes[15], 0x5A);
    }
    EXPECT_EQ(std::count(changed.begin(), changed.end(), 0u), 0);

    std::vector<MeshTriangle> all = target.triangles;
    // Default options copy the whole type, so the target's 0x80 goes too; no type in the grid has
    // that bit.
    copyAttributes(matching, reference.triangles, all, {});
    EXPECT_EQ(all[1].polyType(), reference.triangles[order[1]].polyType());
    EXPECT_EQ(all[1].materialIndex(), reference.triangles[order[1]].materialIndex());
}

TEST(AttributeCopy, WeaponFacesAreThoseOfStyleEight)
{
    // Style is the low four bits: 0x18 & 0x0F is 8, while 0x09 gives 9.
    EXPECT_EQ(weaponFaces({face(0, 1, 2, 0x08), face(0, 1, 2, 0x18), face(0, 1, 2, 0x09)}),
              (std::vector<std::uint32_t>{0, 1}));
}

TEST(FaceMatching, CornersPiledOnOnePlaceAreTooManyToTellNotASearchOfEveryPair)
{
    // Every face of a hostile file on one point: each sees every other.
    MatchMesh piled;
    piled.positions = {{0, 0, 0}};
    piled.triangles.assign(20000, face(0, 0, 0));
    const FaceMatching matching = matchFaces(piled, piled);
    EXPECT_EQ(matching.counts.ambiguous, piled.triangles.size());
    // An ambiguous face can come without candidates, so code that lists them has to allow for an
    // empty list.
    EXPECT_TRUE(matching.faces[0].candidates.empty());
}

TEST(MatchSummary, TellsTheCountsAndTheMirrorChoice)
{
    MatchCounts counts;
    counts.matched = 1204;
    EXPECT_EQ(matchSummaryText(counts, 1210), "1,204 of 1,210 faces matched, 6 unmatched \u2014 selected");
    EXPECT_EQ(withThousands(65535), "65,535");
    EXPECT_EQ(withThousands(999), "999");

    MirroredMatching matching;
    // With comparedBoth unset there is no second count to tell, so the text stops here.
    EXPECT_EQ(mirrorChoiceText(matching, false), "not mirrored");
    matching.comparedBoth = true;
    matching.otherMatched = 48;
    EXPECT_EQ(mirrorChoiceText(matching, false), "not mirrored; mirrored would match 48");
    // otherMatched belongs to the way not taken, so the same 48 now counts unmirrored matches.
    matching.mirrored = true;
    EXPECT_EQ(mirrorChoiceText(matching, false), "mirrored: that matches clearly more than the 48 faces unmirrored");
    EXPECT_EQ(mirrorChoiceText(matching, true), "mirrored, as asked");
}
