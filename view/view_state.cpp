#include "view_state.h"

void resetViewForInit(ViewState& state)
{
    state.rotZ = 0.0f;
    state.rotY = 0.0f;
    state.rotX = 0.0f;
    state.cameraZ = kInitialCameraZ;
    state.rightDown = 0;
    state.leftDown = 0;
    state.framesPerSecond = kDefaultFramesPerSecond;
    state.bandActive = 0;
    state.ctrlDown = 0;
    state.shiftDown = 0;
}
