#pragma once
// The few solids and plates the sample model is made of. Faces wind
// counter-clockwise seen from outside.

#include "mesh_builder.h"

#include <vector>

// One ring of a solid of revolution: its radius and height. A radius of 0 is
// a single pole vertex.
struct ProfileStep {
    double radius;
    double z;
};

// Turns the profile (listed so that the outside lies to its right, looking
// from the axis) about the vertical axis through (centreX, centreY).
void addLathe(MeshBuilder& builder, double centreX, double centreY, const std::vector<ProfileStep>& profile,
              int sides, double startAngle, Surface surface);

// A box from the centre of one end to the centre of the other, the end
// faces halfWidth wide and halfHeight high about that line. The line must
// not be vertical.
void addBar(MeshBuilder& builder, Point from, Point to, double halfWidth, double halfHeight, Surface surface);

// A flat patch with corners a, b, c, d in order around its edge, cut into
// columns by rows quads along a-b and d-c.
void addPatch(MeshBuilder& builder, Point a, Point b, Point c, Point d, int columns, int rows, Surface surface);

// A plane for drawing flat strokes on: origin plus u times right plus v times up.
struct PlateFrame {
    Point origin;
    Point right;
    Point up;

    Point at(double u, double v) const { return origin + u * right + v * up; }
};

// A straight stroke of width 2 halfWidth from (u0, v0) to (u1, v1), its ends
// carried halfWidth past both points so that joined strokes close their corners.
void addStroke(MeshBuilder& builder, const PlateFrame& frame, double u0, double v0, double u1, double v1,
               double halfWidth, Surface surface);
