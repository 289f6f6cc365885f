/*
 * Checks the texts shown for a face and the merging and writing of the attributes of selected
 * faces. The type byte holds the style in its low four bits and four flags above them: 0x10 unlit,
 * 0x20 flat, 0x40 environment mapped, 0x80 no smoothing. Merging turns several faces into one edit
 * state, and applying writes such a state back, with -1 standing for a value that differs or is to
 * be left alone. Most tests are tables of bytes and expected results.
 */
#include "face_attributes.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <tuple>

namespace {

// The exact text expected for a style that has no name.
const char* const kOops = "oops...Please mail me that you saw this!";

TEST(FaceTexts, StyleTextReadsOnlyTheLowNibble)
{
    // 0x18 is style 8 with a flag set and reads like 0x08, while 0xFF is style 15, which has no
    // name.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0x00, "Normal"}, {0x01, "2-Sided"}, {0x02, "Translucent 2-Sided"}, {0x03, "Masked 2-Sided"},
        {0x04, "Modulated 2-Sided"}, {0x08, "Weapon Triangle"}, {0x18, "Weapon Triangle"}, {0xF1, "2-Sided"},
        {0x05, kOops}, {0x06, kOops}, {0x07, kOops}, {0x09, kOops}, {0x0F, kOops}, {0xFF, kOops},
    };
    for (const auto& [polyType, text] : cases)
        EXPECT_STREQ(styleText(polyType), text) << std::hex << int(polyType);
}

TEST(FaceTexts, FxTextAppendsTheFlagsInOrder)
{
    // The first three texts end in a space and the last does not, so a lone "Flat " keeps its
    // space. The style bits add nothing: 0xC8 gives the same text as 0xC0 would.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0x00, ""},
        {0x0F, ""},
        {0x10, "Unlit "},
        {0x20, "Flat "},
        {0x40, "Env. Mapped "},
        {0x80, "No Smoothing"},
        {0x31, "Unlit Flat "},
        {0xC8, "Env. Mapped No Smoothing"},
        {0xF0, "Unlit Flat Env. Mapped No Smoothing"},
    };
    for (const auto& [polyType, text] : cases)
        EXPECT_EQ(fxText(polyType), text) << std::hex << int(polyType);
}

MeshTriangle triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint8_t polyType,
                      std::uint8_t material)
{
    // Bytes 0 to 5 hold the three vertex indexes, low byte first.
    MeshTriangle t;
    writeU16LE(&t.bytes[0], a);
    writeU16LE(&t.bytes[2], b);
    writeU16LE(&t.bytes[4], c);
    t.setPolyType(polyType);
    t.setMaterialIndex(material);
    return t;
}

TEST(FaceTexts, RowTextsInColumnOrder)
{
    // 0x21 is flat with style 1. 65535 must come out as the unsigned number it is.
    EXPECT_EQ(faceRowTexts(5, triangle(10, 11, 65535, 0x21, 200)),
              (FaceRowTexts{"Face 005", "10", "11", "65535", "200", "2-Sided", "Flat "}));

    // Indexes are padded to three digits and simply grow beyond that; none is cut.
    const std::pair<int, const char*> numbers[] = {
        {0, "Face 000"}, {7, "Face 007"}, {123, "Face 123"}, {1234, "Face 1234"}, {65534, "Face 65534"}};
    for (const auto& [index, text] : numbers)
        EXPECT_EQ(faceRowTexts(index, MeshTriangle{})[0], text);
}

TEST(FaceTexts, StyleChoiceOnlyForTheSixOfferedStyles)
{
    // The choice is a place in the list offered, not the style itself: style 8 is choice 5. Styles
    // without a place, and numbers outside 0 to 15, give no choice.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 5},
        {5, std::nullopt}, {6, std::nullopt}, {7, std::nullopt}, {9, std::nullopt},
        {15, std::nullopt}, {16, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [style, choice] : cases)
        EXPECT_EQ(styleChoice(style), choice) << style;
}

// Gathers the six fields in one tuple, so that a single comparison covers them all and a failure
// prints both sides.
auto fields(const FaceEditState& s)
{
    return std::make_tuple(s.style, s.envMapped, s.flat, s.noSmoothing, s.unlit, s.materialNumber);
}

struct Face {
    std::uint8_t polyType;
    std::uint8_t material;
};

