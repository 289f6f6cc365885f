/*
 * Drives the canvas with mouse and key events and checks the selection, the angles and the camera
 * they leave behind. A test loads a few triangles, works out where their centroids fall on the
 * canvas, sends a click, drag or band there, and compares owner.selected with the expected set.
 * Those positions depend on the current view, so they are worked out after the model is loaded and
 * after the view has changed. owner.syncs tells a gesture that picked nothing from one that picked
 * the same faces again.
 */
#include "view_fixture.h"

#include "pointer_input.h"

#include <wx/glcanvas.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

namespace {

using PickingTest = ViewFixture;
using Rows = std::set<int>;

// The mean of the corners lies inside the triangle, so a click there hits the face whatever its
// shape. For faceAt(0, 0, 0) that is (0, -4, 0), a little below the middle.
Vec3f centreOf(const Triangle& t)
{
    return Vec3f{(t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3, (t[0].z + t[1].z + t[2].z) / 3};
}

// A square face of half-size s at (x, y, z), as one triangle covering its centre.
Triangle faceAt(float x, float y, float z, float s = 12)
{
    return Triangle{Vec3f{x - s, y - s, z}, Vec3f{x + s, y - s, z}, Vec3f{x, y + s, z}};
}

class Picking : public PickingTest {
protected:
    // Client coordinates (y down) of a model point.
    wxPoint clientOf(const Vec3f& point) const
    {
        const auto at = project(point);
        // project counts y from the bottom and mouse events count it from the top, hence the flip.
        // Tests that sample a pixel flip it back.
        return wxPoint(static_cast<int>(at[0]), kHeight - static_cast<int>(at[1]));
    }
    wxPoint clientOfFace(int face) const { return clientOf(centreOf(shapes.at(static_cast<std::size_t>(face)))); }

    void load(FrameShapes faces)
    {
        // The member is filled first and then shown, as faces is left moved-from. clientOfFace
        // reads this same copy, so face numbers match the order given to load.
        shapes = std::move(faces);
        showModel({shapes});
    }

    FrameShapes shapes;
};

TEST_F(Picking, ClickSelectsOnlyTheFaceUnderThePointerAndEmptySpaceClears)
{
    viewState.rotX = 30;
    viewState.rotZ = 30;
    load({faceAt(-60, 0, 0), faceAt(0, 0, 0), faceAt(60, 0, 0)});
    // Faces 0 and 2 start selected so that a click which merely added would leave three faces, not
    // one.
    selectInList({0, 2});

    const wxPoint middle = clientOfFace(1);
    click(middle.x, middle.y);
    EXPECT_EQ(owner.selected, Rows({1}));

    click(5, 5);
    EXPECT_EQ(owner.selected, Rows());
}

TEST_F(Picking, PickedFaceIsDrawnRed)
{
    viewState.boundingBoxOn = 0;
    viewState.wireframeOn = 0;
    load({faceAt(-40, 0, 20, 25), faceAt(40, 0, 20, 25)});
    const wxPoint right = clientOfFace(1);
    click(right.x, right.y);
    // Drawn here at once, since a new selection otherwise shows only when the event loop is idle.
    view->DrawScene(false);
    const Rgb picked = pixelAt(right.x, kHeight - right.y);
    const wxPoint left = clientOfFace(0);
    const Rgb other = pixelAt(left.x, kHeight - left.y);
    EXPECT_GT(picked[0], 2 * picked[2]);
    EXPECT_GT(other[2], 2 * other[0]);
}

TEST_F(Picking, ClickOnOverlappingFacesTakesTheNearerAndATieTheLowerIndex)
{
    load({faceAt(-40, 0, 0), faceAt(-40, 0, 30), faceAt(40, 0, 10), faceAt(40, 0, 10)});
    const wxPoint overlap = clientOfFace(0);
    click(overlap.x, overlap.y);
    EXPECT_EQ(owner.selected, Rows({1}));

    const wxPoint tie = clientOfFace(2);
    click(tie.x, tie.y);
    EXPECT_EQ(owner.selected, Rows({2}));
}

TEST_F(Picking, BandsAddWithCtrlRemoveWithShiftAndReplaceWithBoth)
{
    // Each face reaches 12 to either side, so x = -50, 0 and 50 fall in the gaps and -100 and 100
    // outside the row. The band edges at y = 30 and -30 clear all four.
    load({faceAt(-75, 0, 0), faceAt(-25, 0, 0), faceAt(25, 0, 0), faceAt(75, 0, 0)});
    const wxPoint top = clientOf(Vec3f{0, 30, 0});
    const wxPoint bottom = clientOf(Vec3f{0, -30, 0});
    // Between faces: x of the gaps and beyond the ends.
    auto xAt = [&](float modelX) { return clientOf(Vec3f{modelX, 0, 0}).x; };

    selectInList({0});
    band(xAt(-50), top.y, xAt(50), bottom.y, /*ctrl*/ true);
    EXPECT_EQ(owner.selected, Rows({0, 1, 2}));

    band(xAt(-100), top.y, xAt(0), bottom.y, false, /*shift*/ true);
    EXPECT_EQ(owner.selected, Rows({2}));

    // Dragged right to left, bottom to top, with both keys: a band that replaces.
    band(xAt(100), bottom.y, xAt(-50), top.y, true, true);
    EXPECT_EQ(owner.selected, Rows({1, 2, 3}));
}

TEST_F(Picking, BandOverSixHundredFacesSelectsThemAll)
{
    load(triangleGrid(30, 20, 6));
    // The band covers the whole canvas. An overflow of the pick buffer would clear the selection,
    // so a size of 600 also shows that the buffer held every hit.
    band(0, 0, kWidth - 1, kHeight - 1, true, true);
    EXPECT_EQ(owner.selected.size(), 600u);
}

TEST_F(Picking, BandOfZeroWidthPicksOnlyAlongItsLine)
{
    load({faceAt(-40, 0, 0), faceAt(40, 0, 0)});
    const wxPoint left = clientOfFace(0);
    band(left.x, left.y - 30, left.x, left.y + 30, true, true);
    EXPECT_EQ(owner.selected, Rows({0}));
}

TEST_F(Picking, ModifiersComeFromTheMouseEventNotFromStaleKeys)
{
    load({faceAt(-40, 0, 0), faceAt(40, 0, 0)});
    const wxPoint left = clientOfFace(0);
    const wxPoint right = clientOfFace(1);

    // Ctrl went down in the view and came up in another window.
    key(wxEVT_KEY_DOWN, WXK_CONTROL);
    ASSERT_EQ(viewState.ctrlDown, 1);
    selectInList({0});
    click(right.x, right.y);
    EXPECT_EQ(owner.selected, Rows({1}));

    // Ctrl held for the click, though the view never saw the key.
    click(left.x, left.y, /*ctrl*/ true);
    EXPECT_EQ(owner.selected, Rows({0, 1}));
}

TEST_F(Picking, LeftReleaseWhileRightIsHeldPicksNothing)
{
    load({faceAt(0, 0, 0)});
    selectInList({0});
    const int syncs = owner.syncs;
    // Position (5, 5) is empty space, where a pick would clear the list; face 0 staying selected
    // shows that none took place.
    mouse(wxEVT_LEFT_DOWN, 5, 5, true, false);
    mouse(wxEVT_RIGHT_DOWN, 5, 5, true, true);
    mouse(wxEVT_LEFT_UP, 5, 5, false, true);
    mouse(wxEVT_RIGHT_UP, 5, 5, false, false);
    EXPECT_EQ(owner.selected, Rows({0}));
    EXPECT_EQ(owner.syncs, syncs);
    EXPECT_FALSE(view->Canvas()->HasCapture());
}

TEST_F(Picking, DragsTurnTheModelAndMoveTheCamera)
{
    mouse(wxEVT_RIGHT_DOWN, 100, 100, false, true);
    mouse(wxEVT_MOTION, 120, 90, false, true);
    // Half a degree per pixel: 20 to the right give rotZ 10, and 10 up give rotX -5. With both
    // buttons held, 40 down take cameraZ from -250 to -290.
    EXPECT_FLOAT_EQ(viewState.rotX, -5);
    EXPECT_FLOAT_EQ(viewState.rotZ, 10);
    mouse(wxEVT_LEFT_DOWN, 120, 90, true, true);
    mouse(wxEVT_MOTION, 120, 130, true, true);
    EXPECT_FLOAT_EQ(viewState.cameraZ, -290);
    mouse(wxEVT_LEFT_UP, 120, 130, false, true);
    mouse(wxEVT_RIGHT_UP, 120, 130, false, false);
    EXPECT_FALSE(view->Canvas()->HasCapture());
}

TEST_F(Picking, LeftDragTurnsMiddleDragPansTheWheelTravelsAndAClickStillPicks)
{
    load({faceAt(-40, 0, 0, 25), faceAt(40, 0, 0, 25)});
    view->OnDisplayFrameModel();
    selectInList({0});
    const ViewState framed = viewState;

    // A left drag turns the model and picks nothing at its release.
    const int syncs = owner.syncs;
    mouse(wxEVT_LEFT_DOWN, 200, 150, true, false);
    mouse(wxEVT_MOTION, 240, 130, true, false);
    mouse(wxEVT_LEFT_UP, 240, 130, false, false);
    EXPECT_FLOAT_EQ(viewState.rotZ, framed.rotZ + 20);
    EXPECT_FLOAT_EQ(viewState.rotX, framed.rotX - 10);
    EXPECT_EQ(owner.selected, Rows({0}));
    EXPECT_EQ(owner.syncs, syncs);
    EXPECT_FALSE(view->Canvas()->HasCapture());

    // The middle button moves the camera sideways, the angles kept.
    const ViewState turned = viewState;
    // The fixture's mouse helper takes the left and right buttons only, so these events are built
    // by hand. The release has m_middleDown false, the state after the button went up.
    for (const wxEventType type : {wxEVT_MIDDLE_DOWN, wxEVT_MOTION, wxEVT_MIDDLE_UP}) {
        wxMouseEvent event(type);
        event.SetEventObject(view->Canvas());
        event.SetPosition(type == wxEVT_MIDDLE_DOWN ? wxPoint(200, 150) : wxPoint(230, 150));
        event.m_middleDown = type != wxEVT_MIDDLE_UP;
        view->Canvas()->HandleWindowEvent(event);
    }
    EXPECT_GT(viewState.cameraX, turned.cameraX);
    EXPECT_EQ(viewState.cameraZ, turned.cameraZ);
    EXPECT_EQ(viewState.rotZ, turned.rotZ);
    EXPECT_FALSE(view->Canvas()->HasCapture());

    // A notch of the wheel toward the model: a tenth of its size nearer.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(view->Canvas());
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    const float before = viewState.cameraZ;
    view->Canvas()->HandleWindowEvent(wheel);
    EXPECT_FLOAT_EQ(viewState.cameraZ, before + 0.1f * framed.sceneSize);

    // A plain click still picks.
    view->OnDisplayFrameModel();
    // Worked out only after framing again, because the turn, pan and wheel have moved the faces on
    // the canvas.
    const wxPoint right = clientOfFace(1);
    click(right.x, right.y);
    EXPECT_EQ(owner.selected, Rows({1}));
}

// The whole way from the X server: pointer motion and a button press.
TEST_F(Picking, RealPointerClickSelectsTheFace)
{
#ifdef _WIN32
    GTEST_SKIP() << "under Wine on Xvfb a click of the real pointer does not reach the canvas";
#endif
    load({faceAt(-40, 0, 0, 25), faceAt(40, 0, 0, 25)});
    const wxPoint right = clientOfFace(1);
    ASSERT_TRUE(pointAt(*view->Canvas(), view->Canvas()->ClientToScreen(right))) << "the pointer reached the canvas";
    // Taken before the click: the event comes through the loop some time later, and a changed
    // count is the sign that it was handled.
    const int syncs = owner.syncs;
    wxUIActionSimulator().MouseClick();
    pumpUntil([&] { return owner.syncs != syncs; });
    EXPECT_EQ(owner.selected, Rows({1}));
    expectMirrorsList();
}

} // namespace
