#pragma once
// The one record of view settings shared by drawing, gestures and playback.

#include <cstdint>

struct ViewPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The side of the reference cube, and the size of a scene nothing framed yet.
constexpr float kReferenceSize = 256.0f;

struct ViewState {
    std::int32_t wireframeOn = 1;
    std::int32_t solidOn = 1;
    std::int32_t boundingBoxOn = 1;
    std::int32_t antialiasOn = 1;
    // How the solid faces are filled: with their skins, or one flat colour
    // per material number; neither: all alike. At most one is on.
    std::int32_t texturedOn = 0;
    std::int32_t colourByMaterialOn = 0;
    float rotX = 0.0f;
    float rotY = 0.0f;
    float rotZ = 0.0f;
    float cameraX = 0.0f;
    float cameraY = 0.0f;
    float cameraZ = 0.0f;
    // The model point that drags turn the model about: the middle of what
    // was framed last, the origin before.
    float orbitX = 0.0f;
    float orbitY = 0.0f;
    float orbitZ = 0.0f;
    // The size of what was framed last: wheel, pan and zoom steps follow it.
    float sceneSize = kReferenceSize;
    std::int32_t leftDown = 0;
    std::int32_t rightDown = 0;
    std::int32_t middleDown = 0;
    // How the held left button drags: a band when Ctrl or Shift was held at
    // the press, else a turn once the pointer left the press point.
    std::int32_t leftBand = 0;
    std::int32_t leftTurning = 0;
    // Shift was held at the right press: the drag moves the camera sideways.
    std::int32_t rightPans = 0;
    std::int32_t bandActive = 0;
    std::int32_t ctrlDown = 0;
    std::int32_t shiftDown = 0;
    ViewPoint lastMouse;
    ViewPoint bandCorner;
    std::int32_t framesPerSecond = 25;
};

constexpr float kInitialCameraZ = -250.0f;
constexpr std::int32_t kDefaultFramesPerSecond = 25;

// The starting camera: no turn, no sideways move, the initial distance.
void resetCamera(ViewState& state);

// What a new view window resets: camera, mouse and key flags, rate. The
// display toggles and the two points keep what they had.
void resetViewForInit(ViewState& state);
