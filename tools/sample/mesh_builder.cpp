#include "mesh_builder.h"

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
    triangles_.push_back(triangle);
}

void MeshBuilder::addQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d, Surface surface)
{
    addFace(a, b, c, surface);
    addFace(a, c, d, surface);
}
