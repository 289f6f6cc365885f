#include "view_state.h"

void resetCamera(ViewState& state)
{
    state.rotZ = 0.0f;
    state.rotY = 0.0f;
    state.rotX = 0.0f;
    state.cameraX = 0.0f;
    state.cameraY = 0.0f;
    state.cameraZ = kInitialCameraZ;
}

void resetViewForInit(ViewState& state)
{
    resetCamera(state);
    state.rightDown = 0;
    state.leftDown = 0;
    state.framesPerSecond = kDefaultFramesPerSecond;
    state.bandActive = 0;
    state.ctrlDown = 0;
    state.shiftDown = 0;
}
