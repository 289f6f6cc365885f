#include "mesh_pair.h"

#include <new>

namespace {

constexpr std::uint32_t kPfInvisible = 0x1;
constexpr std::uint32_t kPfMasked = 0x2;
constexpr std::uint32_t kPfTranslucent = 0x4;
constexpr std::uint32_t kPfEnvironment = 0x10;
constexpr std::uint32_t kPfModulated = 0x40;
constexpr std::uint32_t kPfTwoSided = 0x100;
constexpr std::uint32_t kPfNoSmooth = 0x800;
constexpr std::uint32_t kPfFlat = 0x4000;
constexpr std::uint32_t kPfAlphaBlend = 0x20000; // Unreal 227
constexpr std::uint32_t kPfUnlit = 0x400000;

constexpr std::uint8_t kStyleWeapon = 8;
constexpr std::size_t kMaxCount = 0xFFFF;
constexpr std::uint32_t kNoMaterial = 1u << 16; // a texture slot a face cannot name

// A face's corner as the data file holds it: the vertex number in the low
// 16 bits, U and V above them; kNoCorner where it names no vertex of the pair.
using Corner = std::uint64_t;
constexpr Corner kNoCorner = Corner{1} << 32;

Corner corner(std::size_t vertex, std::uint8_t u, std::uint8_t v)
{
    // A vertex past 16 bits makes the pair too large, which is refused once its faces are built.
    return (vertex & 0xFFFF) | Corner{u} << 16 | Corner{v} << 24;
}

// Makes t the data file's record of a face: three vertex numbers, the
// polyType, each corner's U and V, the material number; the rest 0. Written
// in place, two words at a time: tens of thousands of faces go through here.
void setTriangle(MeshTriangle& t, Corner a, Corner b, Corner c, std::uint8_t polyType, std::uint8_t material)
{
    writeU64LE(&t.bytes[0], (a & 0xFFFF) | (b & 0xFFFF) << 16 | (c & 0xFFFF) << 32 | std::uint64_t{polyType} << 48);
    writeU64LE(&t.bytes[8], (a >> 16 & 0xFFFF) | (b >> 16 & 0xFFFF) << 16 | (c >> 16 & 0xFFFF) << 32 |
                                std::uint64_t{material} << 48);
}

bool materialFits(std::int32_t textureIndex)
{
    return textureIndex >= 0 && textureIndex <= 0xFF;
}

// The pair's vertices and where each frame's start in the mesh's array.
struct VertexPlan {
    std::size_t pairVerts = 0;   // vertices a frame of the pair holds
    std::size_t storedVerts = 0; // vertices a frame of the mesh's array holds
};

class Rebuild {
public:
    Rebuild(const PackageFile& file, const PackageMesh& mesh, MeshPair& out) : file_(file), mesh_(mesh), out_(out) {}

    PackageError run();

private:
    PackageError damaged() const { return PackageError::damagedAt(mesh_.objectOffset); }
    bool planVertices();
    bool plainFaces();
    bool lodFaces();
    // A LOD vertex (special ones first) as the pair's vertex.
    bool pairVertex(std::size_t lodVertex, std::size_t& out) const;
    // Each wedge's corner as faces of that kind name it; kNoCorner where it names no pair vertex.
    void wedgeCorners(bool special, std::vector<Corner>& out) const;
    bool lodFaces(const std::vector<PackageMeshFace>& faces, bool special, MeshTriangle*& next) const;
    void copyFrames();

