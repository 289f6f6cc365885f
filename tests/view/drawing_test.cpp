#include "view_fixture.h"

#include "gl_headers.h"
#include "view_ids.h"

#include <wx/glcanvas.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

using DrawingTest = ViewFixture;

const Rgb kBlack{0, 0, 0};
const Rgb kCubeEdge = rgbOf(0.6f, 0.6f, 0.2f);
const Rgb kMidPlane = rgbOf(0.3f, 0.3f, 0.15f);
const Rgb kWire = rgbOf(0.4f, 0.4f, 1.0f);
const Rgb kWireRed = rgbOf(1.0f, 0.4f, 0.4f);
const Rgb kWhite{255, 255, 255};

// One face turned to the camera, covering the centre of the view.
const Triangle kFrontFace{Vec3f{-40, -40, 20}, Vec3f{40, -40, 20}, Vec3f{0, 40, 20}};

// A line of pixels along x, merged over `thickness` rows from y so a line that
// lands on a neighbouring row still counts: the whitest pixel of each column.
std::vector<Rgb> rowPixels(int x, int y, int length, int thickness)
{
    const std::vector<Rgb> block = readBlock(x, y, length, thickness);
    std::vector<Rgb> line(static_cast<std::size_t>(length), Rgb{0, 0, 0});
    for (int r = 0; r < thickness; ++r)
        for (int c = 0; c < length; ++c)
            line[static_cast<std::size_t>(c)] = std::max(line[static_cast<std::size_t>(c)], block[static_cast<std::size_t>(r * length + c)]);
    return line;
}

std::vector<Rgb> columnPixels(int x, int y, int length, int thickness)
{
    const std::vector<Rgb> block = readBlock(x, y, thickness, length);
    std::vector<Rgb> line(static_cast<std::size_t>(length), Rgb{0, 0, 0});
    for (int r = 0; r < length; ++r)
        for (int c = 0; c < thickness; ++c)
            line[static_cast<std::size_t>(r)] = std::max(line[static_cast<std::size_t>(r)], block[static_cast<std::size_t>(r * thickness + c)]);
    return line;
}

struct Row {
    int white = 0;
    int black = 0;
    int other = 0;
    int longestRun = 0;
};

Row whiteRuns(const std::vector<Rgb>& line)
{
    Row row;
    int run = 0;
    for (const Rgb& colour : line) {
        if (colour == kWhite) {
            ++row.white;
            row.longestRun = std::max(row.longestRun, ++run);
            continue;
        }
        run = 0;
        if (colour == kBlack)
            ++row.black;
        else
            ++row.other;
    }
    return row;
}

bool allBlack(int width, int height)
{
    const std::vector<Rgb> pixels = readBlock(0, 0, width, height);
    return std::all_of(pixels.begin(), pixels.end(), [](const Rgb& colour) { return colour == kBlack; });
}

void solidOnly(ViewState& state)
{
    state.boundingBoxOn = 0;
    state.wireframeOn = 0;
}

TEST_F(DrawingTest, AllTogglesOffLeavesOnlyTheBlackBackground)
{
    showModel({{kFrontFace}});
    viewState.boundingBoxOn = viewState.solidOn = viewState.wireframeOn = 0;
    view->DrawScene(false);
    EXPECT_TRUE(allBlack(kWidth, kHeight));
}

TEST_F(DrawingTest, ReferenceCubeMidPlanesAndAxesInTheirColours)
{
#ifdef _WIN32
    GTEST_SKIP() << kWinePartialDrawable;
#endif
    viewState.rotX = 30;
    viewState.rotZ = 30;
    view->DrawScene(false);
    EXPECT_TRUE(colourAt(Vec3f{64, -128, -128}, kCubeEdge));
    EXPECT_TRUE(colourAt(Vec3f{-128, -64, 0}, kMidPlane));
    EXPECT_TRUE(colourAt(Vec3f{0, 0, 64}, Rgb{255, 0, 0}));
    EXPECT_TRUE(colourAt(Vec3f{0, 64, 0}, Rgb{0, 255, 0}));
    EXPECT_TRUE(colourAt(Vec3f{64, 0, 0}, Rgb{0, 0, 255}));

    // Framed on a small model, the cube and axes shrink to its size.
    viewState.sceneSize = 20;
    viewState.cameraZ = -40;
    view->DrawScene(false);
    EXPECT_TRUE(colourAt(Vec3f{8, -16, -16}, kCubeEdge));
    EXPECT_TRUE(colourAt(Vec3f{0, 0, 8}, Rgb{255, 0, 0}));
}

