#pragma once
// A skin file as texture pixels: read by the toolkit's image handlers (PCX,
// BMP, TGA, PNG), with the see-through pixels of masked faces marked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SkinImage {
    int width = 0;  // powers of two, as GL 1.1 textures need
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top of the skin
};

// Adds the handlers for the skin formats the toolkit does not hold yet.
void registerSkinImageHandlers();

// The skin at path (UTF-8), stretched to the next power of two on each side,
// at most maxSide. Alpha is 0 on the pixels of palette index 0 (read from the
// file itself for 8-bit PCX and BMP; for other paletted images, the pixels of
// index 0's colour), the image's own alpha for an image without a palette,
// else 255. None when the toolkit cannot read the file.
std::optional<SkinImage> loadSkinImage(const std::string& path, int maxSide);
