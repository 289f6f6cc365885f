/*
 * Tests how the view frames a model and resets its camera. The framing tests draw into the back
 * buffer, measure the rectangle of lit pixels and project the centre of the model's box to see
 * that it lands mid-view. The remaining tests send keys or commands and compare the camera fields
 * of the view state. The shared model lies away from the origin, so framing it has to move the
 * camera.
 */
#include "view_fixture.h"

#include <wx/glcanvas.h>

#include <algorithm>
#include <initializer_list>

namespace {

using CameraTest = ViewFixture;

// The smallest rectangle holding every pixel that is not black.
struct Extent {
    // Larger than any pixel coordinate here, so the first lit pixel replaces it through min, as it
    // replaces the -1 values through max.
    static constexpr int kNone = 1 << 20;
    int left = kNone, right = -1, bottom = kNone, top = -1;
    // Both edges are lit pixels and count: left 10 and right 12 make a width of 3.
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};

// Expects three bytes per pixel and rows without padding, the bottom row first. In a picture 100
// wide, pixel (2, 1) starts at byte 3 * (100 + 2) = 306.
Extent litExtent(const std::vector<unsigned char>& raw, int width, int height)
{
    Extent extent;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &raw[static_cast<std::size_t>(3 * (y * width + x))];
            if (p[0] == 0 && p[1] == 0 && p[2] == 0)
                continue;
            extent.left = std::min(extent.left, x);
            extent.right = std::max(extent.right, x);
            extent.bottom = std::min(extent.bottom, y);
            extent.top = std::max(extent.top, y);
        }
    }
    return extent;
}

// A small model far off the origin: two frames, the second moved along x, so
// the framed box holds both.
const std::vector<FrameShapes> kSmallOffCentre{
    {{Vec3f{60, 40, 10}, Vec3f{66, 40, 10}, Vec3f{63, 46, 14}}},
    {{Vec3f{64, 40, 10}, Vec3f{70, 40, 10}, Vec3f{67, 46, 14}}},
};

// The pixels of frames, each framed as shown, and where they reach together.
class FramingTest : public ViewFixture {
protected:
    Extent framesExtent(std::initializer_list<int> frames);
};

// Leaves the camera alone between frames, so the extents can be merged into one. The store stays
// on the last frame drawn.
Extent FramingTest::framesExtent(std::initializer_list<int> frames)
{
    Extent all;
    for (int frame : frames) {
        store.currentFrame = frame;
        // The vertices belong to one frame and must be rebuilt after currentFrame changes, before
        // drawing.
        buildFrameVertices(store, frameVertices);
        view->DrawScene(false);
        const Extent after = litExtent(backBuffer(), kWidth, kHeight);
        // Strict bounds keep a dark margin of at least one pixel on each side; a model reaching
        // the border might be cut off by it.
        EXPECT_GT(after.left, 0) << frame;
        EXPECT_LT(after.right, kWidth - 1) << frame;
        EXPECT_GT(after.bottom, 0) << frame;
        EXPECT_LT(after.top, kHeight - 1) << frame;
        all.left = std::min(all.left, after.left);
        all.right = std::max(all.right, after.right);
        all.bottom = std::min(all.bottom, after.bottom);
        all.top = std::max(all.top, after.top);
    }
    return all;
}

