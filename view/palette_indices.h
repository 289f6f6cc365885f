#pragma once
// The palette index of every pixel of an 8-bit paletted PCX or BMP. The
// image loader hands over colours only, and a masked skin's see-through
// pixels are those of index 0, whatever colour it shares with other entries.

#include <cstdint>
#include <optional>
#include <vector>

struct PaletteIndices {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices; // rows from the top, width each
};

// An 8-bit single-plane run-length PCX, or an uncompressed 8-bit BMP (either
// row order); none for any other image, a damaged one or one cut short.
std::optional<PaletteIndices> decodePaletteIndices(const std::vector<std::uint8_t>& file);

