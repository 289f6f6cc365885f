#pragma once
// A faces export laid on a model by face number: the export holds no
// positions, so a row describes its face only when it names the same vertex
// numbers, corner for corner.

#include "face_export.h"
#include "face_matching.h"

#include <string>
#include <vector>

struct FaceNumberMatch {
    // Never mirrored; a face without a row of its own is Unmatched, a face
    // listed twice Ambiguous.
    MirroredMatching match;
    // The target's faces with the attributes the rows give them: what the
    // matched faces copy.
    std::vector<MeshTriangle> reference;
    // The export's problems, then each row that names no face, a face out of
    // range or one listed twice, and each conflict: "line N: ...".
    std::vector<std::string> notes;
};

// False, with the reason in refusal, when the export lists another number of
// faces than target has.
bool matchByFaceNumber(const FaceExport& faces, const std::vector<MeshTriangle>& target, FaceNumberMatch& out,
                       std::string& refusal);