TEST_F(FramingTest, FrameModelFillsTheViewWithWhatIsShownWithoutTurningIt)
{
    // Box and wireframe lines would count as lit pixels and distort the measured extent.
    viewState.boundingBoxOn = 0;
    viewState.wireframeOn = 0;
    showModel(kSmallOffCentre);
    store.package.sequences = {{"Both", 0, 2}};
    showNewModelKeepingCamera();
    viewState.rotX = 30;
    viewState.rotZ = -40;
    view->DrawScene(false);
    const Extent before = litExtent(backBuffer(), kWidth, kHeight);
    // Shows that the model starts out small, so the size measured later comes from framing.
    ASSERT_LT(before.width(), kWidth / 8);

    // Every frame: the frame on show fills the picture, its middle in the middle.
    view->OnDisplayFrameModel();
    EXPECT_EQ(viewState.rotX, 30.0f);
    EXPECT_EQ(viewState.rotZ, -40.0f);
    const Extent one = framesExtent({0});
    // One direction is enough, since the model's shape and the view's proportions decide which
    // side limits the fit.
    EXPECT_TRUE(one.width() > kWidth / 3 || one.height() > kHeight / 3);
    // The middle of frame 0's box: x (60 + 66) / 2 = 63, y (40 + 46) / 2 = 43, z (10 + 14) / 2 =
    // 12.
    const auto centre = project(Vec3f{63, 43, 12});
    EXPECT_NEAR(centre[0], kWidth / 2.0, 1.0);
    EXPECT_NEAR(centre[1], kHeight / 2.0, 1.0);

    // A sequence: both of its frames stay in the picture, and together fill it.
    view->OnAnimSequence(0);
    view->OnDisplayFrameModel();
    const Extent both = framesExtent({0, 1});
    EXPECT_TRUE(both.width() > kWidth / 2 || both.height() > kHeight / 2);
    // Over both frames x runs from 60 to 70, so the middle moves to 65 while y and z stay.
    const auto middle = project(Vec3f{65, 43, 12});
    EXPECT_NEAR(middle[0], kWidth / 2.0, 1.0);
    EXPECT_NEAR(middle[1], kHeight / 2.0, 1.0);
}

// Unlike showNewModelKeepingCamera in the test above, ShowNewModel both turns and frames the
// model. The angles are only required to differ from zero.
TEST_F(FramingTest, ANewModelOpensFramedInAThreeQuarterView)
{
    showModel(kSmallOffCentre);
    view->ShowNewModel();
    view->DrawScene(false);
    EXPECT_NE(viewState.rotX, 0.0f);
    EXPECT_NE(viewState.rotZ, 0.0f);
    const Extent shown = litExtent(backBuffer(), kWidth, kHeight);
    EXPECT_TRUE(shown.width() > kWidth / 3 || shown.height() > kHeight / 3);
    const auto centre = project(Vec3f{63, 43, 12});
    EXPECT_NEAR(centre[0], kWidth / 2.0, 1.0);
    EXPECT_NEAR(centre[1], kHeight / 2.0, 1.0);
}

TEST_F(CameraTest, TheFKeyFramesTheModel)
{
    showModel(kSmallOffCentre);
    key(wxEVT_KEY_DOWN, 'F');
    EXPECT_NE(viewState.cameraX, 0.0f);
    const float framedZ = viewState.cameraZ;
    // A distance unlike the framed one, so it shows whether a key press framed the model: Ctrl+F
    // must leave it, and plain F must bring back exactly framedZ.
    viewState.cameraZ = -400;
    wxKeyEvent ctrlF(wxEVT_KEY_DOWN);
    ctrlF.SetEventObject(view->Canvas());
    ctrlF.m_keyCode = 'F';
    ctrlF.SetControlDown(true);
    view->Canvas()->HandleWindowEvent(ctrlF);
    EXPECT_EQ(viewState.cameraZ, -400.0f) << "Ctrl+F is not F";
    key(wxEVT_KEY_DOWN, 'F');
    EXPECT_EQ(viewState.cameraZ, framedZ);
}

// No model is shown first, so there is nothing to frame, and the camera must stay where the test
// put it.
TEST_F(CameraTest, FrameModelWithoutAModelKeepsTheCamera)
{
    viewState.rotX = 12;
    viewState.cameraZ = -300;
    view->OnDisplayFrameModel();
    EXPECT_EQ(viewState.cameraZ, -300.0f);
    EXPECT_EQ(viewState.cameraX, 0.0f);
}

TEST_F(CameraTest, ResetViewReturnsToTheStartingCamera)
{
    showModel(kSmallOffCentre);
    viewState.rotX = 30;
    viewState.rotZ = 50;
    view->OnDisplayFrameModel();
    // Without a camera that has really moved, the zero checks after the reset would prove nothing.
    ASSERT_NE(viewState.cameraX, 0.0f);
    view->OnDisplayResetView();
    EXPECT_EQ(viewState.rotX, 0.0f);
    EXPECT_EQ(viewState.rotY, 0.0f);
    EXPECT_EQ(viewState.rotZ, 0.0f);
    EXPECT_EQ(viewState.cameraX, 0.0f);
    EXPECT_EQ(viewState.cameraY, 0.0f);
    EXPECT_EQ(viewState.cameraZ, kInitialCameraZ);
}

} // namespace
