/*
 * Turns points and corner indices into triangle records for a model. A vertex is stored with the
 * motion set at that moment, and a face takes its skin coordinates from the map set at that
 * moment, so both are set before adding. A face reads its corners' positions, so its vertices must
 * exist first.
 */
#include "mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace {

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// 0 at the edge's start, 255 at its end, clamped.
std::uint8_t skinCoordinate(Point offset, Point edge)
{
    // The edge must not have zero length. With edge (72, 0, 0) and offset (36, 5, 0) this is 2592
    // / 5184 = 0.5, stored as 128.
    const double along = dot(offset, edge) / dot(edge, edge);
    return static_cast<std::uint8_t>(std::lround(std::clamp(along, 0.0, 1.0) * 255.0));
}

} // namespace

Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Point operator-(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Point operator*(double s, Point a)
{
    return {s * a.x, s * a.y, s * a.z};
}

std::uint16_t MeshBuilder::addVertex(Point position)
{
    positions_.push_back(position);
    motions_.push_back(motion_);
    return static_cast<std::uint16_t>(positions_.size() - 1);
}

void MeshBuilder::addFace(std::uint16_t a, std::uint16_t b, std::uint16_t c, Surface surface)
{
    MeshTriangle triangle;
    writeU16LE(&triangle.bytes[0], a);
    writeU16LE(&triangle.bytes[2], b);
    writeU16LE(&triangle.bytes[4], c);
    triangle.setPolyType(surface.polyType);
    triangle.setMaterialIndex(surface.material);
    const std::uint16_t corners[] = {a, b, c};
    for (std::size_t k = 0; k < 3; ++k) {
        const Point offset = positions_[corners[k]] - skinMap_.origin;
        triangle.bytes[8 + 2 * k] = skinCoordinate(offset, skinMap_.uEdge);
        triangle.bytes[9 + 2 * k] = skinCoordinate(offset, skinMap_.vEdge);
    }
    triangles_.push_back(triangle);
}

void MeshBuilder::addQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d, Surface surface)
{
    addFace(a, b, c, surface);
    addFace(a, c, d, surface);
}
