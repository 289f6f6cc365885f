/*
 * Tests the view's rules as plain functions, mostly on a ViewState, without a window or a running
 * timer. Gesture functions turn presses and moves into angles, camera positions and a band;
 * pickRegion turns the band or click into a region, and applyHits turns hit records into calls on
 * the owner. The playback rules cover rates, intervals and frame steps, and the camera rules cover
 * how a box is framed. Table rows for gestures and picks start from a fresh state, so they do not
 * depend on one another.
 */
#include "camera_fit.h"
#include "gestures.h"
#include "picking.h"
#include "playback.h"
#include "test_model.h"
#include "view_camera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct MoveCase {
    const char* name;
    int leftDown;
    int rightDown;
    float rotX, rotZ, cameraZ; // before
    ViewPoint to;              // from (100, 100)
    float wantRotX, wantRotZ, wantCameraZ;
    MoveRedraw redraw;
};

// A right drag turns half a degree per pixel. To (110, 80) is 10 right and 20 up, so rotZ gains 5
// and rotX loses 10. Past a full turn the excess stays: 359.5 + 1 gives 0.5. With both buttons, x
// still turns and y moves the camera one unit per pixel: 30 down take -250 to -280.
TEST(GestureRules, MouseMoveTable)
{
    const MoveCase cases[] = {
        {"right drag turns about x and z", 0, 1, 0, 0, -250, {110, 80}, -10, 5, -250, MoveRedraw::Scene},
        {"right drag wraps above 360", 0, 1, 359.5f, -359.5f, -250, {98, 102}, 0.5f, -0.5f, -250, MoveRedraw::Scene},
        {"right drag wraps below -360", 0, 1, -359.5f, 359.5f, -250, {102, 98}, -0.5f, 0.5f, -250, MoveRedraw::Scene},
        {"both buttons travel and turn about z", 1, 1, 10, 20, -250, {90, 130}, 10, 15, -280, MoveRedraw::Scene},
        {"both buttons travel without limit", 1, 1, 0, 0, 5, {100, -900}, 0, 0, 1005, MoveRedraw::Scene},
        {"no button does nothing", 0, 0, 1, 2, -250, {300, 300}, 1, 2, -250, MoveRedraw::None},
    };
    for (const MoveCase& c : cases) {
        ViewState state;
        state.leftDown = c.leftDown;
        state.rightDown = c.rightDown;
        state.rotX = c.rotX;
        state.rotY = 7; // a right drag puts it back to 0
        state.rotZ = c.rotZ;
        state.cameraZ = c.cameraZ;
        state.lastMouse = {100, 100};
        EXPECT_EQ(applyMouseMove(state, c.to, 300), c.redraw) << c.name;
        EXPECT_FLOAT_EQ(state.rotX, c.wantRotX) << c.name;
        EXPECT_FLOAT_EQ(state.rotZ, c.wantRotZ) << c.name;
        EXPECT_FLOAT_EQ(state.cameraZ, c.wantCameraZ) << c.name;
        if (c.rightDown && !c.leftDown) {
            EXPECT_EQ(state.rotY, 0.0f) << c.name;
        }
        // Moves are measured from the last point, so it must advance with a turn or the next move
        // would count this one again.
        if (c.redraw == MoveRedraw::Scene) {
            EXPECT_EQ(state.lastMouse.x, c.to.x) << c.name;
        }
    }
}

TEST(GestureRules, CtrlOrShiftLeftDragIsABandFromThePressPoint)
{
    for (const bool ctrl : {false, true}) {
        ViewState state;
        pressLeft(state, {10, 20}, ctrl, !ctrl);
        EXPECT_EQ(applyMouseMove(state, {50, 60}, 300), MoveRedraw::SceneWithBand);
        EXPECT_EQ(applyMouseMove(state, {70, 80}, 300), MoveRedraw::SceneWithBand);
        EXPECT_EQ(state.bandActive, 1);
        // lastMouse stays at the press as the fixed corner while bandCorner follows the pointer;
        // pickRegion later reads the press point from lastMouse.
        EXPECT_EQ(state.lastMouse.x, 10);
        EXPECT_EQ(state.lastMouse.y, 20);
        EXPECT_EQ(state.bandCorner.x, 70);
        EXPECT_EQ(state.bandCorner.y, 80);
        EXPECT_EQ(state.rotX, 0.0f);
    }
}

