#pragma once
// A skin file as texture pixels, with the see-through pixels of masked faces
// marked. PCX is decoded here; BMP, TGA and PNG by the toolkit's image
// handlers, from bytes already read and checked (see skin_file.h).

#include "skin_file.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SkinImage {
    int width = 0;  // powers of two, as GL 1.1 textures need
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top of the skin
};

// Adds the handlers for the skin formats the toolkit does not hold yet.
void registerSkinImageHandlers();

// The skin, stretched to the next power of two on each side, at most
// maxSide. Alpha is 0 on the pixels of palette index 0 (read from the file
// itself for 8-bit PCX and BMP; for other paletted images, the pixels of
// index 0's colour), the image's own alpha for an image without a palette,
// else 255. None when its pixels cannot be decoded.
std::optional<SkinImage> decodeSkinImage(const SkinFile& file, int maxSide);
