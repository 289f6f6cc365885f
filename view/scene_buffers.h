#pragma once
// What the view's passes send besides the frame's corner positions, kept
// between redraws: a colour per corner for the solid pass, and the model's
// edges, each shared edge once, split into plain and highlighted lists for
// the wireframe pass. Updated where the model or the highlights changed; the
// positions themselves are the FrameVertexBuffer, so a new frame costs nothing.

#include "highlight_set.h"
#include "mesh_format.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Colours of the faces and their outlines, red for highlighted faces.
struct FaceColour {
    float rgb[3];
};
const FaceColour& solidColourOf(bool highlighted);
const FaceColour& wireColourOf(bool highlighted);

class SceneBuffers {
public:
    // faces: the faces the frame buffer holds. The edges follow the
    // triangles' vertex indices; a face past the triangles has edges of its
    // own. Each edge is drawn once, whichever way its faces run along it.
    void update(const std::vector<MeshTriangle>& triangles, std::size_t faces, const HighlightSet& highlights);

    // Three floats per corner, nine per face, in face order.
    const std::vector<float>& cornerColours() const { return cornerColours_; }
    // The faces' normals for the frame on show (see face_normals.h); set again
    // for each picture, as the frame may have changed.
    void updateNormals(const std::vector<float>& corners, bool frontClockwise);
    const std::vector<float>& normals() const { return normals_; }
    // Pairs of corner indices into the frame buffer (3 per face): edges of
    // no highlighted face, and edges of at least one.
    const std::vector<std::uint32_t>& plainEdges() const { return lists_[0].corners; }
    const std::vector<std::uint32_t>& highlightedEdges() const { return lists_[1].corners; }

private:
    // Edges in no particular order: one pass draws them all in one colour.
    struct EdgeList {
        std::vector<std::uint32_t> corners;
        std::vector<std::uint32_t> edges;
    };

    bool sameModel(const std::vector<MeshTriangle>& triangles, std::size_t faces) const;
    void rebuild(const std::vector<MeshTriangle>& triangles, std::size_t faces);
    void setHighlighted(std::size_t face, bool highlighted);
    void addToList(std::uint32_t edge, int list);
    void removeFromList(std::uint32_t edge, int list);

    std::vector<std::uint32_t> cornerKeys_;   // what the edges were built from, 3 per face
    std::vector<std::uint32_t> edgeCorners_;  // 2 per edge, from the last face that has it
    std::vector<std::uint32_t> faceEdges_;    // 3 per face
    std::vector<std::uint32_t> litFaces_;     // per edge: how many highlighted faces have it
    std::vector<std::uint32_t> listSlot_;     // per edge: its place in its list
    EdgeList lists_[2];
    std::vector<float> cornerColours_;
    std::vector<float> normals_;
    std::vector<std::uint8_t> shown_;         // per face: drawn highlighted
    std::vector<std::int32_t> shownFaces_;    // the faces drawn highlighted, as the set listed them
};
