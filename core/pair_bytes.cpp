#include "pair_bytes.h"

std::vector<std::uint8_t> dataFileBytes(const MeshDataHeader& header, const std::vector<MeshTriangle>& triangles)
{
    std::vector<std::uint8_t> bytes(header.bytes.begin(), header.bytes.end());
    bytes.reserve(bytes.size() + kTriangleSize * triangles.size());
    for (const MeshTriangle& triangle : triangles)
        bytes.insert(bytes.end(), triangle.bytes.begin(), triangle.bytes.end());
    return bytes;
}

std::vector<std::uint8_t> animFileBytes(const AnimHeader& header, const std::vector<Frame>& frames)
{
    std::vector<std::uint8_t> bytes(header.bytes.begin(), header.bytes.end());
    for (const Frame& frame : frames) {
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof(std::uint32_t) * frame.size());
        for (std::size_t i = 0; i < frame.size(); ++i)
            writeU32LE(&bytes[at + sizeof(std::uint32_t) * i], frame[i]);
    }
    return bytes;
}
