/*
 * Builds image files in memory, each as a byte vector that a test can patch at fixed offsets or
 * write to disk. PCX and BMP files start zero-filled and have their fields written little-endian,
 * so a field that is not set stays 0. The PNG side is layered: pngStart fills an IHDR and passes
 * it to pngChunk, which adds the big-endian length and the CRC.
 */
#include "skin_fixtures.h"

#include "byte_order.h"

namespace {

void appendU32BE(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Bitwise CRC-32 as PNG uses it: the subtraction turns the low bit into a mask of all ones or all
// zeros, so the polynomial is applied without a branch.
std::uint32_t crc32Of(const std::uint8_t* bytes, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

Bytes pcxFile(int width, int height, const Bytes& indices, const SkinPalette& palette)
{
    const int lineBytes = width + (width & 1);
    Bytes file(128, 0);
    file[0] = 0x0A;
    file[1] = 5;
    file[2] = 1;
    file[3] = 8;
    // PCX stores the last column and row, not the size: width 3 is written as 2, with the minimum
    // left at 0.
    writeU16LE(&file[8], static_cast<std::uint16_t>(width - 1));
    writeU16LE(&file[10], static_cast<std::uint16_t>(height - 1));
    file[65] = 1;
    writeU16LE(&file[66], static_cast<std::uint16_t>(lineBytes));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < lineBytes; ++x) {
            const std::uint8_t index = x < width ? indices[static_cast<std::size_t>(y * width + x)] : 0;
            // A byte with both top bits set reads as a run count, so such an index needs a run of
            // one in front of it.
            if (index >= 0xC0)
                file.push_back(0xC1);
            file.push_back(index);
        }
    }
    file.push_back(0x0C);
    SkinPalette full = palette;
    full.resize(256, SkinColour{0, 0, 0});
    for (const SkinColour& colour : full)
        for (int component : colour)
            file.push_back(static_cast<std::uint8_t>(component));
    return file;
}

Bytes bmpFile(int width, int height, const Bytes& indices, const SkinPalette& palette)
{
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
    const std::size_t pixelStart = 54 + 4 * palette.size();
    Bytes file(pixelStart + stride * static_cast<std::size_t>(height), 0);
    file[0] = 'B';
    file[1] = 'M';
    writeU32LE(&file[2], static_cast<std::uint32_t>(file.size()));
    writeU32LE(&file[10], static_cast<std::uint32_t>(pixelStart));
    writeU32LE(&file[14], 40);
    writeU32LE(&file[18], static_cast<std::uint32_t>(width));
    writeU32LE(&file[22], static_cast<std::uint32_t>(height));
    writeU16LE(&file[26], 1);
    writeU16LE(&file[28], 8);
    writeU32LE(&file[46], static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        file[54 + 4 * i] = static_cast<std::uint8_t>(palette[i][2]);
        file[54 + 4 * i + 1] = static_cast<std::uint8_t>(palette[i][1]);
        file[54 + 4 * i + 2] = static_cast<std::uint8_t>(palette[i][0]);
    }
    // Row y = 0 lands in the last stride, since a positive height means bottom-up; padding bytes
    // stay 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            file[pixelStart + stride * static_cast<std::size_t>(height - 1 - y) + static_cast<std::size_t>(x)] =
                indices[static_cast<std::size_t>(y * width + x)];
    return file;
}

Bytes pngChunk(const char (&type)[5], const Bytes& data)
{
    Bytes chunk;
    appendU32BE(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers type and data but not the 4 length bytes.
    appendU32BE(chunk, crc32Of(chunk.data() + 4, chunk.size() - 4));
    return chunk;
}

Bytes pngStart(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType)
{
    Bytes file{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    appendU32BE(header, width);
    appendU32BE(header, height);
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    const Bytes chunk = pngChunk("IHDR", header);
    file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

Bytes shortLinePcx()
{
    // 128 header bytes, 10 lines of 2 bytes and 769 palette bytes make the 917.
    Bytes file = pcxFile(2, 10, Bytes(20, 1), {{0, 0, 0}, {30, 200, 90}});
    writeU16LE(&file[8], 255); // xmax: 256 wide, with lines of 2 bytes
    return file;
}
