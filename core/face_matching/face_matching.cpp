/*
 * Matches faces by where their corners sit. matchFaces sorts the corners of the reference by grid
 * cell, looks up the cells around corner 0 of each target face, and checks the other two corners
 * in both directions round. Faces that fit go into one list per winding, from which decide picks a
 * result. matchFacesMirrored runs this on the plain reference, a mirrored copy, or both, and keeps
 * one outcome. Cell size and tolerance both come from matchTolerance and must stay in step, or the
 * lookup would miss corners.
 */
#include "face_matching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

Vec3f gridStep(AnimLayout layout)
{
    constexpr float k16 = 1.0f / 256.0f;
    return layout == AnimLayout::Packed ? Vec3f{0.125f, 0.125f, 0.25f} : Vec3f{k16, k16, k16};
}

// Cells are one coarse grid step wide, twice the tolerance, so every
// position within the tolerance of a point lies in one of the two cells
// nearest to it on each axis.
struct Grid {
    Vec3f cell;

    // 21 bits a coordinate: positions lie within +-2^15 cells of the origin.
    static std::uint64_t key(std::int64_t x, std::int64_t y, std::int64_t z)
    {
        // Moves negative cell numbers into the positive range before masking: cell -1 becomes
        // 1048575, so it cannot spill into the bits of the next coordinate.
        constexpr std::int64_t kOffset = std::int64_t{1} << 20;
        constexpr std::uint64_t kMask = (std::uint64_t{1} << 21) - 1;
        return (static_cast<std::uint64_t>(x + kOffset) & kMask) | ((static_cast<std::uint64_t>(y + kOffset) & kMask) << 21) |
               ((static_cast<std::uint64_t>(z + kOffset) & kMask) << 42);
    }

    // Floor, not a plain cast, which rounds towards zero and would put -0.5 and 0.5 in the same
    // cell.
    static std::int64_t index(float value, float cell) { return static_cast<std::int64_t>(std::floor(value / cell)); }

    std::uint64_t cellOf(Vec3f p) const { return key(index(p.x, cell.x), index(p.y, cell.y), index(p.z, cell.z)); }

    // The eight cells that may hold a position within the tolerance of p.
    std::array<std::uint64_t, 8> cellsNear(Vec3f p) const
    {
        // Taking off half a cell picks the lower of the two nearest cells. At 3.2 cells this gives
        // 2, so cells 2 and 3 are searched, covering the reach 2.7 to 3.7; at 3.7 it gives 3, so
        // cells 3 and 4.
        const std::int64_t x = index(p.x / cell.x - 0.5f, 1.0f);
        const std::int64_t y = index(p.y / cell.y - 0.5f, 1.0f);
        const std::int64_t z = index(p.z / cell.z - 0.5f, 1.0f);
        std::array<std::uint64_t, 8> cells{};
        // The three low bits of i choose the lower or upper cell on x, y and z, so each of the
        // eight combinations comes up once.
        for (int i = 0; i < 8; ++i)
            cells[static_cast<std::size_t>(i)] = key(x + (i & 1), y + ((i >> 1) & 1), z + ((i >> 2) & 1));
        return cells;
    }
};

struct CornerEntry {
    std::uint64_t cell;
    std::uint32_t face;
    std::uint8_t corner;

    // Compares the cell alone, so that equal_range finds every corner in a cell whatever its face
    // and corner number.
    bool operator<(const CornerEntry& other) const { return cell < other.cell; }
};

// False as soon as a corner names a vertex without a position; corners may then be partly filled
// and must not be used.
bool cornersOf(const MatchMesh& mesh, const MeshTriangle& triangle, std::array<Vec3f, 3>& corners)
{
    for (int k = 0; k < 3; ++k) {
        const std::uint16_t vertex = triangle.vertex(k);
        if (vertex >= mesh.positions.size())
            return false;
        corners[static_cast<std::size_t>(k)] = mesh.positions[vertex];
    }
    return true;
}

// Each axis is tested by itself, limits included, since the packed layout is coarser in Z than in
// X and Y.
bool near(Vec3f a, Vec3f b, Vec3f tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance.x && std::fabs(a.y - b.y) <= tolerance.y &&
           std::fabs(a.z - b.z) <= tolerance.z;
}

// How far apart the skin coordinates of target corner k and reference
// corner map(k) lie, summed over the corners.
template <class Map>
int skinDistance(const MeshTriangle& target, const MeshTriangle& reference, Map map)
{
    int distance = 0;
    for (int k = 0; k < 3; ++k) {
        const int r = map(k);
        distance += std::abs(int{target.u(k)} - int{reference.u(r)}) + std::abs(int{target.v(k)} - int{reference.v(r)});
    }
    return distance;
}

struct Candidate {
    std::uint32_t face;
    std::uint8_t rotation;
    int distance;
};

// Keeps one entry per face, so that a single face fitting in two rotations is not later taken for
// a tie between two faces.
void addCandidate(std::vector<Candidate>& list, Candidate candidate)
{
    for (Candidate& held : list)
        if (held.face == candidate.face) {
            // A face with coinciding corners fits in several rotations: its closest counts.
            if (candidate.distance < held.distance)
                held = candidate;
            return;
        }
    list.push_back(candidate);
}

