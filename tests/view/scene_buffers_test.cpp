#include "scene_buffers.h"

#include "byte_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

MeshTriangle triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    MeshTriangle t;
    writeU16LE(&t.bytes[0], a);
    writeU16LE(&t.bytes[2], b);
    writeU16LE(&t.bytes[4], c);
    return t;
}

HighlightSet setOf(std::initializer_list<std::int32_t> faces)
{
    HighlightSet set;
    for (std::int32_t face : faces)
        set.add(face);
    return set;
}

// Edges as unordered pairs of corner positions' vertex indices, for comparing.
using Edge = std::pair<std::uint32_t, std::uint32_t>;

std::multiset<Edge> edgesOf(const std::vector<std::uint32_t>& corners, const std::vector<MeshTriangle>& triangles)
{
    std::multiset<Edge> edges;
    for (std::size_t i = 0; i < corners.size(); i += 2) {
        const std::uint32_t a = triangles[corners[i] / 3].vertex(static_cast<int>(corners[i] % 3));
        const std::uint32_t b = triangles[corners[i + 1] / 3].vertex(static_cast<int>(corners[i + 1] % 3));
        edges.insert({std::min(a, b), std::max(a, b)});
    }
    return edges;
}

// Two faces on the edge 1-2, running along it the opposite ways, and a third
// sharing the edge 2-3 with face 1 the same way round.
const std::vector<MeshTriangle> kStrip = {triangle(0, 1, 2), triangle(2, 1, 3), triangle(4, 3, 2)};

TEST(SceneBuffers, SharedEdgesAreDrawnOnceWhicheverWayTheFacesRun)
{
    SceneBuffers buffers;
    buffers.update(kStrip, 3, HighlightSet());
    EXPECT_EQ(edgesOf(buffers.plainEdges(), kStrip),
              (std::multiset<Edge>{{0, 1}, {1, 2}, {0, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}));
    EXPECT_TRUE(buffers.highlightedEdges().empty());
}

TEST(SceneBuffers, HighlightsMoveAFacesColourAndEveryEdgeItHas)
{
    SceneBuffers buffers;
    buffers.update(kStrip, 3, setOf({1}));
    EXPECT_EQ(edgesOf(buffers.highlightedEdges(), kStrip), (std::multiset<Edge>{{1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(edgesOf(buffers.plainEdges(), kStrip), (std::multiset<Edge>{{0, 1}, {0, 2}, {2, 4}, {3, 4}}));
    const std::vector<float>& colours = buffers.cornerColours();
    ASSERT_EQ(colours.size(), 27u);
    for (std::size_t corner = 0; corner < 9; ++corner)
        EXPECT_EQ(colours[3 * corner], solidColourOf(corner / 3 == 1).rgb[0]) << corner;

    // Face 2 joins, then face 1 leaves: 2-3 stays lit while face 2 has it.
    buffers.update(kStrip, 3, setOf({1, 2}));
    buffers.update(kStrip, 3, setOf({2}));
    EXPECT_EQ(edgesOf(buffers.highlightedEdges(), kStrip), (std::multiset<Edge>{{2, 3}, {2, 4}, {3, 4}}));
    EXPECT_EQ(colours[3 * 3], solidColourOf(false).rgb[0]);

    buffers.update(kStrip, 3, HighlightSet());
    EXPECT_TRUE(buffers.highlightedEdges().empty());
    EXPECT_EQ(buffers.plainEdges().size(), 2u * 7);
}

TEST(SceneBuffers, ANewModelOfTheSameSizeGetsItsOwnEdgesAndNoHighlights)
{
    SceneBuffers buffers;
    buffers.update(kStrip, 3, setOf({0}));
    const std::vector<MeshTriangle> apart = {triangle(0, 1, 2), triangle(3, 4, 5), triangle(6, 7, 8)};
    // The list's selection was cleared by the open: no highlights.
    buffers.update(apart, 3, HighlightSet());
    EXPECT_EQ(buffers.plainEdges().size(), 2u * 9);
    EXPECT_TRUE(buffers.highlightedEdges().empty());
    EXPECT_EQ(buffers.cornerColours()[0], solidColourOf(false).rgb[0]);
}

// The frame buffer may hold faces the triangles do not describe, and the list
// rows past the faces.
TEST(SceneBuffers, FacesPastTheTrianglesHaveTheirOwnEdgesAndRowsPastTheFacesNothing)
{
    SceneBuffers buffers;
    buffers.update({}, 2, setOf({1, 5}));
    EXPECT_EQ(buffers.plainEdges().size(), 2u * 3);
    EXPECT_EQ(buffers.highlightedEdges().size(), 2u * 3);
    for (std::uint32_t corner : buffers.highlightedEdges())
        EXPECT_GE(corner, 3u);
}

} // namespace