// Other bytes carry a pattern, so that an apply touching them shows.
std::vector<MeshTriangle> makeFaces(const std::vector<Face>& faces)
{
    std::vector<MeshTriangle> triangles;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        MeshTriangle t;
        for (std::size_t b = 0; b < t.bytes.size(); ++b)
            t.bytes[b] = static_cast<std::uint8_t>(17 * i + b + 1);
        // Set after the pattern, which would otherwise overwrite them.
        t.setPolyType(faces[i].polyType);
        t.setMaterialIndex(faces[i].material);
        triangles.push_back(t);
    }
    return triangles;
}

struct MergeCase {
    const char* name;
    std::vector<Face> faces;
    std::vector<int> selected;
    // A style or material that differs becomes -1; a flag is 1 if all selected faces have it, else
    // 0.
    FaceEditState expected; // style, envMapped, flat, noSmoothing, unlit, materialNumber
};

TEST(FaceAttributes, MergeKeepsWhatAllSelectedFacesShare)
{
    // 0xD5 is 0x80 + 0x40 + 0x10 + 5: no smoothing, environment mapped, unlit, style 5. With
    // styles 1, 2, 1 the third face agrees with the first again, but the result must stay -1.
    const MergeCase cases[] = {
        {"single face, style without a choice", {{0xD5, 200}}, {0}, {5, 1, 0, 1, 1, 200}},
        {"styles 1 and 2, both unlit, one flat", {{0x11, 3}, {0x32, 3}}, {0, 1}, {-1, 0, 0, 0, 1, 3}},
        {"materials 0 and 255", {{0x40, 0}, {0x40, 255}}, {0, 1}, {0, 1, 0, 0, 0, -1}},
        {"differing style stays differing", {{0x01, 3}, {0x02, 3}, {0x01, 3}}, {0, 1, 2}, {-1, 0, 0, 0, 0, 3}},
        {"flag of the first face only", {{0x80, 1}, {0x00, 1}}, {0, 1}, {0, 0, 0, 0, 0, 1}},
        {"unselected faces play no part", {{0xF8, 9}, {0x11, 3}, {0x08, 1}, {0x11, 3}}, {1, 3}, {1, 0, 0, 0, 1, 3}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fields(mergeFaceAttributes(makeFaces(c.faces), c.selected)), fields(c.expected));
    }
}

// The state to write, and the faces before and after it.
struct ApplyCase {
    const char* name;
    FaceEditState state;
    std::vector<Face> before;
    std::vector<int> selected;
    std::vector<Face> after;
};

TEST(FaceAttributes, ApplyWritesStyleFlagsAndMaterialOfTheSelectedFaces)
{
    // Style and flags replace the whole type byte: 0x05 and 0x61 both become 0x80 + 0x10 + 8 =
    // 0x98. Material -1 keeps each face's own, while 255 is a real material and is written.
    const ApplyCase cases[] = {
        {"flags cleared, material kept", {1, 0, 0, 0, 0, -1}, {{0xF2, 7}}, {0}, {{0x01, 7}}},
        {"style 8, unlit, no smoothing, material 4", {8, 0, 0, 1, 1, 4}, {{0x05, 7}, {0x61, 200}}, {0, 1},
         {{0x98, 4}, {0x98, 4}}},
        {"each flag to its bit", {0, 1, 0, 0, 0, -1}, {{0x00, 1}}, {0}, {{0x40, 1}}},
        {"each flag to its bit", {0, 0, 1, 0, 0, -1}, {{0x00, 1}}, {0}, {{0x20, 1}}},
        {"only the selected faces", {3, 1, 1, 1, 1, 255}, {{0x00, 1}, {0x00, 1}, {0x00, 1}}, {1},
         {{0x00, 1}, {0xF3, 255}, {0x00, 1}}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MeshTriangle> triangles = makeFaces(c.before);
        applyFaceAttributes(c.state, triangles, c.selected);
        // Built with the same pattern as the input, so comparing whole records also catches a
        // change to any other byte.
        const std::vector<MeshTriangle> expected = makeFaces(c.after);
        ASSERT_EQ(triangles.size(), expected.size());
        for (std::size_t i = 0; i < triangles.size(); ++i)
            EXPECT_EQ(triangles[i].bytes, expected[i].bytes) << "face " << i;
    }
}

} // namespace
