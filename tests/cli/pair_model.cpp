/*
 * Loads a data and animation file pair into editable records, derives changed copies and writes
 * them out again. Each transform takes its model by value, so the caller's model stays as it was
 * and calls can be chained. The face and vertex counts and the frame-size field are worked out
 * again when the bytes are built, so a transform need only keep triangles and frames in step with
 * each other.
 */
#include "pair_model.h"

#include "test_pair.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>

PairModel PairModel::read(const std::filesystem::path& data, const std::filesystem::path& anim)
{
    const std::vector<std::uint8_t> d = readBytes(data);
    const std::vector<std::uint8_t> a = readBytes(anim);
    PairModel model;
    std::copy(d.begin(), d.begin() + kMeshHeaderSize, model.header.bytes.begin());
    const std::size_t faces = model.header.faceCount();
    for (std::size_t f = 0; f < faces; ++f) {
        MeshTriangle t;
        std::copy_n(d.begin() + static_cast<std::ptrdiff_t>(kMeshHeaderSize + f * kTriangleSize), kTriangleSize, t.bytes.begin());
        model.triangles.push_back(t);
    }
    // Whatever follows the last triangle is kept as raw bytes, so dataBytes can put it back
    // unchanged.
    model.dataTail.assign(d.begin() + static_cast<std::ptrdiff_t>(kMeshHeaderSize + faces * kTriangleSize), d.end());
    model.frameCount = readU16LE(&a[0]);
    const std::uint16_t field = readU16LE(&a[2]);
    const std::size_t vertices = model.header.vertexCount();
    // The pad check looks at frame 0 alone, and no further than the bytes after the four-byte
    // header.
    model.layout = animLayoutOf(static_cast<std::uint16_t>(vertices), field, int16PadsClear(&a[4], std::min<std::size_t>(field, a.size() - 4)));
    const std::size_t size = vertexSize(model.layout);
    for (std::size_t f = 0; f < model.frameCount; ++f) {
        std::vector<std::vector<std::uint8_t>> frame;
        for (std::size_t v = 0; v < vertices; ++v) {
            // Frames are found by the field, vertices by the layout's size: with 6 packed vertices
            // and a field of 32, frame 1 starts at byte 36 and its 8 padding bytes are not kept.
            const auto at = a.begin() + static_cast<std::ptrdiff_t>(4 + f * field + v * size);
            frame.emplace_back(at, at + static_cast<std::ptrdiff_t>(size));
        }
        model.frames.push_back(frame);
    }
    return model;
}

std::vector<std::uint8_t> PairModel::dataBytes() const
{
    // The counts go into a copy of the header; its other bytes are written as they were read.
    MeshDataHeader h = header;
    writeU16LE(&h.bytes[0], static_cast<std::uint16_t>(triangles.size()));
    writeU16LE(&h.bytes[2], static_cast<std::uint16_t>(vertexCount()));
    std::vector<std::uint8_t> bytes(h.bytes.begin(), h.bytes.end());
    for (const MeshTriangle& t : triangles)
        bytes.insert(bytes.end(), t.bytes.begin(), t.bytes.end());
    bytes.insert(bytes.end(), dataTail.begin(), dataTail.end());
    return bytes;
}

std::vector<std::uint8_t> PairModel::animBytes() const
{
    std::vector<std::uint8_t> bytes(4);
    writeU16LE(&bytes[0], frameCount);
    writeU16LE(&bytes[2], static_cast<std::uint16_t>(vertexCount() * vertexSize(layout)));
    for (const auto& frame : frames)
        for (const auto& vertex : frame)
            bytes.insert(bytes.end(), vertex.begin(), vertex.end());
    return bytes;
}

void PairModel::write(const std::filesystem::path& stem) const
{
    // Both byte vectors are built before the first file is opened. Binary mode keeps Windows from
    // expanding 0x0A bytes.
    for (const auto& [suffix, bytes] : {std::pair{"_d.3d", dataBytes()}, std::pair{"_a.3d", animBytes()}}) {
        std::ofstream file(stem.string() + suffix, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

PairModel typesZeroed(PairModel model)
{
    for (MeshTriangle& t : model.triangles)
        t.setPolyType(0);
    return model;
}

PairModel materialsRenumbered(PairModel model)
{
    // Indexes 0 to 4 become 3, 0, 2, 4, 1, so they stay distinct; higher ones fold onto these, as
    // 5 gives 3 like 0.
    for (MeshTriangle& t : model.triangles)
        t.setMaterialIndex(static_cast<std::uint8_t>((t.materialIndex() * 7 + 3) % 5));
    return model;
}

PairModel facesShuffled(PairModel model)
{
    // The fixed seed repeats the same order on every run with the same standard library.
    std::shuffle(model.triangles.begin(), model.triangles.end(), std::mt19937{11});
    return model;
}

PairModel verticesSplit(PairModel model)
{
    std::vector<std::vector<std::vector<std::uint8_t>>> frames(model.frames.size());
    for (std::size_t f = 0; f < model.triangles.size(); ++f)
        for (int k = 0; k < 3; ++k) {
            MeshTriangle& t = model.triangles[f];
            // The old index must be read for every frame before it is overwritten below. Face 2
            // ends up on vertices 6, 7 and 8; indexes are 16-bit, so this works for up to 21845
            // faces.
            for (std::size_t i = 0; i < frames.size(); ++i)
                frames[i].push_back(model.frames[i][t.vertex(k)]);
            writeU16LE(&t.bytes[2 * static_cast<std::size_t>(k)], static_cast<std::uint16_t>(3 * f + static_cast<std::size_t>(k)));
        }
    model.frames = frames;
    return model;
}

PairModel faceRemoved(PairModel model, std::size_t face)
{
    const MeshTriangle gone = model.triangles[face];
    model.triangles.erase(model.triangles.begin() + static_cast<std::ptrdiff_t>(face));
    const std::size_t last = model.vertexCount() - 1;
    // Sorted, because a face may name its corners in any order. With 12 vertices, a face on 9, 10
    // and 11 cuts each frame to 9; any other face leaves its vertices behind, so that the
    // remaining indexes still hold.
    std::array<std::size_t, 3> corners{gone.vertex(0), gone.vertex(1), gone.vertex(2)};
    std::sort(corners.begin(), corners.end());
    if (corners == std::array<std::size_t, 3>{last - 2, last - 1, last})
        for (auto& frame : model.frames)
            frame.resize(last - 2);
    return model;
}

PairModel mirrored(PairModel model)
{
    for (auto& frame : model.frames)
        for (auto& vertex : frame) {
            // A vertex is one word when packed and two in the 16-bit layout, so it is decoded as a
            // frame holding just vertex 0.
            Frame words(vertex.size() / 4);
            for (std::size_t w = 0; w < words.size(); ++w)
                words[w] = readU32LE(&vertex[4 * w]);
            Vec3f p = decodeFrameVertex(words, model.layout, 0);
            p.x = -p.x;
            Frame encoded;
            appendEncodedVertex(encoded, model.layout, p);
            for (std::size_t w = 0; w < encoded.size(); ++w)
                writeU32LE(&vertex[4 * w], encoded[w]);
        }
    for (MeshTriangle& t : model.triangles) {
        // Mirroring turns each face's winding round, and swapping B and C turns it back. The pairs
        // at bytes 10 and 12 move along, so each corner keeps its own data.
        std::swap_ranges(t.bytes.begin() + 2, t.bytes.begin() + 4, t.bytes.begin() + 4);
        std::swap_ranges(t.bytes.begin() + 10, t.bytes.begin() + 12, t.bytes.begin() + 12);
    }
    return model;
}
