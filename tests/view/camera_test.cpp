#include "view_fixture.h"

#include <wx/glcanvas.h>

#include <algorithm>

namespace {

using CameraTest = ViewFixture;

// The smallest rectangle holding every pixel that is not black.
struct Extent {
    static constexpr int kNone = 1 << 20;
    int left = kNone, right = -1, bottom = kNone, top = -1;
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};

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

TEST_F(CameraTest, FrameModelFillsTheViewWithTheModelWithoutTurningIt)
{
    viewState.boundingBoxOn = 0;
    viewState.wireframeOn = 0;
    viewState.rotX = 30;
    viewState.rotZ = -40;
    showModel(kSmallOffCentre);
    const Extent before = litExtent(backBuffer(), kWidth, kHeight);
    ASSERT_LT(before.width(), kWidth / 8);

    view->OnDisplayFrameModel();
    EXPECT_EQ(viewState.rotX, 30.0f);
    EXPECT_EQ(viewState.rotZ, -40.0f);
    // Both frames stay in the picture, and together they fill it.
    Extent both;
    for (int frame : {0, 1}) {
        store.currentFrame = frame;
        buildFrameVertices(store, frameVertices);
        view->DrawScene(false);
        const Extent after = litExtent(backBuffer(), kWidth, kHeight);
        EXPECT_GT(after.left, 0) << frame;
        EXPECT_LT(after.right, kWidth - 1) << frame;
        EXPECT_GT(after.bottom, 0) << frame;
        EXPECT_LT(after.top, kHeight - 1) << frame;
        both.left = std::min(both.left, after.left);
        both.right = std::max(both.right, after.right);
        both.bottom = std::min(both.bottom, after.bottom);
        both.top = std::max(both.top, after.top);
    }
    EXPECT_TRUE(both.width() > kWidth / 2 || both.height() > kHeight / 2);
    // The box's centre sits in the middle of the view.
    const auto centre = project(Vec3f{65, 43, 12});
    EXPECT_NEAR(centre[0], kWidth / 2.0, 1.0);
    EXPECT_NEAR(centre[1], kHeight / 2.0, 1.0);
}

TEST_F(CameraTest, TheFKeyFramesTheModel)
{
    showModel(kSmallOffCentre);
    key(wxEVT_KEY_DOWN, 'F');
    EXPECT_NE(viewState.cameraX, 0.0f);
    const float framedZ = viewState.cameraZ;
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
