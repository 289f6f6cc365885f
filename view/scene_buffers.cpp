/*
 * Keeps the arrays for drawing faces and their edges, and changes only what a new highlight set
 * touches. Corner keys identify the model: while they match, update just switches single faces;
 * otherwise rebuild starts again with nothing highlighted. Each edge is stored once and sits in
 * one of two lists, list 0 for plain and list 1 for edges with a highlighted face. Normals are
 * refreshed separately, because they depend on corner positions and the edges don't.
 */
#include "scene_buffers.h"

#include "face_normals.h"

#include <algorithm>
#include <utility>

namespace {

constexpr FaceColour kSolidFace{{0.1f, 0.1f, 0.8f}};
constexpr FaceColour kSolidHighlighted{{0.8f, 0.1f, 0.1f}};
constexpr FaceColour kWireFace{{0.4f, 0.4f, 1.0f}};
constexpr FaceColour kWireHighlighted{{1.0f, 0.4f, 0.4f}};

// Past the 16-bit vertex indices: a key no triangle's corner can have.
constexpr std::uint32_t kOwnCorner = 0x10000;

// Faces beyond the triangle list get keys of their own, so they share no edge with another face.
// Face 2, corner 1 gives 65536 + 6 + 1 = 65543.
std::uint32_t cornerKey(const std::vector<MeshTriangle>& triangles, std::size_t face, int corner)
{
    if (face < triangles.size())
        return triangles[face].vertex(corner);
    return kOwnCorner + static_cast<std::uint32_t>(3 * face) + static_cast<std::uint32_t>(corner);
}

} // namespace

const FaceColour& solidColourOf(bool highlighted)
{
    return highlighted ? kSolidHighlighted : kSolidFace;
}

const FaceColour& wireColourOf(bool highlighted)
{
    return highlighted ? kWireHighlighted : kWireFace;
}

void SceneBuffers::update(const std::vector<MeshTriangle>& triangles, std::size_t faces,
                          const HighlightSet& highlights)
{
    if (!sameModel(triangles, faces))
        rebuild(triangles, faces);
    // A rebuild empties shownFaces_, so this also returns early for a new model with no
    // highlights, and otherwise all highlights are applied afresh.
    if (highlights.faces() == shownFaces_)
        return;
    // Faces that left the set are switched off, then the whole current set is switched on; faces
    // already lit are passed over by setHighlighted.
    for (std::int32_t face : shownFaces_)
        if (!highlights.contains(static_cast<std::size_t>(face)))
            setHighlighted(static_cast<std::size_t>(face), false);
    for (std::int32_t face : highlights.faces())
        setHighlighted(static_cast<std::size_t>(face), true);
    shownFaces_ = highlights.faces();
}

void SceneBuffers::updateNormals(const std::vector<float>& corners, bool frontClockwise)
{
    faceNormals(corners, frontClockwise, normals_);
}

// Compares the keys themselves, so a model with the same face count but other vertices is noticed.
bool SceneBuffers::sameModel(const std::vector<MeshTriangle>& triangles, std::size_t faces) const
{
    if (cornerKeys_.size() != 3 * faces)
        return false;
    for (std::size_t face = 0; face < faces; ++face)
        for (int corner = 0; corner < 3; ++corner)
            if (cornerKeys_[3 * face + static_cast<std::size_t>(corner)] != cornerKey(triangles, face, corner))
                return false;
    return true;
}