    const PackageFile& file_;
    const PackageMesh& mesh_;
    MeshPair& out_;
    VertexPlan plan_;
    std::vector<std::uint32_t> materials_; // a LodMesh's, as lodFaces() reads them
};

bool Rebuild::planVertices()
{
    if (mesh_.frameVerts < 0 || mesh_.animFrames < 0)
        return false;
    const bool remapped = mesh_.lod && !mesh_.remapAnimVerts.empty();
    plan_.storedVerts = static_cast<std::size_t>(remapped ? mesh_.oldFrameVerts : mesh_.frameVerts);
    if (remapped && (mesh_.oldFrameVerts < 0 || mesh_.remapAnimVerts.size() < static_cast<std::size_t>(mesh_.frameVerts)))
        return false;
    plan_.pairVerts = plan_.storedVerts;
    const std::size_t frames = static_cast<std::size_t>(mesh_.animFrames);
    // Both were read from a file whose size bounds the array, so this cannot overflow.
    return plan_.storedVerts == 0 || frames <= mesh_.vertexCount / plan_.storedVerts;
}

bool Rebuild::pairVertex(std::size_t lodVertex, std::size_t& out) const
{
    if (lodVertex >= static_cast<std::size_t>(mesh_.frameVerts))
        return false;
    if (!mesh_.lod || mesh_.remapAnimVerts.empty()) {
        out = lodVertex;
        return true;
    }
    out = mesh_.remapAnimVerts[lodVertex];
    return out < plan_.storedVerts;
}

bool Rebuild::plainFaces()
{
    for (const PackageMeshTri& tri : mesh_.tris) {
        Corner corners[3];
        for (std::size_t c = 0; c < 3; ++c) {
            std::size_t vertex;
            if (!pairVertex(tri.vertex[c], vertex))
                return false;
            corners[c] = corner(vertex, tri.uv[2 * c], tri.uv[2 * c + 1]);
        }
        if (!materialFits(tri.textureIndex))
            return false;
        setTriangle(out_.triangles.emplace_back(), corners[0], corners[1], corners[2], polyTypeOf(tri.polyFlags),
                    static_cast<std::uint8_t>(tri.textureIndex));
    }
    return true;
}

void Rebuild::wedgeCorners(bool special, std::vector<Corner>& out) const
{
    out.resize(mesh_.wedges.size());
    for (std::size_t w = 0; w < out.size(); ++w) {
        const PackageMeshWedge& wedge = mesh_.wedges[w];
        // Wedges of the model's faces count their vertices after the special ones.
        const std::size_t lodVertex =
            special ? wedge.vertex : std::size_t{wedge.vertex} + static_cast<std::size_t>(mesh_.specialVerts);
        std::size_t vertex;
        out[w] = pairVertex(lodVertex, vertex) ? corner(vertex, wedge.u, wedge.v) : kNoCorner;
    }
}

bool Rebuild::lodFaces(const std::vector<PackageMeshFace>& faces, bool special, MeshTriangle*& next) const
{
    if (faces.empty())
        return true;
    std::vector<Corner> wedges;
    wedgeCorners(special, wedges);
    const std::size_t wedgeCount = wedges.size();
    const std::size_t materialCount = materials_.size();
    for (const PackageMeshFace& face : faces) {
        const auto [wa, wb, wc] = face.wedge;
        if (face.material >= materialCount || wa >= wedgeCount || wb >= wedgeCount || wc >= wedgeCount)
            return false;
        const std::uint32_t material = materials_[face.material];
        const Corner a = wedges[wa];
        const Corner b = wedges[wb];
        const Corner c = wedges[wc];
        if ((material & kNoMaterial) != 0 || ((a | b | c) & kNoCorner) != 0)
            return false;
        // A special face is where the importer took the weapon triangle from.
        const std::uint8_t polyType = special ? kStyleWeapon : static_cast<std::uint8_t>(material);
        setTriangle(*next++, a, b, c, polyType, static_cast<std::uint8_t>(material >> 8));
    }
    return true;
}

bool Rebuild::lodFaces()
{
    if (mesh_.specialVerts < 0 || mesh_.specialVerts > mesh_.frameVerts)
        return false;
    // Each material's polyType and texture slot once, as polyType | slot << 8.
    materials_.reserve(mesh_.materials.size());
    for (const PackageMeshMaterial& material : mesh_.materials)
        materials_.push_back(materialFits(material.textureIndex)
                                 ? polyTypeOf(material.polyFlags) | static_cast<std::uint32_t>(material.textureIndex) << 8
                                 : kNoMaterial);
    out_.triangles.resize(mesh_.faces.size() + mesh_.specialFaces.size());
    MeshTriangle* next = out_.triangles.data();
    return lodFaces(mesh_.faces, false, next) && lodFaces(mesh_.specialFaces, true, next);
}

void Rebuild::copyFrames()
{
    // A frame of the pair is a frame of the mesh's array: they are taken whole.
    const std::size_t bytes = plan_.pairVerts * (mesh_.wideVertices ? kInt16VertexSize : kPackedVertexSize) *
                              static_cast<std::size_t>(mesh_.animFrames);
    std::vector<std::uint8_t>& head = out_.animFile.head;
    head.assign(out_.animHeader.bytes.begin(), out_.animHeader.bytes.end());
    if (!mesh_.wideVertices) {
        out_.animFile.tail = file_.bytes.slice(mesh_.vertexOffset, bytes);
        return;
    }
    // The pad words carry nothing, and a 16-bit file is told by their being 0.
    const std::uint8_t* from = file_.bytes.data() + mesh_.vertexOffset;
    head.reserve(kAnimHeaderSize + bytes);
    head.insert(head.end(), from, from + bytes);
    for (std::size_t at = kAnimHeaderSize + 6; at < head.size(); at += kInt16VertexSize)
        head[at] = head[at + 1] = 0;
}

PackageError Rebuild::run()
{
    if (!planVertices())
        return damaged();
    if (!mesh_.lod)
        out_.triangles.reserve(mesh_.tris.size());
    if (mesh_.lod ? !lodFaces() : !plainFaces())
        return damaged();
    const AnimLayout layout = mesh_.wideVertices ? AnimLayout::Int16 : AnimLayout::Packed;
    const std::size_t frameBytes = vertexSize(layout) * plan_.pairVerts;
    if (out_.triangles.size() > kMaxCount || plan_.pairVerts > kMaxCount ||
        static_cast<std::size_t>(mesh_.animFrames) > kMaxCount ||
        (layout == AnimLayout::Int16 && frameBytes > kMaxCount))
        return {PackageErrorKind::TooLargeForPair, 0, 0};
    writeU16LE(&out_.header.bytes[0], static_cast<std::uint16_t>(out_.triangles.size()));
    writeU16LE(&out_.header.bytes[2], static_cast<std::uint16_t>(plan_.pairVerts));
    writeU16LE(&out_.animHeader.bytes[0], static_cast<std::uint16_t>(mesh_.animFrames));
    // The frame size field tells the layouts apart; packed frames of more than
    // 16,383 vertices overflow it, as the game's own tools write them.
    writeU16LE(&out_.animHeader.bytes[2], static_cast<std::uint16_t>(frameBytes & 0xFFFF));
    copyFrames();
    return {};
}

} // namespace