// Where the eye sees a model point.
std::array<float, 3> eyeOf(const ViewState& state, float x, float y, float z)
{
    // The matrix is stored by columns, with the shift in elements 12 to 14. The bottom row is left
    // out, as turns and shifts do not need it.
    const Matrix4 m = modelTransform(state);
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}

TEST(GestureRules, PlainLeftDragTurnsAboutTheFramedMiddleAndAClickStillPicks)
{
    ViewState state;
    // The middle of this box is (120, 60, 30), away from the origin, so turning about the origin
    // would move it and fail the check below.
    frameBox(state, ModelBox{Vec3f{100, 40, 0}, Vec3f{140, 80, 60}}, 4.0 / 3.0);
    const std::array<float, 3> middle = eyeOf(state, 120, 60, 30);

    pressLeft(state, {100, 100}, false, false);
    EXPECT_EQ(applyMouseMove(state, {101, 101}, 300), MoveRedraw::None) << "inside the click's slop";
    EXPECT_TRUE(leftReleasePicks(state));
    // The small move is not lost: the turn counts from the press, 40 pixels to x = 140 giving 20
    // degrees, where counting from 101 would give 19.5.
    EXPECT_EQ(applyMouseMove(state, {140, 80}, 300), MoveRedraw::Scene);
    EXPECT_FLOAT_EQ(state.rotZ, 20.0f);
    EXPECT_FLOAT_EQ(state.rotX, -10.0f);
    EXPECT_EQ(state.bandActive, 0);
    const std::array<float, 3> after = eyeOf(state, 120, 60, 30);
    for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(after[axis], middle[axis], 1e-3) << "the middle stays put, axis " << axis;
    EXPECT_FALSE(leftReleasePicks(state)) << "a turn is no click";
    endLeftGesture(state);
    pressLeft(state, {10, 10}, false, false);
    EXPECT_TRUE(leftReleasePicks(state));
}

TEST(GestureRules, PanWheelAndZoomFollowTheModelsSize)
{
    ViewState small;
    // Boxes 10 and 1000 units wide go through the same gestures. The tolerances scale with
    // sceneSize, so both are held to the same relative precision.
    frameBox(small, ModelBox{Vec3f{-5, -5, -5}, Vec3f{5, 5, 5}}, 1.0);
    ViewState large;
    frameBox(large, ModelBox{Vec3f{-500, -500, -500}, Vec3f{500, 500, 500}}, 1.0);
    for (ViewState* state : {&small, &large}) {
        const ViewState framed = *state;
        // Middle drag and Shift + right drag move the camera so the middle follows the pointer.
        for (const bool middle : {true, false}) {
            *state = framed;
            if (middle)
                pressMiddle(*state, {0, 0});
            else
                pressRight(*state, {0, 0}, true);
            applyMouseMove(*state, {30, -20}, 300);
            const std::array<float, 3> eye = eyeOf(*state, 0, 0, 0);
            // Height of the visible slice at the point's distance d, shared among 300 pixels: 2 d
            // tan(half the field of view) / 300. Pointer y runs down and eye y up, so a move of
            // -20 raises the point by 20 pixels.
            const double perPixel = 2.0 * -eye[2] * std::tan(kFieldOfView * std::acos(-1.0) / 360.0) / 300;
            EXPECT_NEAR(eye[0], 30 * perPixel, 1e-3 * framed.sceneSize);
            EXPECT_NEAR(eye[1], 20 * perPixel, 1e-3 * framed.sceneSize);
            EXPECT_EQ(state->rotX, framed.rotX);
        }
        *state = framed;
        zoomByWheel(*state, 2);
        EXPECT_NEAR(state->cameraZ - framed.cameraZ, 0.2f * framed.sceneSize, 1e-3 * framed.sceneSize);
        *state = framed;
        pressLeft(*state, {0, 0}, false, false);
        pressRight(*state, {0, 0}, false);
        applyMouseMove(*state, {0, 256}, 300);
        EXPECT_NEAR(framed.cameraZ - state->cameraZ, framed.sceneSize, 1e-3 * framed.sceneSize);
    }
}