std::vector<std::uint32_t> facesOf(const std::vector<Candidate>& list)
{
    std::vector<std::uint32_t> faces;
    for (const Candidate& c : list)
        faces.push_back(c.face);
    // Candidates arrive in cell order; sorting gives the ascending face numbers that FaceMatch
    // promises.
    std::sort(faces.begin(), faces.end());
    return faces;
}

// The other winding counts only when no face fits in the same winding. With both lists empty the
// match keeps its default, Unmatched.
FaceMatch decide(const std::vector<Candidate>& same, const std::vector<Candidate>& other)
{
    FaceMatch match;
    if (same.empty()) {
        if (!other.empty()) {
            match.kind = MatchKind::OtherWinding;
            match.candidates = facesOf(other);
        }
        return match;
    }
    int best = std::numeric_limits<int>::max();
    std::size_t bestCount = 0;
    const Candidate* winner = nullptr;
    // A closer face restarts the count. Distances 4, 0, 0 give best 4 with count 1, then best 0
    // with count 1, then count 2: Ambiguous between the last two, the first left out.
    for (const Candidate& c : same) {
        if (c.distance < best) {
            best = c.distance;
            bestCount = 1;
            winner = &c;
        } else if (c.distance == best) {
            ++bestCount;
        }
    }
    if (bestCount > 1) {
        match.kind = MatchKind::Ambiguous;
        std::vector<Candidate> tied;
        for (const Candidate& c : same)
            if (c.distance == best)
                tied.push_back(c);
        match.candidates = facesOf(tied);
        return match;
    }
    match.kind = MatchKind::Matched;
    match.reference = winner->face;
    match.rotation = winner->rotation;
    return match;
}

void count(MatchCounts& counts, MatchKind kind)
{
    switch (kind) {
    case MatchKind::Matched:
        ++counts.matched;
        break;
    case MatchKind::Unmatched:
        ++counts.unmatched;
        break;
    case MatchKind::Ambiguous:
        ++counts.ambiguous;
        break;
    case MatchKind::OtherWinding:
        ++counts.otherWinding;
        break;
    case MatchKind::MissingVertex:
        ++counts.missingVertex;
        break;
    }
}

} // namespace

Vec3f matchTolerance(AnimLayout a, AnimLayout b)
{
    const Vec3f sa = gridStep(a);
    const Vec3f sb = gridStep(b);
    // The coarser step wins on each axis: packed against 16-bit gives 0.0625, 0.0625, 0.125, and
    // 16-bit on both sides gives 1/512 throughout.
    return {std::max(sa.x, sb.x) / 2, std::max(sa.y, sb.y) / 2, std::max(sa.z, sb.z) / 2};
}

MatchMesh matchMeshOf(const std::vector<MeshTriangle>& triangles, const Frame& frame, AnimLayout layout,
                      std::size_t vertexCount)
{
    MatchMesh mesh;
    mesh.triangles = triangles;
    mesh.layout = layout;
    // When the frame holds fewer vertices than the model, positions stays shorter, and cornersOf
    // turns down any face naming a vertex past its end.
    const std::size_t held = frameVertexCount(frame, layout, vertexCount);
    mesh.positions.reserve(held);
    for (std::size_t v = 0; v < held; ++v)
        mesh.positions.push_back(decodeFrameVertex(frame, layout, v));
    return mesh;
}

MeshTriangle mirroredTriangle(MeshTriangle triangle)
{
    auto& b = triangle.bytes;
    std::swap_ranges(b.begin() + 2, b.begin() + 4, b.begin() + 4);   // vertex numbers B, C
    std::swap_ranges(b.begin() + 10, b.begin() + 12, b.begin() + 12); // skin coordinates B, C
    return triangle;
}

MatchMesh mirroredMesh(const MatchMesh& mesh)
{
    // Negating X alone would reverse every winding and turn matches into OtherWinding; swapping B
    // and C restores it. Rotations found against this copy count its corners, so its corner 1 is
    // corner 2 of the original face.
    MatchMesh mirrored = mesh;
    for (Vec3f& p : mirrored.positions)
        p.x = -p.x;
    for (MeshTriangle& t : mirrored.triangles)
        t = mirroredTriangle(t);
    return mirrored;
}