std::uint8_t polyTypeOf(std::uint32_t polyFlags)
{
    std::uint8_t style = 0;
    if (polyFlags & kPfInvisible)
        style = 8;
    else if (polyFlags & kPfModulated)
        style = 4;
    else if (polyFlags & kPfMasked)
        style = 3;
    else if (polyFlags & kPfTranslucent)
        style = 2;
    else if (polyFlags & kPfAlphaBlend)
        style = 5;
    else if (polyFlags & kPfTwoSided)
        style = 1;
    if (polyFlags & kPfUnlit)
        style |= kFlagUnlit;
    if (polyFlags & kPfFlat)
        style |= kFlagFlat;
    if (polyFlags & kPfEnvironment)
        style |= kFlagEnvMapped;
    if (polyFlags & kPfNoSmooth)
        style |= kFlagNoSmoothing;
    return style;
}

std::vector<Frame> framesOf(const MeshPair& pair)
{
    // The rebuild clears every pad word of a 16-bit pair.
    const AnimLayout layout = animLayoutOf(pair.header.vertexCount(), pair.animHeader.frameSizeField(), true);
    const std::size_t words = wordsPerVertex(layout) * pair.header.vertexCount();
    std::vector<Frame> frames(pair.animHeader.frameCount());
    // The frames follow the header in whichever piece holds them.
    const JoinedBytes& file = pair.animFile;
    const std::uint8_t* at = file.head.size() > kAnimHeaderSize ? file.head.data() + kAnimHeaderSize : file.tail.data();
    for (Frame& frame : frames) {
        frame.resize(words);
        for (std::uint32_t& word : frame) {
            word = readU32LE(at);
            at += sizeof word;
        }
    }
    return frames;
}

PackageError meshPairOf(const PackageFile& file, const PackageMesh& mesh, MeshPair& out)
{
    out = MeshPair{};
    try {
        const PackageError error = Rebuild(file, mesh, out).run();
        if (error)
            out = MeshPair{};
        return error;
    } catch (const std::bad_alloc&) {
        out = MeshPair{};
        return {PackageErrorKind::OutOfMemory, 0, 0};
    }
}
