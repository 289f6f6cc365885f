#pragma once
// Finds, for every face of a target mesh, the face of a reference mesh that
// sits on the same corner positions in a compared frame: whatever the order
// of the faces, the numbering of the vertices, the corner a face starts at,
// split or welded vertices, or the animation layout of either side. Corner
// positions are hashed on the coarser grid of the two layouts, so a match
// takes one pass over each mesh, never a search of every pair of faces.

#include "anim_format.h"
#include "mesh_format.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One side of a match: its faces and where each vertex sits in the compared
// frame, in the layout that frame was stored in.
struct MatchMesh {
    std::vector<MeshTriangle> triangles;
    std::vector<Vec3f> positions;
    AnimLayout layout = AnimLayout::Packed;
};

// The distance two positions may lie apart on each axis and still be the
// same corner: half a grid step of the coarser of the two layouts (packed
// X and Y 1/8, Z 1/4; 16-bit 1/256).
Vec3f matchTolerance(AnimLayout a, AnimLayout b);

// The mesh of one held frame: a vertex the frame lacks has no position, and
// a face naming it matches nothing.
MatchMesh matchMeshOf(const std::vector<MeshTriangle>& triangles, const Frame& frame, AnimLayout layout,
                      std::size_t vertexCount);

// A face seen through the mirror: corners B and C swapped, vertex numbers
// and skin coordinates alike, every other byte as it was.
MeshTriangle mirroredTriangle(MeshTriangle triangle);

// The reference as seen through a mirror: X negated, and corners B and C of
// every face swapped (vertex numbers and skin coordinates), so that faces
// keep facing outwards. Face numbers stay as they were.
MatchMesh mirroredMesh(const MatchMesh& mesh);

enum class MatchKind {
    Matched,       // exactly one best reference face
    Unmatched,     // no reference face on these corners
    Ambiguous,     // several reference faces on these corners, equally close in skin coordinates
    OtherWinding,  // a reference face on these corners, wound the other way round
    MissingVertex, // a corner names a vertex the frame does not have
};

struct FaceMatch {
    MatchKind kind = MatchKind::Unmatched;
    // Matched: the reference face; target corner k sits on its corner
    // (k + rotation) % 3.
    std::uint32_t reference = 0;
    std::uint8_t rotation = 0;
    // Ambiguous and OtherWinding: the reference faces in question, ascending
    // (none for a face among too many, see kMaxCornersAtOnePlace).
    std::vector<std::uint32_t> candidates;
};

struct MatchCounts {
    std::size_t matched = 0;
    std::size_t unmatched = 0;
    std::size_t ambiguous = 0;
    std::size_t otherWinding = 0;
    std::size_t missingVertex = 0;
};

// A file can pile every corner on one place, which would make the match
// quadratic; a target face with more reference corners than this near its
// first corner is Ambiguous, with no candidates listed. Real models share a
// vertex among a few dozen faces.
constexpr std::size_t kMaxCornersAtOnePlace = 4096;

// One face match per target face, in target order.
struct FaceMatching {
    std::vector<FaceMatch> faces;
    MatchCounts counts;
};

// Matches target against reference as given (mirror it first with
// mirroredMesh to match a mirrored reference). Among reference faces on the
// same corners in the same winding, the one whose skin coordinates lie
// closest to the target face's wins; a tie is Ambiguous.
FaceMatching matchFaces(const MatchMesh& target, const MatchMesh& reference);

enum class MirrorChoice {
    Auto,     // mirrored only when that matches clearly more faces
    Mirrored, // always mirrored
};

struct MirroredMatching {
    FaceMatching matching;
    bool mirrored = false;
    // Auto: how many faces the choice not taken matched.
    std::size_t otherMatched = 0;
    bool comparedBoth = false;
};

// "Clearly more": at least one face and 5 % of the target's faces more than
// the plain match, so a symmetric model, which matches nearly whole either
// way, stays unmirrored.
bool mirrorMatchesClearlyMore(std::size_t plainMatched, std::size_t mirroredMatched, std::size_t targetFaces);

MirroredMatching matchFacesMirrored(const MatchMesh& target, const MatchMesh& reference, MirrorChoice choice);