TEST_F(DrawingTest, WithoutAnOpenModelOnlyTheCubeIsDrawn)
{
    showModel({{kFrontFace}});
    const Vec3f inside{10, -20, 20}; // inside the face, off the axes
    const auto at = project(inside);
    ASSERT_NE(pixelAt(static_cast<int>(at[0]), static_cast<int>(at[1])), kBlack);

    store.modelOpen = false; // the frame buffer still holds the face
    view->DrawScene(false);
    EXPECT_EQ(pixelAt(static_cast<int>(at[0]), static_cast<int>(at[1])), kBlack);
    EXPECT_TRUE(colourAt(Vec3f{64, -128, -128}, kCubeEdge));
}

TEST_F(DrawingTest, SolidFaceIsBlueAndRedOnceHighlighted)
{
    solidOnly(viewState);
    showModel({{kFrontFace}});
    const Rgb plain = pixelAt(kWidth / 2, kHeight / 2);
    EXPECT_GT(plain[2], 2 * plain[0]);
    EXPECT_EQ(plain[0], plain[1]);

    selectInList({0});
    view->DrawScene(false);
    const Rgb red = pixelAt(kWidth / 2, kHeight / 2);
    EXPECT_GT(red[0], 2 * red[2]);
    EXPECT_EQ(red[1], red[2]);
    EXPECT_EQ(red[0], plain[2]);
}

TEST_F(DrawingTest, WireframeColoursPlainAndHighlighted)
{
    viewState.boundingBoxOn = 0;
    viewState.solidOn = 0;
    showModel({{kFrontFace}});
    EXPECT_TRUE(colourAt(Vec3f{0, -40, 20}, kWire));
    EXPECT_EQ(pixelAt(kWidth / 2, kHeight / 2), kBlack);
    selectInList({0});
    view->DrawScene(false);
    EXPECT_TRUE(colourAt(Vec3f{0, -40, 20}, kWireRed));
}

// Three faces in a row; each keeps its own colour whatever its neighbours are,
// in both passes.
TEST_F(DrawingTest, EachFaceOfARowHasItsOwnColour)
{
    viewState.boundingBoxOn = 0;
    const std::vector<Triangle> row = {
        Triangle{Vec3f{-75, -20, 20}, Vec3f{-35, -20, 20}, Vec3f{-55, 20, 20}},
        Triangle{Vec3f{-20, -20, 20}, Vec3f{20, -20, 20}, Vec3f{0, 20, 20}},
        Triangle{Vec3f{35, -20, 20}, Vec3f{75, -20, 20}, Vec3f{55, 20, 20}},
    };
    const std::vector<std::set<int>> selections = {{1}, {0, 2}, {2}, {}};
    for (const std::set<int>& selected : selections) {
        for (int pass = 0; pass < 2; ++pass) {
            viewState.solidOn = pass == 0;
            viewState.wireframeOn = pass == 1;
            showModel({row});
            selectInList(selected);
            view->DrawScene(false);
            for (int face = 0; face < 3; ++face) {
                const bool red = selected.count(face) != 0;
                const float x = -55.0f + 55.0f * static_cast<float>(face);
                SCOPED_TRACE(testing::Message() << "face " << face << (pass == 0 ? " solid" : " wireframe"));
                if (pass == 1) {
                    EXPECT_TRUE(colourAt(Vec3f{x, -20, 20}, red ? kWireRed : kWire));
                    continue;
                }
                const auto at = project(Vec3f{x, -5, 20});
                const Rgb colour = pixelAt(static_cast<int>(at[0]), static_cast<int>(at[1]));
                if (red)
                    EXPECT_GT(colour[0], 2 * colour[2]);
                else
                    EXPECT_GT(colour[2], 2 * colour[0]);
            }
        }
    }
}

