/*
 * Turns an export into the same result that matching by position gives, so both can be handled
 * alike. Each row is checked for its face number, for repeats and for its vertex numbers; one that
 * passes is laid on a copy of the target through editOfRow, and its face is matched to itself.
 */
#include "face_number_match.h"

bool matchByFaceNumber(const FaceExport& faces, const std::vector<MeshTriangle>& target, FaceNumberMatch& out,
                       std::string& refusal)
{
    // Checked before out is touched, so a refusal leaves it as it was.
    if (faces.rows.size() != target.size()) {
        refusal = "the faces export lists " + std::to_string(faces.rows.size()) + " faces, the model has " +
                  std::to_string(target.size()) + ": a faces export holds no positions and is laid on by face number only";
        return false;
    }
    out.notes = faces.problems;
    out.reference = target;
    FaceMatching& matching = out.match.matching;
    matching.faces.assign(target.size(), FaceMatch{});
    std::vector<bool> seen(target.size());
    for (const FaceExportRow& row : faces.rows) {
        const std::string at = "line " + std::to_string(row.line) + ": ";
        if (row.face < 0 || static_cast<std::size_t>(row.face) >= target.size()) {
            out.notes.push_back(at + (row.face < 0 ? "names no face" : "face " + std::to_string(row.face) + " is out of range"));
            continue;
        }
        const auto face = static_cast<std::size_t>(row.face);
        if (seen[face]) {
            out.notes.push_back(at + "face " + std::to_string(face) + " is listed twice");
            // Takes back a match made by the earlier row. With three faces and rows for 0, 1 and
            // 1, face 0 can match, 1 is Ambiguous and 2 Unmatched.
            matching.faces[face].kind = MatchKind::Ambiguous;
            continue;
        }
        // Set before the vertex check, so a row with other vertex numbers still counts as a
        // listing.
        seen[face] = true;
        const MeshTriangle& t = target[face];
        if (!row.vertices || (*row.vertices)[0] != t.vertexA() || (*row.vertices)[1] != t.vertexB() ||
            (*row.vertices)[2] != t.vertexC())
            continue;
        const RowEdit edit = editOfRow(row, t);
        for (const std::string& conflict : edit.conflicts)
            out.notes.push_back(at + conflict);
        out.reference[face].setPolyType(edit.polyType);
        out.reference[face].setMaterialIndex(edit.material);
        matching.faces[face] = {MatchKind::Matched, static_cast<std::uint32_t>(face), 0, {}};
    }
    // Counted only after the last row, because a repeat can still change a face from Matched to
    // Ambiguous.
    for (const FaceMatch& m : matching.faces) {
        if (m.kind == MatchKind::Matched)
            ++matching.counts.matched;
        else if (m.kind == MatchKind::Ambiguous)
            ++matching.counts.ambiguous;
        else
            ++matching.counts.unmatched;
    }
    return true;
}
