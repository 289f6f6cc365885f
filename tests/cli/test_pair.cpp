/*
 * Turns a TestPair description into the bytes of a data file and an animation file, and writes
 * both beside each other. The two ready-made pairs fill in faces and encoded frames; a test can
 * then alter fields before the bytes are built. Nothing is cached, so each call reflects the
 * fields as they stand. Header fields can be made to disagree with the contents, and the ends
 * padded or cut, to get damaged files.
 */
#include "test_pair.h"

#include "anim_format.h"
#include "byte_order.h"
#include "mesh_format.h"

#include <fstream>
#include <iterator>

namespace {

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The extra bytes go on before the cut, so a cut eats into them first. The cut must not exceed the
// size, since the unsigned subtraction would wrap.
void finish(std::vector<std::uint8_t>& bytes, std::size_t extra, std::size_t cut)
{
    for (std::size_t i = 0; i < extra; ++i)
        bytes.push_back(static_cast<std::uint8_t>(0xE0 + i));
    bytes.resize(bytes.size() - cut);
}

} // namespace

std::vector<std::uint8_t> TestPair::dataBytes() const
{
    std::vector<std::uint8_t> bytes(kMeshHeaderSize + kTriangleSize * faces.size());
    for (std::size_t i = 4; i < kMeshHeaderSize; ++i)
        bytes[i] = static_cast<std::uint8_t>(0x40 + i);
    writeU16LE(&bytes[0], static_cast<std::uint16_t>(faces.size()));
    writeU16LE(&bytes[2], vertexCount);
    for (std::size_t t = 0; t < faces.size(); ++t) {
        std::uint8_t* record = &bytes[kMeshHeaderSize + kTriangleSize * t];
        // The pattern runs over byte 14 too, so the material has to be written after it. Byte 7 of
        // face 1 becomes 0xA0 + 16 + 7 = 0xB7.
        for (std::size_t i = 7; i < kTriangleSize; ++i)
            record[i] = static_cast<std::uint8_t>(0xA0 + 16 * t + i);
        writeU16LE(record + 0, faces[t].a);
        writeU16LE(record + 2, faces[t].b);
        writeU16LE(record + 4, faces[t].c);
        record[6] = faces[t].polyType;
        record[14] = faces[t].material;
    }
    finish(bytes, dataExtra, dataCut);
    return bytes;
}

std::vector<std::uint8_t> TestPair::animBytes() const
{
    std::vector<std::uint8_t> bytes(kAnimHeaderSize);
    writeU16LE(&bytes[0], static_cast<std::uint16_t>(frames.size()));
    // A field set by the test goes in as it is, while the frame words below are still written in
    // full.
    writeU16LE(&bytes[2], frameSizeField.value_or(static_cast<std::uint16_t>(vertexSize(layout) * vertexCount)));
    for (const Frame& frame : frames)
        for (std::uint32_t word : frame) {
            bytes.resize(bytes.size() + sizeof word);
            // The address is taken after the resize, which may have moved the buffer.
            writeU32LE(&bytes[bytes.size() - sizeof word], word);
        }
    finish(bytes, animExtra, animCut);
    return bytes;
}

TestPair cleanPair(AnimLayout layout)
{
    TestPair pair;
    pair.vertexCount = 4;
    pair.layout = layout;
    pair.faces = {{0, 1, 2, 0x00, 0}, {1, 2, 3, 0x13, 2}, {2, 3, 0, 0x88, 2}};
    for (int f = 0; f < 2; ++f) {
        // Z moves in steps of 0.25, the packed grid for Z, so vertex 3 of frame 1 is (-3, 2, 0.75)
        // without rounding.
        Frame frame;
        for (int v = 0; v < 4; ++v)
            appendEncodedVertex(frame, layout, {-1.0f * v, 2.0f * f, 0.25f * v});
        pair.frames.push_back(frame);
    }
    return pair;
}

TestPair tetrahedronPair(AnimLayout layout)
{
    const Vec3f corners[] = {{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}};
    TestPair pair;
    pair.vertexCount = 4;
    pair.layout = layout;
    // Each edge is shared by two faces that run along it in opposite directions, so the surface is
    // closed and wound one way.
    pair.faces = {{0, 1, 2, 0x00, 0}, {0, 2, 3, 0x00, 0}, {0, 3, 1, 0x13, 1}, {1, 3, 2, 0x01, 1}};
    for (float scale : {1.0f, 2.0f}) {
        Frame frame;
        for (const Vec3f& corner : corners)
            appendEncodedVertex(frame, layout, {corner.x * scale, corner.y * scale, corner.z * scale});
        pair.frames.push_back(frame);
    }
    return pair;
}

PairFiles writePair(const TestPair& pair, const std::filesystem::path& stem)
{
    // A bare name has an empty parent, which is no folder to create.
    if (stem.has_parent_path())
        std::filesystem::create_directories(stem.parent_path());
    PairFiles files{stem.string() + "_d.3d", stem.string() + "_a.3d"};
    writeBytes(files.data, pair.dataBytes());
    writeBytes(files.anim, pair.animBytes());
    return files;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path)
{
    // Binary mode keeps line-ending bytes as they are. A file that cannot be opened reads as
    // empty.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