// Face 1 lies on face 0's right edge and comes later in face order; face 0's
// red outline stays on top of it.
TEST_F(DrawingTest, SelectedFaceStaysRedUnderTheWireframeOfLaterFaces)
{
    viewState.boundingBoxOn = 0;
    const Triangle left{Vec3f{-40, -30, 20}, Vec3f{0, -30, 20}, Vec3f{0, 30, 20}};
    const Triangle right{Vec3f{0, -30, 20}, Vec3f{40, -30, 20}, Vec3f{0, 30, 20}};
    showModel({{left, right}});
    selectInList({0});
    for (const int solid : {0, 1}) {
        viewState.solidOn = solid;
        view->DrawScene(false);
        SCOPED_TRACE(solid ? "solid on" : "solid off");
        EXPECT_TRUE(colourAt(Vec3f{0, 0, 20}, kWireRed));
        EXPECT_TRUE(colourAt(Vec3f{-20, -30, 20}, kWireRed));
        EXPECT_TRUE(colourAt(Vec3f{20, -30, 20}, kWire));
    }
}

TEST_F(DrawingTest, WireframeBehindASolidFaceShowsThrough)
{
    viewState.boundingBoxOn = 0;
    const Triangle hidden{Vec3f{-20, -20, -40}, Vec3f{20, -20, -40}, Vec3f{0, 20, -40}};
    showModel({{kFrontFace, hidden}});
    EXPECT_TRUE(colourAt(Vec3f{0, -20, -40}, kWire));
}

TEST_F(DrawingTest, RubberBandIsWhiteAndDashed)
{
#ifdef _WIN32
    GTEST_SKIP() << kWinePartialDrawable;
#endif
    viewState.boundingBoxOn = viewState.solidOn = viewState.wireframeOn = 0;
    viewState.antialiasOn = 1;
    view->InitGlState();
    mouse(wxEVT_LEFT_DOWN, 100, 100, true, false, /*ctrl*/ true);
    mouse(wxEVT_MOTION, 300, 200, true, false, true);

    ASSERT_EQ(viewState.bandActive, 1);
    // The top edge, client row 100: dashes of three pixels with gaps between.
    const Row top = whiteRuns(rowPixels(110, kHeight - 100 - 1, 180, 3));
    EXPECT_GT(top.white, 60);
    EXPECT_GT(top.black, 60);
    EXPECT_EQ(top.other, 0);
    EXPECT_LE(top.longestRun, 3);
    // Both upright edges are there too.
    EXPECT_GT(whiteRuns(columnPixels(100 - 1, 110, 80, 3)).white, 30);
    EXPECT_GT(whiteRuns(columnPixels(300 - 1, 110, 80, 3)).white, 30);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH)) << "smoothing back on after the band";
    mouse(wxEVT_LEFT_UP, 300, 200, false, false, true);
}

TEST_F(DrawingTest, ResizeKeepsTheProjectionAndZeroHeightRecovers)
{
#ifdef _WIN32
    GTEST_SKIP() << kWinePartialDrawable;
#endif
    const wxSize tall(200, 300);
    view->SetClientSize(tall);
    waitForCanvasSize(tall);
    ASSERT_EQ(view->Canvas()->GetClientSize(), tall);
    view->DrawScene(false);
    EXPECT_TRUE(colourAt(Vec3f{64, -128, -128}, kCubeEdge, tall));

    view->SetClientSize(kWidth, 0);
    pumpUntil([&] { return view->Canvas()->GetClientSize().y == 0; });
    view->DrawScene(false);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    view->SetClientSize(kWidth, kHeight);
    waitForCanvasSize(wxSize(kWidth, kHeight));
    ASSERT_EQ(view->Canvas()->GetClientSize(), wxSize(kWidth, kHeight));
    view->DrawScene(false);
    EXPECT_TRUE(colourAt(Vec3f{64, -128, -128}, kCubeEdge));
}

struct Toggle {
    void (CModelViewDialog::*command)();
    std::int32_t ViewState::*field;
    int id;
};

