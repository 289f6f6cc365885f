/*
 * Checks the face selector from text to result: parseFaceSelector gives a selector or nothing, and
 * selectFaces applies it to a list of triangles. Good text must give ascending indexes without
 * repeats, malformed text no selector. An index past the model is reported by selectFaces, not
 * refused by the parser.
 */
#include "face_selector.h"

#include <gtest/gtest.h>

namespace {

MeshTriangle face(std::uint8_t polyType, std::uint8_t material)
{
    MeshTriangle triangle;
    triangle.setPolyType(polyType);
    triangle.setMaterialIndex(material);
    return triangle;
}

} // namespace

TEST(FaceSelector, SelectsFromItsText)
{
    // The low four bits of the type are the style and the bits above are flags: 0x13 is style 3
    // with 0x10 set, so face 1 is expected under both style=masked and flag=unlit.
    const std::vector<MeshTriangle> faces = {face(0x00, 2), face(0x13, 0), face(0x83, 2),
                                             face(0x18, 9), face(0x0F, 2), face(0x40, 1)};
    struct Case {
        const char* selector;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"all", {0, 1, 2, 3, 4, 5}},
        {"4", {4}},
        {"0-2,5", {0, 1, 2, 5}},
        {"5,1-3,2", {1, 2, 3, 5}}, // any order, overlaps once
        {"material=2", {0, 2, 4}},
        {"material=255", {}},
        {"style=masked", {1, 2}},
        {"style=15", {4}},
        {"style=weapon", {3}},
        {"flag=unlit", {1, 3}},
        {"flag=no-smoothing", {2}},
        {"flag=env-mapped", {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        const std::optional<FaceSelector> selector = parseFaceSelector(c.selector);
        ASSERT_TRUE(selector);
        const FaceSelection selection = selectFaces(*selector, faces, faces.size());
        EXPECT_EQ(selection.faces, c.selected);
        EXPECT_FALSE(selection.outOfRange);
    }
}

TEST(FaceSelector, RejectsMalformedText)
{
    for (const char* text : {"", "All", "1-", "-3", "3-1", "1,,2", "1,", "+1", " 1", "1 ", "0x3", "1-2-3",
                             "material=256", "material=", "style=16", "style=-1", "style=Masked", "flag=shiny",
                             "colour=red", "=2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseFaceSelector(text));
    }
}

TEST(FaceSelector, NamesTheFirstIndexPastTheModel)
{
    const std::vector<MeshTriangle> faces(4);
    EXPECT_EQ(selectFaces(*parseFaceSelector("0,9"), faces, 4).outOfRange, 9);
    // Faces 2 and 3 exist, so the first missing index is 4, not the range's end.
    EXPECT_EQ(selectFaces(*parseFaceSelector("2-9"), faces, 4).outOfRange, 4);
    EXPECT_FALSE(selectFaces(*parseFaceSelector("0-3"), faces, 4).outOfRange);
}
