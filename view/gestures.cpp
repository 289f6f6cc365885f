/*
 * Keeps the mouse gesture in ViewState: a press records its point and button, moves are measured
 * from lastMouse and change the angles, the camera or the band, and a release clears the button's
 * flags. leftReleasePicks reads leftTurning, which endLeftGesture clears, so it has to be asked
 * first.
 */
#include "gestures.h"

#include "view_camera.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The orbit point in eye coordinates.
std::array<float, 3> eyeOfOrbit(const ViewState& state)
{
    const Matrix4 m = modelTransform(state);
    const float x = state.orbitX, y = state.orbitY, z = state.orbitZ;
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}

// Turns by the pointer's travel, the orbit point staying where the eye sees it.
void turnAboutOrbit(ViewState& state, float dx, float dy, bool levelY)
{
    // Has to be taken before the angles change.
    const std::array<float, 3> before = eyeOfOrbit(state);
    if (levelY)
        state.rotY = 0.0f;
    state.rotX = wrapAngle(state.rotX + dy * kDegreesPerPixel);
    state.rotY = wrapAngle(state.rotY);
    state.rotZ = wrapAngle(state.rotZ + dx * kDegreesPerPixel);
    // With the camera at zero, after holds the orbit point as turned only, so before - after is
    // the camera move that puts it back.
    state.cameraX = state.cameraY = state.cameraZ = 0.0f;
    const std::array<float, 3> after = eyeOfOrbit(state);
    state.cameraX = before[0] - after[0];
    state.cameraY = before[1] - after[1];
    state.cameraZ = before[2] - after[2];
}

// Model units per pixel at the orbit point's depth, so the point under the
// pointer follows it; a scene size's part when the point is behind the eye.
float unitsPerPixel(const ViewState& state, int viewHeight)
{
    const float depth = -eyeOfOrbit(state)[2];
    if (viewHeight <= 0 || depth <= 0.0f)
        return state.sceneSize / kReferenceSize;
    // The view is 2 * depth * tan(half angle) high at that depth: for depth 100, a tangent of 0.5
    // and 400 pixels, a pixel is 0.25 units.
    return static_cast<float>(2.0 * depth * std::tan(kFieldOfView * kPi / 360.0) / viewHeight);
}

} // namespace

float wrapAngle(float angle)
{
    // One step only: 370 becomes 10, but 800 becomes 440; exactly 360 stays.
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return angle;
}

void pressLeft(ViewState& state, ViewPoint p, bool ctrl, bool shift)
{
    state.lastMouse = p;
    state.leftDown = 1;
    state.leftBand = ctrl || shift ? 1 : 0;
    state.leftTurning = 0;
}

void pressRight(ViewState& state, ViewPoint p, bool shift)
{
    state.lastMouse = p;
    state.rightDown = 1;
    state.rightPans = shift ? 1 : 0;
}

void pressMiddle(ViewState& state, ViewPoint p)
{
    state.lastMouse = p;
    state.middleDown = 1;
}

MoveRedraw applyMouseMove(ViewState& state, ViewPoint p, int viewHeight)
{
    const float dx = static_cast<float>(p.x - state.lastMouse.x);
    const float dy = static_cast<float>(p.y - state.lastMouse.y);
    // Tested first, since the single-button branches below would also match.
    if (state.leftDown && state.rightDown) {
        // At the reference size, one model unit a pixel.
        state.cameraZ -= dy * state.sceneSize / kReferenceSize;
        state.rotZ = wrapAngle(state.rotZ + dx * kDegreesPerPixel);
        state.lastMouse = p;
        return MoveRedraw::Scene;
    }
    if (state.leftDown && state.leftBand) {
        // lastMouse stays at the press point: the band's fixed corner.
        state.bandCorner = p;
        state.bandActive = 1;
        return MoveRedraw::SceneWithBand;
    }
    if (state.leftDown) {
        // lastMouse stays at the press point here, so slow travel adds up; the first turn then
        // covers all of it.
        if (!state.leftTurning && std::abs(p.x - state.lastMouse.x) < kClickSlop &&
            std::abs(p.y - state.lastMouse.y) < kClickSlop)
            return MoveRedraw::None;
        state.leftTurning = 1;
        turnAboutOrbit(state, dx, dy, false);
        state.lastMouse = p;
        return MoveRedraw::Scene;
    }
    if (state.middleDown || (state.rightDown && state.rightPans)) {
        const float units = unitsPerPixel(state, viewHeight);
        state.cameraX += dx * units;
        // Window y grows downward, eye y upward, hence the minus.
        state.cameraY -= dy * units;
        state.lastMouse = p;
        return MoveRedraw::Scene;
    }
    if (state.rightDown) {
        turnAboutOrbit(state, dx, dy, true);
        state.lastMouse = p;
        return MoveRedraw::Scene;
    }
    return MoveRedraw::None;
}

void zoomByWheel(ViewState& state, double notches)
{
    // Raising cameraZ brings the model nearer: at size 50 one notch adds 5.
    state.cameraZ += static_cast<float>(notches) * kWheelStep * state.sceneSize;
}

bool leftReleasePicks(const ViewState& state)
{
    // Band moves leave leftTurning at 0, so the release of a band passes too.
    return !state.rightDown && !state.leftTurning;
}

void endLeftGesture(ViewState& state)
{
    state.leftDown = 0;
    state.leftBand = 0;
    state.leftTurning = 0;
    state.bandActive = 0;
}

void endRightGesture(ViewState& state)
{
    state.rightDown = 0;
    state.rightPans = 0;
}

void endMiddleGesture(ViewState& state)
{
    state.middleDown = 0;
}
