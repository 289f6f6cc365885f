#include "gestures.h"

float wrapAngle(float angle)
{
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return angle;
}

void pressLeft(ViewState& state, ViewPoint p)
{
    state.lastMouse = p;
    state.leftDown = 1;
}

void pressRight(ViewState& state, ViewPoint p)
{
    state.lastMouse = p;
    state.rightDown = 1;
}

MoveRedraw applyMouseMove(ViewState& state, ViewPoint p)
{
    const float dx = static_cast<float>(p.x - state.lastMouse.x);
    const float dy = static_cast<float>(p.y - state.lastMouse.y);
    if (state.leftDown && state.rightDown) {
        state.cameraZ -= dy;
        state.rotZ = wrapAngle(state.rotZ + dx * kDegreesPerPixel);
        state.lastMouse = p;
        return MoveRedraw::Scene;
    }
    if (state.leftDown) {
        // lastMouse stays at the press point: the band's fixed corner.
        state.bandCorner = p;
        state.bandActive = 1;
        return MoveRedraw::SceneWithBand;
    }
    if (state.rightDown) {
        state.rotY = 0.0f;
        state.rotX = wrapAngle(state.rotX + dy * kDegreesPerPixel);
        state.rotY = wrapAngle(state.rotY);
        state.rotZ = wrapAngle(state.rotZ + dx * kDegreesPerPixel);
        state.lastMouse = p;
        return MoveRedraw::Scene;
    }
    return MoveRedraw::None;
}

bool leftReleasePicks(const ViewState& state)
{
    return !state.rightDown;
}

void endLeftGesture(ViewState& state)
{
    state.leftDown = 0;
    state.bandActive = 0;
}

void endRightGesture(ViewState& state)
{
    state.rightDown = 0;
}
