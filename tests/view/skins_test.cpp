#include "view_fixture.h"

#include "material_colours.h"
#include "package_choice.h"
#include "skin_fixtures.h"
#include "skin_image.h"

#include "../shared/closed_model.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include <filesystem>
#include <fstream>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

const Rgb kGreen{30, 200, 90};
const Rgb kBlue{40, 60, 220};
const Rgb kMagenta{255, 0, 255};
const Rgb kBlack{0, 0, 0};

// 8 x 8 in quadrants: top left index 1, top right 2, bottom left 3, bottom
// right 0; index 3 has index 0's colour.
Bytes quadrantSkin()
{
    Bytes indices(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            indices[static_cast<std::size_t>(y * 8 + x)] =
                static_cast<std::uint8_t>(y < 4 ? (x < 4 ? 1 : 2) : (x < 4 ? 3 : 0));
    return pcxFile(8, 8, indices, {kMagenta, kGreen, kBlue, kMagenta});
}

Bytes plainSkin(const Rgb& colour)
{
    return pcxFile(2, 2, Bytes(4, 1), {kBlack, colour});
}

// Facing the camera, as the game winds a face: its corners run clockwise in
// the view's mirrored x, counter-clockwise in the file's own X.
const Triangle kFrontFace{Vec3f{-40, -40, 20}, Vec3f{0, 40, 20}, Vec3f{40, -40, 20}};
const Triangle kBackFace{Vec3f{-60, -60, 0}, Vec3f{0, 60, 0}, Vec3f{60, -60, 0}};
const Vec3f kInside{0, -13, 20}; // inside the front face

constexpr std::uint8_t kNormal = 0, kTwoSided = 1, kTranslucent = 2, kMasked = 3, kModulated = 4, kWeapon = 8;
constexpr std::uint8_t kUnlit = 0x10;

class SkinsTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        viewState.boundingBoxOn = 0;
        viewState.wireframeOn = 0;
        static std::mt19937 rng(std::random_device{}());
        folder_ = fs::temp_directory_path() / ("polyvane-skins-test-" + std::to_string(rng()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        ViewFixture::TearDown();
    }

    std::string writeFile(const std::string& name, const Bytes& bytes)
    {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    void setSkin(int material, const std::string& path)
    {
        store.package.skins.push_back(MaterialSkin{material, "Skin" + std::to_string(material), "x.pcx", path});
    }

    // polyType, material and the corners' (u, v) of face t.
    void setFace(std::size_t t, std::uint8_t polyType, std::uint8_t material,
                 std::array<std::uint8_t, 6> uv = {8, 100, 100, 100, 54, 8})
    {
        store.triangles[t].setPolyType(polyType);
        store.triangles[t].setMaterialIndex(material);
        std::copy(uv.begin(), uv.end(), store.triangles[t].bytes.begin() + 8);
    }

    // Opens the model as the main window does and draws it.
    void redraw()
    {
        showNewModelKeepingCamera();
        buildFrameVertices(store, frameVertices);
        view->DrawScene(false);
    }

    bool nearColour(const Vec3f& point, const Rgb& want, int tolerance = 1)
    {
        const auto at = project(point);
        const Rgb got = pixelAt(static_cast<int>(at[0]), static_cast<int>(at[1]));
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(got[c] - want[c]) > tolerance) {
                ADD_FAILURE() << "pixel " << got[0] << "," << got[1] << "," << got[2] << " wanted " << want[0] << ","
                              << want[1] << "," << want[2];
                return false;
            }
        return true;
    }

    fs::path folder_;
};

Rgb rgbOfMaterial(int material)
{
    const MaterialColour colour = materialColour(material);
    return rgbOf(colour[0], colour[1], colour[2]);
}

std::optional<SkinImage> loadSkin(const std::string& path, int maxSide)
{
    const std::optional<SkinFile> file = readSkinFile(path);
    return file ? decodeSkinImage(*file, maxSide) : std::nullopt;
}

// A whole, valid PNG of 16384 x 16384 white pixels (1-bit grey) in 55 KB.
Bytes hugePng()
{
    constexpr std::uint32_t kSide = 16384;
    wxMemoryOutputStream compressed;
    {
        wxZlibOutputStream zlib(compressed, 9, wxZLIB_ZLIB);
        std::vector<unsigned char> row(1 + kSide / 8, 0xFF);
        row[0] = 0; // no filter
        for (std::uint32_t y = 0; y < kSide; ++y)
            zlib.Write(row.data(), row.size());
    }
    Bytes data(compressed.GetLength());
    compressed.CopyTo(data.data(), data.size());
    Bytes file = pngStart(kSide, kSide, 1, 0);
    for (const Bytes& chunk : {pngChunk("IDAT", data), pngChunk("IEND", {})})
        file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

TEST_F(SkinsTest, FacesShowTheirSkinsColoursAndMaskedIndexZeroIsSeeThrough)
{
    struct Case {
        const char* name;
        std::uint8_t style;
        std::uint8_t uOffset, vOffset; // which quadrant the face maps
        Rgb want;
    };
    const Case cases[] = {
        {"top left", kNormal, 0, 0, kGreen},
        {"top right", kNormal, 128, 0, kBlue},
        {"index 3 with index 0's colour", kMasked, 0, 128, kMagenta},
        {"index 0 unmasked", kNormal, 128, 128, kMagenta},
        {"index 0 masked shows the background", kMasked, 128, 128, kBlack},
    };
    viewState.texturedOn = 1;
    fillModel(store, {{kFrontFace}});
    setSkin(0, writeFile("quadrants.pcx", quadrantSkin()));
    for (const Case& c : cases) {
        setFace(0, c.style | kUnlit, 0,
                {std::uint8_t(8 + c.uOffset), std::uint8_t(100 + c.vOffset), std::uint8_t(100 + c.uOffset),
                 std::uint8_t(100 + c.vOffset), std::uint8_t(54 + c.uOffset), std::uint8_t(8 + c.vOffset)});
        redraw();
        EXPECT_TRUE(nearColour(kInside, c.want)) << c.name;
    }
}

// A masked face magnified across the edge between blue (index 2) and its
// see-through quadrant (index 0, magenta): filtering blends blue into black
// there, never into index 0's colour.
TEST_F(SkinsTest, AMaskedHoleHasNoFringeOfIndexZerosColour)
{
    viewState.texturedOn = 1;
    fillModel(store, {{kFrontFace}});
    setSkin(0, writeFile("quadrants.pcx", quadrantSkin()));
    setFace(0, kMasked | kUnlit, 0, {140, 200, 196, 60, 250, 200});
    redraw();
    const std::vector<Rgb> pixels = readBlock(0, 0, kWidth, kHeight);
    const auto blue = std::count(pixels.begin(), pixels.end(), kBlue);
    const auto tinted = std::count_if(pixels.begin(), pixels.end(), [](const Rgb& p) { return p[0] > 80; });
    EXPECT_GT(blue, 200);
    EXPECT_EQ(tinted, 0) << "pixels with index 0's red in them";
    // A face of the same skin that is not masked still shows index 0 as its colour.
    setFace(0, kNormal | kUnlit, 0, {140, 200, 196, 60, 250, 200});
    redraw();
    const std::vector<Rgb> plain = readBlock(0, 0, kWidth, kHeight);
    EXPECT_GT(std::count(plain.begin(), plain.end(), kMagenta), 200);
}

TEST_F(SkinsTest, TranslucentAddsAndModulatedMultiplies)
{
    const Rgb behind{100, 50, 20};
    const Rgb front{60, 70, 200};
    struct Case {
        const char* name;
        std::uint8_t style;
        Rgb want;
    };
    const Case cases[] = {
        {"translucent", kTranslucent, Rgb{160, 120, 220}},
        {"modulated", kModulated, Rgb{100 * 60 / 255, 50 * 70 / 255, 20 * 200 / 255}},
        {"normal hides what is behind", kNormal, front},
    };
    viewState.texturedOn = 1;
    // The blended face comes first in the model: drawing order is the view's, not the file's.
    fillModel(store, {{kFrontFace, kBackFace}});
    setSkin(1, writeFile("front.pcx", plainSkin(front)));
    setSkin(2, writeFile("behind.pcx", plainSkin(behind)));
    setFace(1, kNormal | kUnlit, 2);
    for (const Case& c : cases) {
        setFace(0, c.style | kUnlit, 1);
        redraw();
        EXPECT_TRUE(nearColour(kInside, c.want, 2)) << c.name;
    }
}

TEST_F(SkinsTest, OnlyTwoSidedFacesShowFromBehind)
{
    viewState.texturedOn = 1;
    viewState.rotX = 180;
    fillModel(store, {{kFrontFace}});
    setSkin(0, writeFile("green.pcx", plainSkin(kGreen)));
    setFace(0, kNormal | kUnlit, 0);
    redraw();
    EXPECT_TRUE(nearColour(kInside, kBlack)) << "one-sided";
    setFace(0, kTwoSided | kUnlit, 0);
    redraw();
    EXPECT_TRUE(nearColour(kInside, kGreen)) << "two-sided";
}

// A closed model of one-sided faces, each its own material: from either
// side, what shows is the outside of the faces nearest the camera, and the
// faces behind, seen from inside, are culled.
TEST_F(SkinsTest, AClosedModelShowsItsOutside)
{
    viewState.texturedOn = 1;
    FrameShapes shapes;
    for (const auto& face : closed_model::kFaces)
        shapes.push_back(Triangle{closed_model::kVertices[face[0]], closed_model::kVertices[face[1]],
                                  closed_model::kVertices[face[2]]});
    fillModel(store, {shapes});
    for (std::size_t t = 0; t < shapes.size(); ++t)
        setFace(t, kNormal | kUnlit, static_cast<std::uint8_t>(t));
    const auto centre = [&](std::size_t t) {
        const Triangle& c = shapes[t];
        return Vec3f{(c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3, (c[0].z + c[1].z + c[2].z) / 3};
    };

    redraw(); // from +z: the three sides meeting at the apex
    for (std::size_t side = 0; side < 3; ++side)
        EXPECT_TRUE(nearColour(centre(side), rgbOfMaterial(static_cast<int>(side)))) << "side " << side;
    viewState.rotX = 180; // from -z: the base
    redraw();
    EXPECT_TRUE(nearColour(centre(3), rgbOfMaterial(3))) << "base";
}

// Mirrored in X, the faces wind the other way on the screen; the game swaps
// two corners of each, so a one-sided face shows from the same side as before.
TEST_F(SkinsTest, AnUnmirroredMeshShowsTheSameSideOfItsFaces)
{
    viewState.texturedOn = 1;
    fillModel(store, {{kFrontFace}});
    setSkin(0, writeFile("green.pcx", plainSkin(kGreen)));
    setFace(0, kNormal | kUnlit, 0);
    std::vector<Rgb> plainSides;
    for (const float turn : {0.0f, 180.0f}) {
        viewState.rotX = turn;
        std::array<Rgb, 2> seen;
        for (const bool unmirror : {false, true}) {
            store.package.unmirror = unmirror;
            showNewModelKeepingCamera();
            buildShownFrame(store, frameVertices);
            view->DrawScene(false);
            const auto at = project(kInside);
            seen[unmirror] = pixelAt(static_cast<int>(at[0]), static_cast<int>(at[1]));
        }
        EXPECT_EQ(seen[0], seen[1]) << "turned " << turn;
        plainSides.push_back(seen[0]);
    }
    // One side shows the skin, the other nothing.
    EXPECT_NE(plainSides[0], plainSides[1]);
}

TEST_F(SkinsTest, AMissingSkinGivesTheMaterialsColourAndTheWeaponTriangleAnOutline)
{
#ifdef _WIN32
    GTEST_SKIP() << kWinePartialDrawable;
#endif
    viewState.texturedOn = 1;
    const Triangle weapon{Vec3f{-80, 30, 20}, Vec3f{-50, 30, 20}, Vec3f{-65, 60, 20}};
    fillModel(store, {{kFrontFace, weapon}});
    setSkin(5, (folder_ / "gone.pcx").string());
    setSkin(6, writeFile("damaged.pcx", Bytes{0x0A, 5, 1}));
    setFace(1, kWeapon, 5);
    for (int material : {5, 6, 7}) {
        setFace(0, kNormal | kUnlit, static_cast<std::uint8_t>(material));
        redraw();
        EXPECT_TRUE(nearColour(kInside, rgbOfMaterial(material))) << material;
    }
    EXPECT_TRUE(nearColour(Vec3f{-65, 40, 20}, kBlack)) << "the weapon triangle is not filled";
    EXPECT_TRUE(colourAt(Vec3f{-65, 30, 20}, Rgb{255, 217, 0})) << "its outline";
    // Not filled, yet a click inside it picks it.
    const auto inside = project(Vec3f{-65, 40, 20});
    click(static_cast<int>(inside[0]), kHeight - static_cast<int>(inside[1]));
    EXPECT_EQ(owner.selected, std::set<int>{1});
}

// Each refused before any decoder sees it, and drawn as a missing skin is.
TEST_F(SkinsTest, HostileSkinsAreDrawnAsMissing)
{
    viewState.texturedOn = 1;
    fillModel(store, {{kFrontFace}});
    setSkin(1, writeFile("short-lines.pcx", shortLinePcx()));
    setSkin(2, writeFile("huge.png", hugePng()));
    setSkin(3, writeFile("past-palette.bmp", bmpFile(2, 2, {1, 200, 1, 1}, {kBlack, kGreen})));
    for (int material : {1, 2, 3}) {
        setFace(0, kNormal | kUnlit, static_cast<std::uint8_t>(material));
        redraw();
        EXPECT_TRUE(nearColour(kInside, rgbOfMaterial(material))) << material;
    }
}

// The look-up found a regular file; what is read is what is there when Textured is drawn.
TEST_F(SkinsTest, ASkinSwappedForAFifoAfterTheLookUpIsDrawnAsMissingWithoutWaiting)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs in its file system";
#else
    viewState.texturedOn = 1;
    fillModel(store, {{kFrontFace}});
    setFace(0, kNormal | kUnlit, 4);
    const std::string path = writeFile("swapped.pcx", plainSkin(kGreen));
    ASSERT_TRUE(fs::is_regular_file(path));
    setSkin(4, path);
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    redraw();
    EXPECT_TRUE(nearColour(kInside, rgbOfMaterial(4)));
#endif
}

// Whatever their styles: a face that blends or masks in the game is here
// just its material's colour, seen from both sides.
TEST_F(SkinsTest, ColourByMaterialGivesEachMaterialItsColour)
{
    viewState.colourByMaterialOn = 1;
    viewState.rotX = 180;
    const Triangle left{Vec3f{-90, -30, 20}, Vec3f{-10, -30, 20}, Vec3f{-50, 30, 20}};
    const Triangle right{Vec3f{10, -30, 20}, Vec3f{90, -30, 20}, Vec3f{50, 30, 20}};
    const Triangle middle{Vec3f{-20, 40, 20}, Vec3f{20, 40, 20}, Vec3f{0, 80, 20}};
    fillModel(store, {{left, right, middle}});
    // A skin is there, but this picture does not use it.
    setSkin(1, writeFile("green.pcx", plainSkin(kGreen)));
    setFace(0, kModulated | kUnlit, 1);
    setFace(1, kNormal | kUnlit, 2);
    setFace(2, kTranslucent | kUnlit, 2);
    selectInList({2});
    redraw();
    EXPECT_NE(rgbOfMaterial(1), rgbOfMaterial(2));
    EXPECT_TRUE(nearColour(Vec3f{-50, -10, 20}, rgbOfMaterial(1)));
    EXPECT_TRUE(nearColour(Vec3f{50, -10, 20}, rgbOfMaterial(2)));
    EXPECT_TRUE(nearColour(Vec3f{0, 55, 20}, rgbOf(0.8f, 0.1f, 0.1f))) << "selected";
}

TEST_F(SkinsTest, SelectedFacesStayRedUnderTranslucentFaces)
{
    const Rgb front{60, 70, 200};
    viewState.texturedOn = 1;
    viewState.wireframeOn = 1;
    // A translucent face in front of the selected one, a plain face in front of that.
    const Triangle nearest{Vec3f{-10, -10, 40}, Vec3f{0, 10, 40}, Vec3f{10, -10, 40}};
    fillModel(store, {{kBackFace, kFrontFace, nearest}});
    setSkin(1, writeFile("front.pcx", plainSkin(front)));
    setFace(0, kNormal, 1);
    setFace(1, kTranslucent | kUnlit, 1);
    setFace(2, kNormal | kUnlit, 1);
    selectInList({0});
    redraw();
    EXPECT_TRUE(nearColour(Vec3f{-30, -30, 0}, rgbOf(0.8f, 0.1f, 0.1f))) << "behind the translucent face";
    // The selected face is still hidden where a solid face lies in front.
    EXPECT_TRUE(nearColour(Vec3f{0, -3, 40}, front));
}

TEST_F(SkinsTest, AnotherModelsSkinsReplaceTheOld)
{
    viewState.texturedOn = 1;
    fillModel(store, {{kFrontFace}});
    setFace(0, kNormal | kUnlit, 0);
    setSkin(0, writeFile("green.pcx", plainSkin(kGreen)));
    redraw();
    EXPECT_TRUE(nearColour(kInside, kGreen));
    store.package.skins.clear();
    setSkin(0, writeFile("blue.pcx", plainSkin(kBlue)));
    redraw();
    EXPECT_TRUE(nearColour(kInside, kBlue));
}

// Every kind of face once, each with a skin: the textured drawing's state
// (textures, blending, mask, culling, light) must not reach the plain picture.
TEST_F(SkinsTest, ThePlainPictureIsTheSameBeforeAndAfterATexturedOne)
{
    viewState.wireframeOn = 1;
    viewState.boundingBoxOn = 1;
    viewState.rotX = 20;
    FrameShapes shapes = triangleGrid(4, 2, 40.0f);
    fillModel(store, {shapes});
    const std::uint8_t styles[] = {kNormal,    kTwoSided, kTranslucent,     kMasked,
                                   kModulated, kWeapon,   kNormal | kUnlit, kMasked | kUnlit};
    setSkin(0, writeFile("quadrants.pcx", quadrantSkin()));
    for (std::size_t t = 0; t < 8; ++t)
        setFace(t, styles[t], 0, {0, 0, 255, 0, 128, 255});
    selectInList({1});
    redraw();
    const std::vector<unsigned char> before = backBuffer();
    viewState.texturedOn = 1;
    view->DrawScene(false);
    ASSERT_FALSE(backBuffer() == before) << "the textured picture differs";
    viewState.texturedOn = 0;
    view->DrawScene(false);
    EXPECT_TRUE(backBuffer() == before);
}

TEST_F(SkinsTest, TexturedAndColourByMaterialExcludeEachOther)
{
    view->OnDisplayTextured();
    EXPECT_EQ(viewState.texturedOn, 1);
    view->OnDisplayColourByMaterial();
    EXPECT_EQ(viewState.colourByMaterialOn, 1);
    EXPECT_EQ(viewState.texturedOn, 0);
    view->OnDisplayTextured();
    EXPECT_EQ(viewState.colourByMaterialOn, 0);
    view->OnDisplayTextured();
    EXPECT_EQ(viewState.texturedOn, 0);
    EXPECT_EQ(viewState.colourByMaterialOn, 0);
}

TEST_F(SkinsTest, SkinImagesAreStretchedToPowersOfTwoAndMaskedFromTheirPalette)
{
    // 3 x 2 PCX: index 0 and index 2 share a colour; only index 0 is see-through.
    const std::string pcx = writeFile("odd.pcx", pcxFile(3, 2, {0, 1, 2, 2, 1, 0}, {kMagenta, kGreen, kMagenta}));
    const std::optional<SkinImage> skin = loadSkin(pcx, 1024);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->width, 4);
    EXPECT_EQ(skin->height, 2);
    // Nearest pixel: columns 0, 0, 1, 2 of each row.
    const Bytes indices{0, 0, 1, 2, 2, 2, 1, 0};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(skin->rgba[4 * i + 3], indices[i] == 0 ? 0 : 255) << i;
        EXPECT_EQ(skin->rgba[4 * i + 1], indices[i] == 1 ? kGreen[1] : 0) << i;
    }

    // A true-colour PNG has no index 0: nothing is see-through.
    wxImage png(2, 2);
    png.SetRGB(wxRect(0, 0, 2, 2), 255, 0, 255);
    const std::string pngPath = (folder_ / "true.png").string();
    ASSERT_TRUE(png.SaveFile(wxString::FromUTF8(pngPath), wxBITMAP_TYPE_PNG));
    const std::optional<SkinImage> truecolour = loadSkin(pngPath, 1024);
    ASSERT_TRUE(truecolour);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(truecolour->rgba[4 * i + 3], 255) << i;

    EXPECT_FALSE(loadSkin((folder_ / "none.pcx").string(), 1024));
}

} // namespace
