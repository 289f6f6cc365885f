/*
 * Builds solids and flat plates by adding vertices to a MeshBuilder and joining their indices into
 * faces. The order in which corners are listed sets the winding, so swapping two of them turns a
 * face round. Vertices are shared within a shape but not between calls. Motion and skin map are
 * those set on the builder before the call.
 */
#include "shapes.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

Point cross(Point a, Point b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Point unit(Point a)
{
    return (1.0 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)) * a;
}

// One vertex per side, or a single one for a pole.
std::vector<std::uint16_t> addRing(MeshBuilder& builder, double centreX, double centreY, ProfileStep step,
                                   int sides, double startAngle)
{
    // A pole's one index is repeated for every side, so addLathe can walk both rings with the same
    // j. The test is exact: a tiny radius would give a full ring of nearly equal points.
    if (step.radius == 0.0)
        return std::vector<std::uint16_t>(static_cast<std::size_t>(sides), builder.addVertex({centreX, centreY, step.z}));
    std::vector<std::uint16_t> ring;
    for (int j = 0; j < sides; ++j) {
        const double angle = startAngle + 2.0 * kPi * j / sides;
        ring.push_back(builder.addVertex(
            {centreX + step.radius * std::cos(angle), centreY + step.radius * std::sin(angle), step.z}));
    }
    return ring;
}

} // namespace

// A ring between two bands is added once and shared by both. The profile needs at least one step.
// Radii 0, 36, 28, 0 with 8 sides give 1 + 8 + 8 + 1 = 18 vertices and 8 + 16 + 8 = 32 faces.
void addLathe(MeshBuilder& builder, double centreX, double centreY, const std::vector<ProfileStep>& profile,
              int sides, double startAngle, Surface surface)
{
    std::vector<std::uint16_t> lower = addRing(builder, centreX, centreY, profile.front(), sides, startAngle);
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const std::vector<std::uint16_t> upper = addRing(builder, centreX, centreY, profile[i], sides, startAngle);
        for (std::size_t j = 0; j < lower.size(); ++j) {
            const std::size_t next = (j + 1) % lower.size();
            // At a pole two corners of the quad coincide, so one of its two triangles would have
            // no area; only the other is added.
            if (profile[i - 1].radius == 0.0)
                builder.addFace(lower[j], upper[next], upper[j], surface);
            else if (profile[i].radius == 0.0)
                builder.addFace(lower[j], lower[next], upper[j], surface);
            else
                builder.addQuad(lower[j], lower[next], upper[next], upper[j], surface);
        }
        lower = upper;
    }
}

void addBar(MeshBuilder& builder, Point from, Point to, double halfWidth, double halfHeight, Surface surface)
{
    // A right-handed frame: along the bar, across it, and up.
    const Point along = to - from;
    // A vertical bar makes this cross product zero, and unit would then divide by zero.
    const Point across = halfWidth * unit(cross({0.0, 0.0, 1.0}, along));
    const Point up = halfHeight * unit(cross(along, across));

    // Corner (i, j, k) at bit 4 i + 2 j + k: i picks the end, j and k the side.
    std::uint16_t corner[8];
    for (int bits = 0; bits < 8; ++bits) {
        const Point end = (bits & 4) ? to : from;
        const double side = (bits & 2) ? 1.0 : -1.0;
        const double height = (bits & 1) ? 1.0 : -1.0;
        corner[bits] = builder.addVertex(end + side * across + height * up);
    }
    builder.addQuad(corner[0], corner[1], corner[3], corner[2], surface);
    builder.addQuad(corner[4], corner[6], corner[7], corner[5], surface);
    builder.addQuad(corner[0], corner[4], corner[5], corner[1], surface);
    builder.addQuad(corner[2], corner[3], corner[7], corner[6], surface);
    builder.addQuad(corner[0], corner[2], corner[6], corner[4], surface);
    builder.addQuad(corner[1], corner[5], corner[7], corner[3], surface);
}

void addPatch(MeshBuilder& builder, Point a, Point b, Point c, Point d, int columns, int rows, Surface surface)
{
    std::vector<std::uint16_t> grid;
    for (int r = 0; r <= rows; ++r) {
        const double t = static_cast<double>(r) / rows;
        const Point left = a + t * (d - a);
        const Point right = b + t * (c - b);
        for (int col = 0; col <= columns; ++col)
            grid.push_back(builder.addVertex(left + (static_cast<double>(col) / columns) * (right - left)));
    }
    // Rows are columns + 1 entries long: with 4 columns, row 1, col 2 is entry 7.
    const auto at = [&](int r, int col) { return grid[static_cast<std::size_t>(r * (columns + 1) + col)]; };
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < columns; ++col)
            builder.addQuad(at(r, col), at(r, col + 1), at(r + 1, col + 1), at(r + 1, col), surface);
}

void addStroke(MeshBuilder& builder, const PlateFrame& frame, double u0, double v0, double u1, double v1,
               double halfWidth, Surface surface)
{
    // The two points must differ, as the length is a divisor. From (0, 0) to (0, 18) with
    // halfWidth 1.25, (du, dv) is (0, 1.25) and the corners run (1.25, -1.25), (1.25, 19.25),
    // (-1.25, 19.25), (-1.25, -1.25).
    const double length = std::hypot(u1 - u0, v1 - v0);
    const double du = (u1 - u0) / length * halfWidth;
    const double dv = (v1 - v0) / length * halfWidth;
    // Left of the stroke's direction is (-dv, du).
    const std::uint16_t a = builder.addVertex(frame.at(u0 - du + dv, v0 - dv - du));
    const std::uint16_t b = builder.addVertex(frame.at(u1 + du + dv, v1 + dv - du));
    const std::uint16_t c = builder.addVertex(frame.at(u1 + du - dv, v1 + dv + du));
    const std::uint16_t d = builder.addVertex(frame.at(u0 - du - dv, v0 - dv + du));
    builder.addQuad(a, b, c, d, surface);
}