FaceMatching matchFaces(const MatchMesh& target, const MatchMesh& reference)
{
    const Vec3f tolerance = matchTolerance(target.layout, reference.layout);
    const Grid grid{{2 * tolerance.x, 2 * tolerance.y, 2 * tolerance.z}};

    std::vector<CornerEntry> entries;
    entries.reserve(reference.triangles.size() * 3);
    std::vector<std::array<Vec3f, 3>> referenceCorners(reference.triangles.size());
    std::vector<bool> referenceWhole(reference.triangles.size());
    for (std::size_t f = 0; f < reference.triangles.size(); ++f) {
        // A face lacking a vertex adds no entries and so is never a candidate, but it keeps its
        // slot so that indices remain face numbers.
        referenceWhole[f] = cornersOf(reference, reference.triangles[f], referenceCorners[f]);
        if (!referenceWhole[f])
            continue;
        for (std::uint8_t k = 0; k < 3; ++k)
            entries.push_back({grid.cellOf(referenceCorners[f][k]), static_cast<std::uint32_t>(f), k});
    }
    std::sort(entries.begin(), entries.end());

    FaceMatching result;
    result.faces.resize(target.triangles.size());
    std::vector<Candidate> same;
    std::vector<Candidate> other;
    for (std::size_t t = 0; t < target.triangles.size(); ++t) {
        const MeshTriangle& triangle = target.triangles[t];
        std::array<Vec3f, 3> corners{};
        FaceMatch& match = result.faces[t];
        if (!cornersOf(target, triangle, corners)) {
            match.kind = MatchKind::MissingVertex;
            count(result.counts, match.kind);
            continue;
        }
        same.clear();
        other.clear();
        std::size_t examined = 0;
        // Searching from corner 0 is enough, because all three corners of each reference face are
        // entered: whichever one it sits on gives the rotation.
        for (std::uint64_t cell : grid.cellsNear(corners[0])) {
            const auto range = std::equal_range(entries.begin(), entries.end(), CornerEntry{cell, 0, 0});
            // The whole range is counted before it is walked, so a crowded cell is given up
            // without looking at its corners.
            examined += static_cast<std::size_t>(range.second - range.first);
            if (examined > kMaxCornersAtOnePlace)
                break;
            for (auto it = range.first; it != range.second; ++it) {
                const std::array<Vec3f, 3>& ref = referenceCorners[it->face];
                const int r = it->corner;
                // A cell also holds corners farther off than the tolerance, so sharing one is not
                // yet a fit.
                if (!near(corners[0], ref[static_cast<std::size_t>(r)], tolerance))
                    continue;
                // Target corner k falls on reference corner r + k in the same winding and r - k in
                // the other. For r = 1, corners 1 and 2 fall on 2 and 0 forward, on 0 and 2
                // backward; the added 3 keeps the remainder from going negative.
                const auto forward = [r](int k) { return (r + k) % 3; };
                const auto backward = [r](int k) { return (r + 3 - k) % 3; };
                const MeshTriangle& refTriangle = reference.triangles[it->face];
                if (near(corners[1], ref[static_cast<std::size_t>(forward(1))], tolerance) &&
                    near(corners[2], ref[static_cast<std::size_t>(forward(2))], tolerance))
                    addCandidate(same, {it->face, static_cast<std::uint8_t>(r), skinDistance(triangle, refTriangle, forward)});
                else if (near(corners[1], ref[static_cast<std::size_t>(backward(1))], tolerance) &&
                         near(corners[2], ref[static_cast<std::size_t>(backward(2))], tolerance))
                    addCandidate(other, {it->face, static_cast<std::uint8_t>(r), 0});
            }
        }
        // Candidates gathered before the search broke off are dropped, since a better or equal one
        // may lie among the corners not looked at.
        if (examined > kMaxCornersAtOnePlace) {
            match.kind = MatchKind::Ambiguous; // candidates left empty: too many to tell
        } else {
            match = decide(same, other);
        }
        count(result.counts, match.kind);
    }
    return result;
}

bool mirrorMatchesClearlyMore(std::size_t plainMatched, std::size_t mirroredMatched, std::size_t targetFaces)
{
    // The margin is a twentieth of the faces, rounded up: 48 faces give 67 / 20 = 3, so 30 plain
    // matches need at least 33 mirrored. The floor of 1 matters only for a target without faces.
    const std::size_t margin = std::max<std::size_t>(1, (targetFaces + 19) / 20);
    return mirroredMatched >= plainMatched + margin;
}

MirroredMatching matchFacesMirrored(const MatchMesh& target, const MatchMesh& reference, MirrorChoice choice)
{
    MirroredMatching result;
    // When mirroring is asked for, the plain way is not tried: comparedBoth stays false and
    // otherMatched 0.
    if (choice == MirrorChoice::Mirrored) {
        result.matching = matchFaces(target, mirroredMesh(reference));
        result.mirrored = true;
        return result;
    }
    result.matching = matchFaces(target, reference);
    result.comparedBoth = true;
    // A whole match cannot be bettered.
    if (result.matching.counts.matched == target.triangles.size()) {
        // The mirrored match is skipped here, so otherMatched holds no result. A target without
        // faces also ends here, unmirrored.
        result.comparedBoth = false;
        return result;
    }
    FaceMatching mirrored = matchFaces(target, mirroredMesh(reference));
    if (mirrorMatchesClearlyMore(result.matching.counts.matched, mirrored.counts.matched, target.triangles.size())) {
        // The plain count must be saved before the mirrored matching replaces it.
        result.otherMatched = result.matching.counts.matched;
        result.matching = std::move(mirrored);
        result.mirrored = true;
    } else {
        result.otherMatched = mirrored.counts.matched;
    }
    return result;
}