TEST(GestureRules, LeftReleaseWhileRightHeldPicksNothingAndEndsTheBand)
{
    ViewState state;
    pressLeft(state, {0, 0}, true, false);
    applyMouseMove(state, {5, 5}, 300);
    pressRight(state, {5, 5}, false);
    EXPECT_FALSE(leftReleasePicks(state));
    endLeftGesture(state);
    EXPECT_EQ(state.leftDown, 0);
    EXPECT_EQ(state.bandActive, 0);
    EXPECT_EQ(state.rightDown, 1);
    endRightGesture(state);
    EXPECT_TRUE(leftReleasePicks(state));
}

TEST(CameraRules, TheReferenceCubeIsAPowerOfTwoAboutTheFramedScene)
{
    EXPECT_EQ(referenceHalfSide(kReferenceSize), 128.0f) << "the cube of a scene nothing framed yet";
    EXPECT_EQ(referenceHalfSide(20.0f), 16.0f);
    EXPECT_EQ(referenceHalfSide(1.0f), 1.0f);
    EXPECT_EQ(referenceHalfSide(3000.0f), 2048.0f);
}

TEST(PlaybackRules, ASequencesRateIsReadRoundedAndKeptToTheDialogsRange)
{
    // 7.5 rounds up to 8, 0.2 is raised to 1 and 250 lowered to 60. Text other than a plain
    // unsigned number gives 0, which stands for no rate, while a run of digits too long for any
    // built-in integer still ends at 60.
    const struct {
        const char* rate;
        int want;
    } cases[] = {{"15", 15}, {"30.0", 30}, {"7.5", 8}, {"0.2", 1}, {"250", 60}, {"", 0},
                 {"fast", 0}, {"12fps", 0}, {"-5", 0}, {".", 0}, {"99999999999999999999", 60}};
    for (const auto& c : cases)
        EXPECT_EQ(sequenceFramesPerSecond(MeshSequence("Walk", 0, 8, c.rate)), c.want) << c.rate;
}

TEST(ViewStateRules, InitResetsCameraAndRateButKeepsToggles)
{
    ViewState state;
    state.wireframeOn = 0;
    state.antialiasOn = 0;
    state.rotX = 30;
    state.rotZ = 40;
    state.cameraZ = 12;
    state.framesPerSecond = 7;
    state.ctrlDown = state.shiftDown = state.leftDown = state.rightDown = state.bandActive = 1;
    state.lastMouse = {3, 4};
    resetViewForInit(state);
    EXPECT_EQ(state.rotX, 0.0f);
    EXPECT_EQ(state.rotZ, 0.0f);
    EXPECT_EQ(state.cameraZ, -250.0f);
    EXPECT_EQ(state.framesPerSecond, 25);
    EXPECT_EQ(state.ctrlDown + state.shiftDown + state.leftDown + state.rightDown + state.bandActive, 0);
    EXPECT_EQ(state.wireframeOn, 0);
    EXPECT_EQ(state.antialiasOn, 0);
    EXPECT_EQ(state.solidOn, 1);
    EXPECT_EQ(state.lastMouse.x, 3);
}

struct RegionCase {
    const char* name;
    int bandActive;
    ViewPoint press;
    ViewPoint release;
    PickRegion want;
};