TEST_F(DrawingTest, DisplayTogglesFlipTheirFieldAndCheckMark)
{
    const Toggle toggles[] = {
        {&CModelViewDialog::OnDisplayWireframe, &ViewState::wireframeOn, ID_DISPLAY_WIREFRAME},
        {&CModelViewDialog::OnDisplaySolid, &ViewState::solidOn, ID_DISPLAY_SOLID},
        {&CModelViewDialog::OnDisplayBoundingBox, &ViewState::boundingBoxOn, ID_DISPLAY_BBOX},
        {&CModelViewDialog::OnDisplayAntialias, &ViewState::antialiasOn, ID_DISPLAY_ANTIALIAS},
    };
    wxMenuBar* menu = view->GetMenuBar();
    for (const Toggle& toggle : toggles) {
        const std::int32_t before = viewState.*toggle.field;
        EXPECT_EQ(menu->IsChecked(toggle.id), before != 0) << toggle.id;
        (view->*toggle.command)();
        EXPECT_EQ(viewState.*toggle.field, 1 - before) << toggle.id;
        EXPECT_EQ(menu->IsChecked(toggle.id), before == 0) << toggle.id;
    }
}

TEST_F(DrawingTest, AntialiasedLinesTakeEffectAtOnce)
{
    view->DrawScene(false);
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    view->OnDisplayAntialias();
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    view->OnDisplayAntialias();
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
}

// The wireframe of one slanted face: plain lines have only the wire's colour
// and black; smoothed ones blend their edge pixels into shades between.
TEST_F(DrawingTest, AntialiasedLinesAreBlendedIntoSoftEdges)
{
    viewState.boundingBoxOn = viewState.solidOn = 0;
    showModel({{Triangle{Vec3f{-60, -45, 20}, Vec3f{70, -20, 20}, Vec3f{-10, 55, 20}}}});
    for (const bool smooth : {false, true}) {
        viewState.antialiasOn = smooth ? 1 : 0;
        view->InitGlState();
        view->DrawScene(false);
        const std::vector<Rgb> pixels = readBlock(0, 0, kWidth, kHeight);
        const auto between = std::count_if(pixels.begin(), pixels.end(), [](const Rgb& p) {
            return p != kBlack && p != kWire && p[2] > 0 && p[2] < kWire[2];
        });
        if (smooth)
            EXPECT_GT(between, 100) << "soft edges";
        else
            EXPECT_EQ(between, 0) << "hard edges";
    }
}

// With Wireframe off a selected face that others cover still shows its red
// outline; one that nothing covers its red fill.
TEST_F(DrawingTest, SelectedFacesShowWithTheWireframeOffBehindOthersToo)
{
    solidOnly(viewState);
    const Triangle behind{Vec3f{-20, -20, -20}, Vec3f{20, -20, -20}, Vec3f{0, 20, -20}};
    showModel({{kFrontFace, behind}});
    const Vec3f edge{0, -20, -20}; // on the hidden face's lower edge, inside the front face
    ASSERT_FALSE(colourAt(edge, kWireRed));
    selectInList({1});
    view->DrawScene(false);
    EXPECT_TRUE(colourAt(edge, kWireRed));
}

// The light comes from the eye: a face lying flat through the origin, turned
// toward the eye, is lit as brightly as one far from it; and a face seen
// edge-on to the old light from the origin is not dark.
TEST_F(DrawingTest, AFlatFaceThroughTheOriginIsLitFromTheEye)
{
    solidOnly(viewState);
    const Triangle throughOrigin{Vec3f{-40, -40, 0}, Vec3f{40, -40, 0}, Vec3f{0, 40, 0}};
    showModel({{throughOrigin}});
    const Rgb atOrigin = pixelAt(kWidth / 2, kHeight / 2);
    EXPECT_GT(atOrigin[2], 150) << "lit, not almost black";
    showModel({{kFrontFace}});
    const Rgb awayFromOrigin = pixelAt(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(atOrigin[2], awayFromOrigin[2], 2);
    // Turned away from the eye, it is lit from its other side the same.
    viewState.rotX = 180;
    showModel({{throughOrigin}});
    EXPECT_NEAR(pixelAt(kWidth / 2, kHeight / 2)[2], awayFromOrigin[2], 2);
}

} // namespace
