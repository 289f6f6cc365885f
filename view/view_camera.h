#pragma once
// The view's camera as numbers: the projection's constants, and the matrices
// that the drawing builds with GL calls, built here in the same order and
// single precision for the CPU pick.

#include "picking.h"
#include "view_state.h"

#include <array>

constexpr double kFieldOfView = 45.0;
constexpr double kNearPlane = 5.0;
constexpr double kFarPlane = 1000.0;

// Column-major, as GL holds it.
using Matrix4 = std::array<float, 16>;

Matrix4 multiply(const Matrix4& a, const Matrix4& b);
// glTranslatef(cameraX, cameraY, cameraZ) then glRotatef about x, y and z.
Matrix4 modelTransform(const ViewState& state);
// gluPickMatrix of the region over a viewport at the origin, then gluPerspective.
Matrix4 pickProjection(const PickRegion& region, int width, int height);
