/*
 * Returns a ViewState to its starting values: resetCamera covers the camera alone, and
 * resetViewForInit calls it before clearing the input flags and setting the frame rate.
 */
#include "view_state.h"

void resetCamera(ViewState& state)
{
    state.rotZ = 0.0f;
    state.rotY = 0.0f;
    state.rotX = 0.0f;
    state.cameraX = 0.0f;
    state.cameraY = 0.0f;
    state.cameraZ = kInitialCameraZ;
    // Orbit point and scene size go back together, since both describe the last framing.
    state.orbitX = state.orbitY = state.orbitZ = 0.0f;
    state.sceneSize = kReferenceSize;
}

void resetViewForInit(ViewState& state)
{
    resetCamera(state);
    state.rightDown = 0;
    state.leftDown = 0;
    state.middleDown = 0;
    state.leftBand = 0;
    state.leftTurning = 0;
    state.rightPans = 0;
    state.framesPerSecond = kDefaultFramesPerSecond;
    state.bandActive = 0;
    state.ctrlDown = 0;
    state.shiftDown = 0;
}
