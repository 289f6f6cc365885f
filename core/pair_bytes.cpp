/*
 * Both results are a fixed-size header followed directly by packed records; the header is copied
 * as it stands, so its own counts must already agree with the records passed in.
 */
#include "pair_bytes.h"

#include <cstring>

std::vector<std::uint8_t> dataFileBytes(const MeshDataHeader& header, const std::vector<MeshTriangle>& triangles)
{
    std::vector<std::uint8_t> bytes(kMeshHeaderSize + kTriangleSize * triangles.size());
    std::memcpy(bytes.data(), header.bytes.data(), kMeshHeaderSize);
    std::uint8_t* at = bytes.data() + kMeshHeaderSize;
    for (const MeshTriangle& triangle : triangles) {
        std::memcpy(at, triangle.bytes.data(), kTriangleSize);
        at += kTriangleSize;
    }
    return bytes;
}

std::vector<std::uint8_t> animFileBytes(const AnimHeader& header, const std::vector<Frame>& frames)
{
    std::vector<std::uint8_t> bytes(header.bytes.begin(), header.bytes.end());
    for (const Frame& frame : frames) {
        // Kept as an offset because the resize may move the buffer, which would leave an earlier
        // pointer dangling.
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof(std::uint32_t) * frame.size());
        for (std::size_t i = 0; i < frame.size(); ++i)
            writeU32LE(&bytes[at + sizeof(std::uint32_t) * i], frame[i]);
    }
    return bytes;
}
