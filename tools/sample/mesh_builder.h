#pragma once
// Collects a model's vertices (rest positions, with the motion each follows)
// and its faces as mesh data records.

#include "mesh_format.h"

#include <cstdint>
#include <vector>

struct Point {
    double x;
    double y;
    double z;
};

Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(double s, Point a);

// Which vertices turn with the vane.
enum class Motion { Fixed, Vane };

struct Surface {
    std::uint8_t polyType;
    std::uint8_t material;
};

// Where a skin lies on the model: a plane, origin at the skin's top left
// corner, uEdge across its width and vEdge down its height. A corner's skin
// coordinates are its rest position projected onto that plane.
struct SkinMap {
    Point origin;
    Point uEdge;
    Point vEdge;
};

class MeshBuilder {
public:
    // Vertices added from now on follow this motion.
    void setMotion(Motion motion) { motion_ = motion; }
    // Faces added from now on take their skin coordinates from this map.
    void setSkinMap(const SkinMap& map) { skinMap_ = map; }
    std::uint16_t addVertex(Point position);
    void addFace(std::uint16_t a, std::uint16_t b, std::uint16_t c, Surface surface);
    // Faces a b c and a c d.
    void addQuad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d, Surface surface);

    const std::vector<Point>& positions() const { return positions_; }
    const std::vector<Motion>& motions() const { return motions_; }
    std::vector<MeshTriangle>& triangles() { return triangles_; }

private:
    Motion motion_ = Motion::Fixed;
    SkinMap skinMap_{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<Point> positions_;
    std::vector<Motion> motions_;
    std::vector<MeshTriangle> triangles_;
};
