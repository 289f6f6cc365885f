/*
 * Checks the faces of a held model and turns what it finds into messages ready to show. The checks
 * gather the numbers of faces, or of vertices that no face names, and add a finding where the list
 * is not empty. They leave the store unchanged and share nothing but the findings list, so none
 * depends on another having run.
 */
#include "model_checks.h"

#include "anim_format.h"
#include "finding_text.h"
#include "mesh_format.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_set>

namespace {

constexpr int kWeaponStyle = 8;
constexpr unsigned kMaterialSlots = 16;  // the renderer's texture array
constexpr unsigned kMultiSkinSlots = 8;  // an actor's MultiSkins

// The style shares its byte with the effect flags, which must be masked off before styles are
// compared.
int styleOf(const MeshTriangle& triangle)
{
    return triangle.polyType() & kStyleMask;
}

bool inRange(const MeshTriangle& triangle, unsigned vertices)
{
    return triangle.vertexA() < vertices && triangle.vertexB() < vertices && triangle.vertexC() < vertices;
}

// Exact on the files' grids: the positions are small multiples of a power of
// two, so their differences and products are exact in double.
bool noArea(const Vec3f& a, const Vec3f& b, const Vec3f& c)
{
    // This is the cross product of the two edges from a. For (0,0,0), (1,0,0), (2,0,0) all three
    // parts are 0, so the corners lie in a line; with (0,1,0) as the third corner the last part is
    // 1. Widening to double comes before the subtraction, as a float difference could be rounded.
    const double ux = double{b.x} - a.x, uy = double{b.y} - a.y, uz = double{b.z} - a.z;
    const double vx = double{c.x} - a.x, vy = double{c.y} - a.y, vz = double{c.z} - a.z;
    return uy * vz - uz * vy == 0 && uz * vx - ux * vz == 0 && ux * vy - uy * vx == 0;
}

// A held frame's vertices, decoded into positions (whose size it sets).
void decodeFrame(const ModelStore& store, const Frame& frame, std::vector<Vec3f>& positions)
{
    const AnimLayout layout = store.animLayout();
    // This size is what flatIn later tests corners against. The vector is reused from frame to
    // frame, which saves allocating.
    positions.resize(frameVertexCount(frame, layout, store.vertexCount()));
    for (std::size_t v = 0; v < positions.size(); ++v)
        positions[v] = decodeFrameVertex(frame, layout, v);
}

// Whether the face has no area in the frame; false when the frame lacks a corner.
bool flatIn(const std::vector<Vec3f>& frame, const MeshTriangle& triangle)
{
    const std::size_t a = triangle.vertexA(), b = triangle.vertexB(), c = triangle.vertexC();
    // This also keeps a corner past the vertex count from being used as an index; checkFaceFields
    // reports such faces.
    if (a >= frame.size() || b >= frame.size() || c >= frame.size())
        return false;
    return noArea(frame[a], frame[b], frame[c]);
}

// Callers build the message before the test in here, so facesDo and its helpers also run for an
// empty list, and the text is then thrown away.
void addIfAny(std::vector<Finding>& findings, FindingId id, const ModelStore& store, std::vector<int> faces,
              const std::string& message)
{
    if (!faces.empty())
        findings.push_back({id, store.dataPath, std::move(faces), 0, message});
}

// "1 face (4) has" / "3 faces (4, 7 and 9) have"
std::string facesDo(const std::vector<int>& faces, const char* one, const char* many)
{
    return countedText(faces.size(), "face", "faces") + " (" + listedNumbers(faces) + ") " +
           (faces.size() == 1 ? one : many);
}

const char* them(const std::vector<int>& faces)
{
    return faces.size() == 1 ? "it" : "them";
}

// One face can land in several lists, say with style 8 and texture number 9, but the two texture
// lists exclude each other: 16 goes to material16, 9 to material8.
void checkFaceFields(const ModelStore& store, const GameProfile& profile, std::vector<Finding>& findings)
{
    const unsigned vertices = store.vertexCount();
    std::vector<int> outOfRange, meaningless, material16, material8, weapons;
    // A set lists each style once and in rising order, however many faces have it.
    std::set<int> styles;
    for (std::size_t t = 0; t < store.heldFaceCount(); ++t) {
        const MeshTriangle& triangle = store.triangles[t];
        const int face = static_cast<int>(t);
        if (!inRange(triangle, vertices))
            outOfRange.push_back(face);
        const int style = styleOf(triangle);
        if (!styleHasMeaning(profile, style)) {
            meaningless.push_back(face);
            styles.insert(style);
        }
        if (style == kWeaponStyle)
            weapons.push_back(face);
        if (triangle.materialIndex() >= kMaterialSlots)
            material16.push_back(face);
        else if (triangle.materialIndex() >= kMultiSkinSlots)
            material8.push_back(face);
    }
    addIfAny(findings, FindingId::VertexOutOfRange, store, outOfRange,
             facesDo(outOfRange, "names", "name") + " a vertex at or past the vertex count " +
                 std::to_string(vertices) + ": the game's renderer reads memory past the frame");
    addIfAny(findings, FindingId::StyleWithoutMeaning, store, meaningless,
             facesDo(meaningless, "has", "have") + " a style the game gives no meaning (" +
                 listedNumbers(std::vector<int>(styles.begin(), styles.end())) + "): the game draws " +
                 (meaningless.size() == 1 ? "it as an opaque one-sided face" : "them as opaque one-sided faces"));
    addIfAny(findings, FindingId::Material16OrMore, store, material16,
             facesDo(material16, "uses", "use") + " texture number 16 or more: the game stops on an assertion when " +
                 "it draws " + them(material16) + "; use 0-7");
    addIfAny(findings, FindingId::Material8OrMore, store, material8,
             facesDo(material8, "uses", "use") + " texture number 8-15: an actor's MultiSkins has 8 slots, so no " +
                 "skin can be given to " + them(material8) + " per actor");
    // A single weapon triangle is no finding; the list is reported from two on.
    if (weapons.size() > 1)
        addIfAny(findings, FindingId::SeveralWeaponTriangles, store, weapons,
                 facesDo(weapons, "is a", "are") + " weapon triangles (style 8): the last one drawn wins, keep one");
}

void checkDuplicates(const ModelStore& store, std::vector<Finding>& findings)
{
    std::unordered_set<std::uint64_t> seen;
    std::vector<int> repeats;
    for (std::size_t t = 0; t < store.heldFaceCount(); ++t) {
        const MeshTriangle& triangle = store.triangles[t];
        // Sorting makes the key blind to order and winding: (7, 2, 5) and its mirror (5, 2, 7)
        // both become 2, 5, 7. The elements are 64 bits wide so that the shift by 32 loses
        // nothing, and the three numbers do not overlap as long as each is below 65536.
        std::array<std::uint64_t, 3> corners{triangle.vertexA(), triangle.vertexB(), triangle.vertexC()};
        std::sort(corners.begin(), corners.end());
        // insert reports false for a key already there, so the first face of a group is not listed
        // but the later ones are.
        if (!seen.insert(corners[0] << 32 | corners[1] << 16 | corners[2]).second)
            repeats.push_back(static_cast<int>(t));
    }
    addIfAny(findings, FindingId::DuplicateFaces, store, repeats,
             facesDo(repeats, "uses", "use") + " the same three vertices as an earlier face (same or mirrored): they "
                                  "z-fight and cost drawing time");
}

// Frame by frame, so only one frame's positions are held, and per face how
// many frames it is flat in and the first.
void checkAreas(const ModelStore& store, std::vector<Finding>& findings)
{
    // Taking the smaller count keeps the loop below from indexing store.frames past its end.
    const std::size_t frames = std::min<std::size_t>(store.frames.size(), store.frameCount());
    if (frames == 0)
        return;
    const std::size_t faces = store.heldFaceCount();
    std::vector<std::uint32_t> flatFrames(faces, 0);
    // Starts one past the last frame, so that the first flat frame replaces it through min.
    std::vector<std::uint32_t> firstFlat(faces, static_cast<std::uint32_t>(frames));
    std::vector<Vec3f> positions;
    for (std::size_t f = 0; f < frames; ++f) {
        decodeFrame(store, store.frames[f], positions);
        for (std::size_t t = 0; t < faces; ++t)
            if (flatIn(positions, store.triangles[t])) {
                firstFlat[t] = std::min(firstFlat[t], static_cast<std::uint32_t>(f));
                ++flatFrames[t];
            }
    }
    std::vector<int> flatAlways, flatAtStart, weaponFlat;
    std::size_t firstFlatWeaponFrame = 0;
    for (std::size_t t = 0; t < faces; ++t) {
        const int face = static_cast<int>(t);
        if (flatFrames[t] == 0)
            continue;
        // Weapon triangles are sorted out first, since for them a single flat frame is enough.
        // With 10 frames, another face that is flat in all 10 goes to flatAlways, one flat in
        // frames 0 and 3 to flatAtStart, and one flat in frame 4 alone is not reported.
        if (styleOf(store.triangles[t]) == kWeaponStyle) {
            if (weaponFlat.empty())
                firstFlatWeaponFrame = firstFlat[t];
            weaponFlat.push_back(face);
        } else if (flatFrames[t] == frames) {
            flatAlways.push_back(face);
        } else if (firstFlat[t] == 0) {
            flatAtStart.push_back(face);
        }
    }
    addIfAny(findings, FindingId::DegenerateWeaponTriangle, store, weaponFlat,
             std::string(weaponFlat.size() == 1 ? "weapon triangle " : "weapon triangles ") +
                 listedNumbers(weaponFlat) + (weaponFlat.size() == 1 ? " has" : " have") +
                 " corners that coincide or lie in a line (first in frame " + std::to_string(firstFlatWeaponFrame) +
                 "): the weapon has no orientation there");
    addIfAny(findings, FindingId::ZeroAreaFaces, store, flatAlways,
             facesDo(flatAlways, "has", "have") + " no area in any frame: nothing is drawn for them");
    addIfAny(findings, FindingId::ZeroAreaFaces, store, flatAtStart,
             facesDo(flatAtStart, "has", "have") + " no area in frame 0, though they do in later frames");
}

void checkUnusedVertices(const ModelStore& store, std::vector<Finding>& findings)
{
    if (store.dataFileIncomplete())
        return; // a vertex may be named by a face not read
    // One mark per vertex. A corner number past the end is skipped below, as it has no mark to
    // set.
    std::vector<std::uint8_t> used(store.vertexCount(), 0);
    for (std::size_t t = 0; t < store.heldFaceCount(); ++t)
        for (int corner = 0; corner < 3; ++corner)
            if (store.triangles[t].vertex(corner) < used.size())
                used[store.triangles[t].vertex(corner)] = 1;
    // With 4 vertices and the one face (0, 1, 3), vertex 2 is listed.
    std::vector<int> unused;
    for (std::size_t v = 0; v < used.size(); ++v)
        if (!used[v])
            unused.push_back(static_cast<int>(v));
    // The finding is about vertices, so its face list stays empty; addIfAny, which adds nothing
    // for an empty face list, cannot serve here.
    if (!unused.empty())
        findings.push_back({FindingId::UnusedVertices, store.dataPath, {}, 0,
                            countedText(unused.size(), "vertex", "vertices") + " (" + listedNumbers(unused) +
                                ") are named by no face: they are animated and stored for nothing"});
}

} // namespace

// Without frames only the area check is left out, since the others need no more than face fields
// and the vertex count.
std::vector<Finding> checkModelFaces(const ModelStore& store, const GameProfile& profile, bool withFrames)
{
    std::vector<Finding> findings;
    checkFaceFields(store, profile, findings);
    checkDuplicates(store, findings);
    if (withFrames)
        checkAreas(store, findings);
    checkUnusedVertices(store, findings);
    return findings;
}
