#pragma once
// Mouse gesture rules of the view: which buttons are held, how a move turns
// the model or moves the camera, and when a release picks.
//
//   left drag                 turns the model about its middle (a left click picks)
//   Ctrl + left drag          band that adds the faces it touches
//   Shift + left drag         band that removes them
//   Ctrl + Shift + left drag  band that replaces the selection
//   right drag                turns the model, as the left drag does
//   both buttons              travel toward or away from the model and roll
//   middle or Shift + right   moves the camera sideways
//   wheel                     travel, a tenth of the model's size a notch

#include "view_state.h"

// Half a degree per pixel of travel.
constexpr float kDegreesPerPixel = 0.5f;
// How far the pointer may move from the press before a left drag turns the
// model instead of picking at its release.
constexpr int kClickSlop = 3;
// One wheel notch travels this part of the framed model's size.
constexpr float kWheelStep = 0.1f;

// Brings an angle back once from below -360 and once from above 360.
float wrapAngle(float angle);

enum class MoveRedraw { None, Scene, SceneWithBand };

// ctrl, shift: the modifiers at the press; either makes the drag a band.
void pressLeft(ViewState& state, ViewPoint p, bool ctrl, bool shift);
void pressRight(ViewState& state, ViewPoint p, bool shift);
void pressMiddle(ViewState& state, ViewPoint p);
// Updates the camera, the angles or the band corner for a move to p;
// viewHeight (pixels) sets how far a sideways move takes the camera.
MoveRedraw applyMouseMove(ViewState& state, ViewPoint p, int viewHeight);
// notches: positive away from the user, toward the model.
void zoomByWheel(ViewState& state, double notches);
// A left release picks only when the right button is not held and the drag
// did not turn the model.
bool leftReleasePicks(const ViewState& state);
// Every left release ends the left gesture and any band.
void endLeftGesture(ViewState& state);
void endRightGesture(ViewState& state);
void endMiddleGesture(ViewState& state);
