/*
 * Checks the set of selected faces, the filters that pick faces from triangle bytes, and the
 * status texts built from a ModelStore. Each test builds its input in memory and writes no files,
 * so the script and skin paths are only text.
 */
#include "face_filter.h"
#include "highlight_set.h"
#include "status_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(HighlightSet, RemovesSelectsAllAndInvertsWithinTheFaces)
{
    HighlightSet set;
    set.add(7);
    set.add(2);
    // Faces come back in ascending order, whatever the order of adding.
    EXPECT_EQ(set.faces(), (std::vector<std::int32_t>{2, 7}));
    set.remove(7);
    set.remove(3); // not selected: nothing
    set.remove(-1);
    EXPECT_EQ(set.faces(), std::vector<std::int32_t>{2});
    EXPECT_EQ(set.size(), 1u);

    // Inverts within faces 0 to 3: 2 drops out, and 0, 1 and 3 come in.
    set.invert(4);
    EXPECT_EQ(set.faces(), (std::vector<std::int32_t>{0, 1, 3}));
    set.addAll(5);
    EXPECT_EQ(set.size(), 5u);
    set.invert(5);
    EXPECT_TRUE(set.empty());
    EXPECT_TRUE(set.faces().empty());
}

// Byte 6 holds the style with the flags ORed in, and byte 14 the material. A style filter has to
// look past the flags: 3 | kFlagUnlit still counts as style 3.
MeshTriangle triangleOf(std::uint8_t polyType, std::uint8_t material)
{
    MeshTriangle triangle;
    triangle.bytes[6] = polyType;
    triangle.bytes[14] = material;
    return triangle;
}

TEST(FaceFilter, SelectsByMaterialStyleFlagAndSharedMaterial)
{
    const std::vector<MeshTriangle> triangles = {triangleOf(0, 1), triangleOf(2 | kFlagFlat, 200),
                                                 triangleOf(3 | kFlagUnlit, 1), triangleOf(3, 255)};
    struct Case {
        FaceFilter filter;
        // May differ from the number of triangles: 2 hides the match at face 2, and 10 exceeds the
        // four there are.
        std::size_t faceCount;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{FaceFilter::Kind::Material, 1}, 4, {0, 2}},
        {{FaceFilter::Kind::Material, 255}, 4, {3}},
        {{FaceFilter::Kind::Material, 1}, 2, {0}}, // only the faces held
        {{FaceFilter::Kind::Style, 3}, 4, {2, 3}},
        {{FaceFilter::Kind::Flag, kFlagUnlit}, 4, {2}},
        {{FaceFilter::Kind::Flag, kFlagFlat}, 10, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(facesMatching(c.filter, triangles, c.faceCount), c.expected)
            << static_cast<int>(c.filter.kind) << " " << c.filter.value;
    // Faces 2 and 3 use materials 1 and 255. Face 0 shares material 1 and joins them; face 1, with
    // 200, does not.
    EXPECT_EQ(facesSharingMaterials({2, 3}, triangles, 4), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(facesSharingMaterials({}, triangles, 4).empty());
    // Indices outside the four faces contribute no material.
    EXPECT_TRUE(facesSharingMaterials({9, -1}, triangles, 4).empty());
}

TEST(StatusTexts, TellTheScriptAndTheSkinsFoundAndMissing)
{
    ModelStore store;
    EXPECT_EQ(statusTexts(store, 0, nullptr)[kStatusFaces], "No model open");

    store.modelOpen = true;
    store.package.scriptPath = "/mods/Robots/Classes/Robot.uc";
    // An empty last field makes a skin count as missing. Its text shows the bare file name, with
    // the backslash folder cut off, and no brackets when no file was named, as for Chrome.
    store.package.skins = {{0, "Skin0", "skin0.pcx", "/mods/Robots/Models/skin0.pcx"},
                           {1, "Skin1", "Models\\skin1.pcx", ""},
                           {3, "Chrome", "", ""}};
    const StatusTexts texts = statusTexts(store, 4, nullptr);
    EXPECT_EQ(texts[kStatusSelected], "4 selected");
    EXPECT_EQ(texts[kStatusScript], "script: Robot.uc");
    EXPECT_EQ(texts[kStatusSkins], "skins: 1 found, 2 missing: Skin1 (skin1.pcx), Chrome");

    store.package.skins.clear();
    EXPECT_EQ(statusTexts(store, 0, nullptr)[kStatusSkins], "no skins named");
    // With neither script nor skins the skin text is empty; "no skins named" needs a script path.
    store.package = PackageInfo{};
    EXPECT_EQ(statusTexts(store, 0, nullptr)[kStatusScript], "no package script found");
    EXPECT_EQ(statusTexts(store, 0, nullptr)[kStatusSkins], "");
}

} // namespace
