#pragma once
// Mouse gesture rules of the view: which buttons are held, how a move turns
// the model or moves the camera, and when a release picks.

#include "view_state.h"

// Half a degree per pixel of travel, one model unit of camera travel per pixel.
constexpr float kDegreesPerPixel = 0.5f;

// Brings an angle back once from below -360 and once from above 360.
float wrapAngle(float angle);

enum class MoveRedraw { None, Scene, SceneWithBand };

void pressLeft(ViewState& state, ViewPoint p);
void pressRight(ViewState& state, ViewPoint p);
// Updates the camera, the angles or the band corner for a move to p.
MoveRedraw applyMouseMove(ViewState& state, ViewPoint p);
// A left release picks only when the right button is not held.
bool leftReleasePicks(const ViewState& state);
// Every left release ends the left gesture and any band.
void endLeftGesture(ViewState& state);
void endRightGesture(ViewState& state);
