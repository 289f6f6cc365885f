#pragma once
// An 8-bit paletted image and its bytes as a PCX file, the game's usual
// format for skins.

#include <array>
#include <cstdint>
#include <vector>

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // palette indices, row by row from the top
    std::array<std::array<std::uint8_t, 3>, 256> palette{};
};

// Version 5, one 8-bit plane, run-length encoded, the palette at the end.
std::vector<std::uint8_t> pcxFileBytes(const IndexedImage& image);
