/*
 * Decodes a Mesh or LodMesh export by walking its stored fields in file order. readPackageMesh
 * settles the class, readMesh reads the part both classes share, and readLodMesh goes on from
 * where that stopped. Unwanted fields still have to be skipped by their exact size, since nothing
 * but the reader's position tells where the next one starts. A failure stays in the reader and
 * becomes the returned error at the end. Counts mode passes over the triangles, faces and wedges
 * but keeps every number the pair counts need.
 */
#include "package_mesh.h"

#include "no_case.h"
#include "package_object.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kPackedVertexBytes = 4;
constexpr std::size_t kWideVertexBytes = 8;
// Three 16-bit vertex indices, six coordinate bytes, 32-bit flags and a 32-bit texture index: 6 +
// 6 + 4 + 4.
constexpr std::size_t kTriBytes = 20;

// Lazy arrays carry, from version 62, the offset just past their data.
class LazyArray {
public:
    // Building the object already reads the skip offset, so it must be created right before the
    // array's count is read.
    LazyArray(ByteReader& in, int version) : in_(in), lazy_(version > 61)
    {
        if (lazy_) {
            skipField_ = in_.pos();
            skipTo_ = in_.u32();
        }
    }
    // The data's size in bytes as the skip offset tells it; none before 62.
    bool knowsSize() const { return lazy_; }
    // An offset that lies behind pos gives 0, as the plain subtraction would wrap to a huge size.
    std::size_t sizeAfter(std::size_t pos) const { return skipTo_ >= pos ? skipTo_ - pos : 0; }
    std::size_t skipField() const { return skipField_; }
    // Past the data: it must have ended where the offset said.
    void end()
    {
        // Blames the skip field, not the place where the data ended. After an earlier failure the
        // position means nothing, so it is not compared.
        if (lazy_ && in_.ok() && in_.pos() != skipTo_)
            in_.fail(skipField_);
    }

private:
    ByteReader& in_;
    bool lazy_;
    std::size_t skipField_ = 0;
    std::size_t skipTo_ = 0;
};

void readBox(ByteReader& in)
{
    in.skip(6 * 4 + 1); // min, max, valid
}

void readSphere(ByteReader& in, int version)
{
    // Grew by four bytes with version 62; the array of spheres in readMesh has to follow the same
    // split.
    in.skip(version > 61 ? 16 : 12);
}

void readVertices(ObjectBody& body, int version, PackageMesh& mesh)
{
    ByteReader& in = body.reader();
    LazyArray array(in, version);
    const std::size_t countAt = in.pos();
    const std::size_t count = in.count(kPackedVertexBytes);
    if (!in.ok())
        return;
    std::size_t vertexBytes = kPackedVertexBytes;
    // The file does not say which vertex layout it uses, so it is worked out from the size the
    // skip offset gives. For 100 vertices, 400 bytes mean packed and 800 mean wide, and another
    // size is damage. Version 61 has no skip offset and is taken as packed.
    if (array.knowsSize() && count > 0) {
        const std::size_t size = array.sizeAfter(in.pos());
        if (size == count * kWideVertexBytes)
            vertexBytes = kWideVertexBytes;
        else if (size != count * kPackedVertexBytes)
            in.fail(array.skipField());
    }
    // The count was read with the packed size in mind, so it is checked again with the width found
    // above. Dividing keeps the product from overflowing.
    if (count > in.remaining() / vertexBytes)
        in.fail(countAt);
    if (!in.ok())
        return;
    mesh.wideVertices = vertexBytes == kWideVertexBytes;
    mesh.vertexCount = count;
    mesh.vertexOffset = in.pos();
    in.skip(count * vertexBytes);
    array.end();
}

void readTris(ByteReader& in, int version, PackageMesh& mesh, MeshDetail detail)
{
    LazyArray array(in, version);
    mesh.triCount = in.count(kTriBytes);
    // Leaves tris empty while triCount is set, which is what pairFaceCount uses. The end of the
    // array is still checked.
    if (detail == MeshDetail::Counts) {
        in.skip(mesh.triCount * kTriBytes);
        array.end();
        return;
    }
    mesh.tris.resize(mesh.triCount);
    for (PackageMeshTri& tri : mesh.tris) {
        for (std::uint16_t& v : tri.vertex)
            v = in.u16();
        for (std::uint8_t& uv : tri.uv)
            uv = in.u8();
        tri.polyFlags = in.u32();
        tri.textureIndex = in.i32();
    }
    array.end();
}