void SceneBuffers::rebuild(const std::vector<MeshTriangle>& triangles, std::size_t faces)
{
    cornerKeys_.resize(3 * faces);
    for (std::size_t face = 0; face < faces; ++face)
        for (int corner = 0; corner < 3; ++corner)
            cornerKeys_[3 * face + static_cast<std::size_t>(corner)] = cornerKey(triangles, face, corner);

    // Each face's three sides (A-B, B-C, C-A), sorted by their two keys so
    // that the sides of one edge lie together, in face order, whichever way
    // round each face runs along it. A plain line drawn the other way may
    // take a pixel or two of its length differently: the price of drawing
    // each edge once.
    struct Side {
        std::uint64_t key;
        std::uint32_t slot; // 3 * face + side
    };
    std::vector<Side> sides(3 * faces);
    for (std::size_t slot = 0; slot < sides.size(); ++slot) {
        const std::size_t face = slot / 3;
        const std::uint32_t a = cornerKeys_[slot];
        // The side's end wraps within its face: slot 5 is the last side of face 1 and ends at
        // corner 3.
        const std::uint32_t b = cornerKeys_[3 * face + (slot + 1) % 3];
        const std::uint32_t first = std::min(a, b);
        const std::uint32_t second = std::max(a, b);
        // Putting the smaller key first gives both directions the same sort key: 5 to 2 and 2 to 5
        // both become (2, 5).
        sides[slot] = Side{(std::uint64_t{first} << 32) | second, static_cast<std::uint32_t>(slot)};
    }
    // The slot breaks ties, so the last side of each group belongs to its highest-numbered face.
    std::sort(sides.begin(), sides.end(),
              [](const Side& x, const Side& y) { return x.key != y.key ? x.key < y.key : x.slot < y.slot; });

    edgeCorners_.clear();
    faceEdges_.assign(3 * faces, 0);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const bool last = i + 1 == sides.size() || sides[i + 1].key != sides[i].key;
        // The number of the edge about to be stored. It stays the same through a group, since
        // corners are pushed only at the group's end. Faces with keys 0, 1, 2 and 2, 1, 3 have six
        // sides but five edges: slots 1 and 3 share one, stored as corners 3 and 4.
        const auto edge = static_cast<std::uint32_t>(edgeCorners_.size() / 2);
        faceEdges_[sides[i].slot] = edge;
        if (!last)
            continue;
        // The last face with the edge draws it, in that face's direction.
        const std::uint32_t slot = sides[i].slot;
        const std::uint32_t face = slot / 3;
        edgeCorners_.push_back(slot);
        edgeCorners_.push_back(3 * face + (slot + 1) % 3);
    }
    const std::size_t edges = edgeCorners_.size() / 2;
    litFaces_.assign(edges, 0);
    listSlot_.assign(edges, 0);
    for (EdgeList& list : lists_) {
        list.corners.clear();
        list.edges.clear();
    }
    // No face is lit yet, so each edge starts in the plain list.
    for (std::uint32_t edge = 0; edge < edges; ++edge)
        addToList(edge, 0);

    // Nine floats a face: three corners of three colour components.
    cornerColours_.resize(9 * faces);
    const FaceColour& plain = solidColourOf(false);
    for (std::size_t corner = 0; corner < 3 * faces; ++corner)
        std::copy_n(plain.rgb, 3, &cornerColours_[3 * corner]);
    shown_.assign(faces, 0);
    shownFaces_.clear();
}

// Rows past the frame's faces have nothing to draw.
void SceneBuffers::setHighlighted(std::size_t face, bool highlighted)
{
    // Skipping a face already in the wanted state also keeps the edge counts right, as a repeated
    // call would count its sides twice.
    if (face >= shown_.size() || (shown_[face] != 0) == highlighted)
        return;
    shown_[face] = highlighted ? 1 : 0;
    const FaceColour& colour = solidColourOf(highlighted);
    for (std::size_t corner = 0; corner < 3; ++corner)
        std::copy_n(colour.rgb, 3, &cornerColours_[9 * face + 3 * corner]);
    for (std::size_t side = 0; side < 3; ++side) {
        const std::uint32_t edge = faceEdges_[3 * face + side];
        const std::uint32_t before = litFaces_[edge];
        litFaces_[edge] = highlighted ? before + 1 : before - 1;
        // An edge changes list only when its count leaves or reaches zero. With both of its faces
        // lit the count is 2, and switching one off leaves it in the highlighted list.
        if ((before == 0) != (litFaces_[edge] == 0)) {
            // Removal comes first: listSlot_ holds one position per edge, and adding would
            // overwrite the one needed here.
            removeFromList(edge, before == 0 ? 0 : 1);
            addToList(edge, before == 0 ? 1 : 0);
        }
    }
}

void SceneBuffers::addToList(std::uint32_t edge, int list)
{
    EdgeList& to = lists_[list];
    listSlot_[edge] = static_cast<std::uint32_t>(to.edges.size());
    to.edges.push_back(edge);
    to.corners.push_back(edgeCorners_[2 * static_cast<std::size_t>(edge)]);
    to.corners.push_back(edgeCorners_[2 * static_cast<std::size_t>(edge) + 1]);
}

// The list's last edge takes the removed one's place.
void SceneBuffers::removeFromList(std::uint32_t edge, int list)
{
    EdgeList& from = lists_[list];
    const std::uint32_t slot = listSlot_[edge];
    const std::uint32_t moved = from.edges.back();
    from.edges[slot] = moved;
    from.corners[2 * static_cast<std::size_t>(slot)] = from.corners[from.corners.size() - 2];
    from.corners[2 * static_cast<std::size_t>(slot) + 1] = from.corners.back();
    listSlot_[moved] = slot;
    from.edges.pop_back();
    from.corners.resize(from.corners.size() - 2);
}
