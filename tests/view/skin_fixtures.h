#pragma once
// Skin files built byte by byte for the tests.

#include <array>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using SkinColour = std::array<int, 3>;
using SkinPalette = std::vector<SkinColour>; // index 0 first

// An 8-bit run-length PCX of these palette indices, rows from the top, each
// line padded to an even length; the palette is filled up to 256 with black.
Bytes pcxFile(int width, int height, const Bytes& indices, const SkinPalette& palette);

// An uncompressed 8-bit BMP of these indices (rows from the top), stored
// bottom-up with the palette given.
Bytes bmpFile(int width, int height, const Bytes& indices, const SkinPalette& palette);

// A PNG chunk: length, type, data and CRC.
Bytes pngChunk(const char (&type)[5], const Bytes& data);

// A PNG's signature and IHDR chunk.
Bytes pngStart(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colourType);

// 917 bytes: a PCX 256 pixels wide whose lines are declared 2 bytes long.
Bytes shortLinePcx();