void readSequences(ObjectBody& body, PackageMesh& mesh)
{
    ByteReader& in = body.reader();
    // name, group, start, count, notify count, rate
    mesh.sequences.resize(in.count(1 + 1 + 4 + 4 + 1 + 4));
    for (PackageAnimSeq& seq : mesh.sequences) {
        seq.name = body.name();
        seq.group = body.name();
        seq.startFrame = in.i32();
        seq.frameCount = in.i32();
        // A notify takes at least 5 bytes: the 32-bit time and a name index of one byte or more.
        seq.notifys.resize(in.count(4 + 1));
        for (PackageAnimNotify& notify : seq.notifys) {
            notify.time = in.f32();
            notify.function = body.name();
        }
        // The rate is stored after the notifys, so it cannot be read along with the frame numbers
        // above.
        seq.rate = in.f32();
    }
}

void skipLazy(ByteReader& in, int version, std::size_t elementSize)
{
    LazyArray array(in, version);
    in.skip(in.count(elementSize) * elementSize);
    array.end();
}

void skipArray(ByteReader& in, std::size_t elementSize)
{
    in.skip(in.count(elementSize) * elementSize);
}

void readFaces(ByteReader& in, std::vector<PackageMeshFace>& faces, MeshDetail detail, std::size_t& counted)
{
    const std::size_t count = in.count(8);
    // Adds to the total instead of setting it, because readLodMesh calls this for both face lists
    // with the same counter: 10 faces and 2 special faces give 12.
    counted += count;
    if (detail == MeshDetail::Counts) {
        in.skip(count * 8);
        return;
    }
    // Takes the whole block at once, so one check covers it and the loop can read through the
    // pointer. Each face is three 16-bit wedge indices and a 16-bit material.
    const std::uint8_t* p = in.take(count * 8);
    if (!p)
        return;
    faces.resize(count);
    for (PackageMeshFace& face : faces) {
        for (std::uint16_t& w : face.wedge) {
            w = readU16LE(p);
            p += 2;
        }
        face.material = readU16LE(p);
        p += 2;
    }
}

void readMesh(ObjectBody& body, int version, PackageMesh& mesh, MeshDetail detail)
{
    ByteReader& in = body.reader();
    readBox(in); // the primitive's bounds
    readSphere(in, version);
    readVertices(body, version, mesh);
    readTris(in, version, mesh, detail);
    readSequences(body, mesh);
    skipLazy(in, version, 8); // Connects: triangle count and list offset per vertex
    readBox(in);
    readSphere(in, version);
    skipLazy(in, version, 4); // VertLinks
    // A reference in compact form takes at least one byte, hence the element size of 1.
    mesh.textures.resize(in.count(1));
    for (ObjectRef& texture : mesh.textures)
        texture = body.ref();
    // 25 bytes is the size of one box, as in readBox.
    skipArray(in, 25);                       // BoundingBoxes
    skipArray(in, version > 61 ? 16 : 12);   // BoundingSpheres
    mesh.frameVerts = in.i32();
    mesh.animFrames = in.i32();
    in.skip(8); // AndFlags, OrFlags
    for (float& s : mesh.scale)
        s = in.f32();
    for (float& o : mesh.origin)
        o = in.f32();
    for (std::int32_t& r : mesh.rotOrigin)
        r = in.i32();
    in.skip(8); // CurPoly, CurVertex
    // Nothing is stored here before version 65, a single 32-bit value in 65, and a counted array
    // of them from 66. The wrong choice would shift every LodMesh field that follows.
    if (version == 65)
        in.skip(4); // one TextureLOD
    else if (version >= 66)
        skipArray(in, 4);
}