// Pointer y runs down and the region's y up, in a height of 300: the click at y 30 lands at 270.
// For the band dragged from (100, 100) to (95, 93), the halves of -5 and -7 are cut to -2 and -3,
// so the centre is (98, 97), which flips to 203, and the size is 5 by 7.
TEST(PickRules, RegionTable)
{
    const RegionCase cases[] = {
        {"click: 3 x 3 at the pointer, y up", 0, {0, 0}, {40, 30}, {40, 270, 3, 3}},
        {"band: centre and size", 1, {10, 20}, {110, 220}, {60, 180, 100, 200}},
        {"band dragged up-left: halves cut toward zero", 1, {100, 100}, {95, 93}, {98, 203, 5, 7}},
        {"band of zero width is one pixel wide", 1, {50, 50}, {50, 150}, {50, 200, 1, 100}},
        {"band of zero size is one pixel", 1, {50, 50}, {50, 50}, {50, 250, 1, 1}},
    };
    for (const RegionCase& c : cases) {
        ViewState state;
        state.bandActive = c.bandActive;
        state.lastMouse = c.press;
        const PickRegion got = pickRegion(state, c.release, 300);
        EXPECT_EQ(got.centreX, c.want.centreX) << c.name;
        EXPECT_EQ(got.centreY, c.want.centreY) << c.name;
        EXPECT_EQ(got.width, c.want.width) << c.name;
        EXPECT_EQ(got.height, c.want.height) << c.name;
    }
}

// Keeps the calls as text in the order they come, so a test can compare the order and number of
// calls, not just the final selection.
struct RecordingOwner : ViewOwner {
    std::vector<std::string> calls;
    void SelectFace(int index) override { calls.push_back("select " + std::to_string(index)); }
    void DeselectFace(int index) override { calls.push_back("deselect " + std::to_string(index)); }
    void ClearFaceSelection() override { calls.push_back("clear"); }
    void SelectOnlyFace(int index) override { calls.push_back("only " + std::to_string(index)); }
    void EnsureFaceVisible(int index) override { calls.push_back("show " + std::to_string(index)); }
    void SyncHighlightSet() override { calls.push_back("sync"); }
    void OnFileExit() override { calls.push_back("exit"); }
};

// Records of (min depth, face).
std::vector<std::uint32_t> records(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> hits)
{
    std::vector<std::uint32_t> words;
    for (const auto& [depth, face] : hits) {
        // Laid out like a record of OpenGL's selection buffer: the number of names, least depth,
        // greatest depth, and one name, the face.
        words.insert(words.end(), {1u, depth, depth + 10, face});
    }
    return words;
}

struct HitCase {
    const char* name;
    int bandActive, ctrl, shift;
    int hits;
    std::vector<std::string> want;
};

TEST(PickRules, HitsBecomeListChanges)
{
    // Face 7 nearest by an unsigned compare (0x80000000 is far, not negative);
    // faces 4 and 9 tie for second.
    const auto buffer = records({{0x90000000u, 9}, {0x80000000u, 4}, {0x10u, 7}, {0x10u, 2}});
    // Read in full, faces 7 and 2 share depth 0x10 and 7 wins as the earlier record; with two
    // records read, 4 wins at 0x80000000 against 0x90000000. A replacing band calls SelectOnlyFace
    // for its first face, which drops the old selection, then SelectFace for every face, the first
    // included. A miss clears even with Ctrl held.
    const HitCase cases[] = {
        {"click: nearest only", 0, 0, 0, 4, {"only 7", "show 7"}},
        {"click with a tie: first record", 0, 0, 0, 2, {"only 4", "show 4"}},
        {"click with Ctrl adds", 0, 1, 0, 4, {"select 7", "show 7"}},
        {"click with Shift removes", 0, 0, 1, 4, {"deselect 7", "show 7"}},
        {"Ctrl wins over Shift", 0, 1, 1, 4, {"select 7", "show 7"}},
        {"miss clears", 0, 1, 0, 0, {"clear"}},
        {"overflow clears", 1, 0, 0, -1, {"clear"}},
        {"band replaces", 1, 0, 0, 3, {"only 9", "select 9", "select 4", "select 7"}},
        {"band with Ctrl adds", 1, 1, 0, 2, {"select 9", "select 4"}},
        {"band with Shift removes", 1, 0, 1, 2, {"deselect 9", "deselect 4"}},
        {"band with Ctrl and Shift replaces", 1, 1, 1, 2, {"only 9", "select 9", "select 4"}},
    };
    for (const HitCase& c : cases) {
        ViewState state;
        state.bandActive = c.bandActive;
        state.ctrlDown = c.ctrl;
        state.shiftDown = c.shift;
        RecordingOwner owner;
        applyHits(buffer, c.hits, state, owner);
        EXPECT_EQ(owner.calls, c.want) << c.name;
    }
}

