#pragma once
// Skins in a package file: objects of class Texture (the first mip map) and
// the Palette a palettised texture names.

#include "package_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The texture formats the engine names; only P8 is decoded.
enum TextureFormat : int { TextureP8 = 0 };

struct PackageTexture {
    std::string name;
    int format = TextureP8;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // mip 0: a palette index each, row by row from the top
    ObjectRef palette = 0;
    bool masked = false; // bMasked: palette index 0 is see-through
};

using PaletteColour = std::array<std::uint8_t, 4>; // R, G, B, A

bool isTextureExport(const PackageFile& file, std::size_t exportIndex);
bool isPaletteExport(const PackageFile& file, std::size_t exportIndex);

// Decodes export i, of class Texture. A format other than P8 is read as far
// as its properties (format set, no pixels).
PackageError readPackageTexture(const PackageFile& file, std::size_t exportIndex, PackageTexture& out);
// Decodes export i, of class Palette.
PackageError readPackagePalette(const PackageFile& file, std::size_t exportIndex, std::vector<PaletteColour>& out);