// Must run right after readMesh on the same body, since these fields begin where the shared ones
// end.
void readLodMesh(ObjectBody& body, PackageMesh& mesh, MeshDetail detail)
{
    ByteReader& in = body.reader();
    skipArray(in, 2); // CollapsePointThus
    skipArray(in, 2); // FaceLevel
    readFaces(in, mesh.faces, detail, mesh.faceCount);
    skipArray(in, 2); // CollapseWedgeThus
    // Wedges are not needed for any count, so they are only passed over. Each is a 16-bit vertex
    // index followed by one byte each for u and v.
    if (detail == MeshDetail::Counts) {
        skipArray(in, 4);
    } else {
        const std::size_t count = in.count(4);
        if (const std::uint8_t* p = in.take(count * 4)) {
            mesh.wedges.resize(count);
            for (PackageMeshWedge& wedge : mesh.wedges) {
                wedge.vertex = readU16LE(p);
                wedge.u = p[2];
                wedge.v = p[3];
                p += 4;
            }
        }
    }
    mesh.materials.resize(in.count(8));
    for (PackageMeshMaterial& material : mesh.materials) {
        material.polyFlags = in.u32();
        material.textureIndex = in.i32();
    }
    readFaces(in, mesh.specialFaces, detail, mesh.faceCount);
    mesh.modelVerts = in.i32();
    mesh.specialVerts = in.i32();
    in.skip(4); // MeshScaleMax, worked out from the scale
    mesh.lodHysteresis = in.f32();
    mesh.lodStrength = in.f32();
    mesh.lodMinVerts = in.i32();
    mesh.lodMorph = in.f32();
    mesh.lodZDisplace = in.f32();
    // Read in Counts mode as well, because pairVertexCount depends on whether this map is empty.
    const std::size_t remapCount = in.count(2);
    if (const std::uint8_t* p = in.take(remapCount * 2)) {
        mesh.remapAnimVerts.resize(remapCount);
        for (std::uint16_t& v : mesh.remapAnimVerts) {
            v = readU16LE(p);
            p += 2;
        }
    }
    mesh.oldFrameVerts = in.i32();
}

} // namespace

MeshClass meshClassOf(const PackageFile& file, std::size_t exportIndex)
{
    const std::string& name = file.exportClass(exportIndex);
    if (equalsNoCase(name, "Mesh"))
        return MeshClass::Mesh;
    if (equalsNoCase(name, "LodMesh"))
        return MeshClass::LodMesh;
    return MeshClass::None;
}

bool isOtherMesh(const PackageFile& file, std::size_t exportIndex)
{
    const std::string& name = file.exportClass(exportIndex);
    // Mesh and LodMesh end in the same word, so they are ruled out first; what remains is, for
    // example, a class named SkeletalMesh.
    return meshClassOf(file, exportIndex) == MeshClass::None && endsWithNoCase(name, "Mesh");
}

std::size_t pairVertexCount(const PackageMesh& mesh)
{
    // With a remap map the pair has the vertex count from before the remapping. If oldFrameVerts
    // is 120 and frameVerts is 100, the result is 120 with a map and 100 without one. A negative
    // number gives 0.
    const bool remapped = mesh.lod && !mesh.remapAnimVerts.empty();
    return static_cast<std::size_t>(std::max(remapped ? mesh.oldFrameVerts : mesh.frameVerts, 0));
}

std::size_t pairFaceCount(const PackageMesh& mesh)
{
    // Both totals are set in either detail mode, so this also works when the face arrays
    // themselves are empty.
    return mesh.lod ? mesh.faceCount : mesh.triCount;
}

PackageError readPackageMesh(const PackageFile& file, std::size_t exportIndex, PackageMesh& out, MeshDetail detail)
{
    out = PackageMesh{};
    const MeshClass meshClass = meshClassOf(file, exportIndex);
    if (!file.objectsSupported())
        return {PackageErrorKind::UnsupportedVersion, 0, file.version};
    // The object's data has not been looked at yet, so the error points at the export's entry in
    // the table. The index itself is not checked and must be below exports.size().
    if (meshClass == MeshClass::None)
        return PackageError::damagedAt(file.exports[exportIndex].tableOffset);
    try {
        ObjectBody body(file, exportIndex);
        out.name = file.exports[exportIndex].objectName;
        out.lod = meshClass == MeshClass::LodMesh;
        out.objectOffset = file.exports[exportIndex].serialOffset;
        readMesh(body, file.version, out, detail);
        if (out.lod)
            readLodMesh(body, out, detail);
        // Bytes left after the object's data belong to later engine versions' additions.
        const PackageError error = body.error();
        // An error can come after many fields have been filled, so the partial mesh is dropped and
        // the caller gets either a whole one or an empty one.
        if (error)
            out = PackageMesh{};
        return error;
    } catch (const std::bad_alloc&) {
        out = PackageMesh{};
        return {PackageErrorKind::OutOfMemory, 0, 0};
    }
}
