#pragma once
// Giving a pair the weapon triangle of a reference: a new face record on
// three new vertices, whose positions in every frame are the reference
// face's corners in the frame of the same number. The animation file gains
// three vertices a frame in its own layout; the padding after each frame's
// vertices, the frame-size field's distance beyond the vertices and
// whatever follows the last frame stay as they were.

#include "anim_format.h"
#include "mesh_format.h"

#include <cstdint>
#include <vector>

enum class WeaponError {
    None,
    FrameCountsDiffer, // the two animations do not have the same number of frames
    AnimationShort,    // the target's animation file does not hold every frame its header counts
    FramesOverlap,     // the target's frame-size field is smaller than its vertices
    TooManyFaces,      // the face count is 16 bits wide
    TooManyVertices,   // the vertex count, or the frame-size field it makes, would not fit in 16 bits
    MissingVertex,     // the reference face names a vertex its frames do not hold
    LayoutWouldChange, // the grown frame size would make a packed file read as 16-bit
};

const char* weaponErrorText(WeaponError error);

// The pair that gains the triangle: its data header and records, edited in
// place on success, and its animation file's bytes as read.
struct WeaponTarget {
    MeshDataHeader& header;
    std::vector<MeshTriangle>& triangles;
    const std::vector<std::uint8_t>& animFile;
    AnimLayout layout;
};

// Where the triangle comes from: the reference face, every frame of the
// reference and its vertex count; mirrored as the match was.
struct WeaponSource {
    MeshTriangle triangle;
    const std::vector<Frame>& frames;
    AnimLayout layout;
    std::size_t vertexCount;
    bool mirrored;
};

struct WeaponAdded {
    std::vector<std::uint8_t> animFile; // the new animation file
    std::vector<Frame> vertexWords;     // each frame's three new vertices, in the target's layout
};

// On None, target's header and records hold the new face (its record is the
// reference's with the new vertex numbers) and out the new animation file;
// on any error nothing is changed.
WeaponError addWeaponTriangle(WeaponTarget target, const WeaponSource& source, WeaponAdded& out);