TEST(PickRules, TieBreakOnEqualDepthsTakesTheFirstRecord)
{
    const auto buffer = records({{50, 3}, {50, 1}, {60, 0}});
    // The first record wins although face 1 has the lower index. Where faces are recorded in index
    // order, the two rules come to the same.
    EXPECT_EQ(nearestHitName(buffer, 3), 3u);
}

TEST(PlaybackRules, IntervalPerRate)
{
    // 1000 / rate with the rest cut off: 60 gives 16, not 17, and 7 gives 142.
    const std::pair<int, int> cases[] = {{25, 40}, {30, 33}, {60, 16}, {7, 142}, {1, 1000}, {50, 20}, {10, 100}};
    for (const auto& [rate, interval] : cases)
        EXPECT_EQ(playbackIntervalMs(rate), interval) << rate;
}

TEST(PlaybackRules, StepsWrapAndRebuildTheFrameOnShow)
{
    // Frame f shows its one face shifted by f along x.
    std::vector<FrameShapes> frames;
    for (int f = 0; f < 20; ++f)
        frames.push_back({Triangle{Vec3f{float(f), 0, 0}, Vec3f{float(f), 8, 0}, Vec3f{float(f), 0, 8}}});
    ModelStore store;
    fillModel(store, frames);
    FrameVertexBuffer buffer;

    struct StepCase {
        int from;
        FrameStep step;
        int want;
        const MeshSequence* sequence;
    };
    // Start 10 and length 8 cover frames 10 to 17, so Next from 17 goes back to 10. Without a
    // sequence the wrap is at 19, the last frame.
    const MeshSequence walk{"Walk", 10, 8};
    const StepCase cases[] = {
        {19, FrameStep::Next, 0, nullptr}, {0, FrameStep::Previous, 19, nullptr}, {7, FrameStep::Next, 8, nullptr},
        {7, FrameStep::Previous, 6, nullptr}, {7, FrameStep::First, 0, nullptr},
        // Inside a sequence the steps wrap inside it; Stop goes to its first frame.
        {17, FrameStep::Next, 10, &walk}, {10, FrameStep::Previous, 17, &walk}, {12, FrameStep::Next, 13, &walk},
        {12, FrameStep::First, 10, &walk},
    };
    for (const StepCase& c : cases) {
        store.currentFrame = c.from;
        stepFrame(store, buffer, c.step, c.sequence);
        EXPECT_EQ(store.currentFrame, c.want) << c.from;
        ASSERT_EQ(buffer.size(), kFloatsPerFace);
        EXPECT_FLOAT_EQ(buffer[0], float(c.want)) << c.from;
    }
}

// However narrow the view, a framed box stays between the near and far planes.
TEST(CameraRules, AFramedBoxStaysBetweenTheNearAndFarPlanes)
{
    const ModelBox box{Vec3f{-128, -128, -128}, Vec3f{128, 128, 128}};
    for (double aspect : {0.02, 1.0, 50.0}) {
        ViewState state;
        state.rotX = 30;
        state.rotZ = 45;
        frameBox(state, box, aspect);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner pick the sides: 5, binary 101, is (128, -128, 128).
            const Vec3f p{corner & 1 ? 128.f : -128.f, corner & 2 ? 128.f : -128.f, corner & 4 ? 128.f : -128.f};
            const Matrix4 m = modelTransform(state);
            // The eye looks along -z, so -eyeZ is the distance in front of it.
            const float eyeZ = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
            EXPECT_LT(-eyeZ, kFarPlane) << aspect << " corner " << corner;
            EXPECT_GT(-eyeZ, kNearPlane) << aspect << " corner " << corner;
        }
    }
}

} // namespace
