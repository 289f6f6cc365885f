#pragma once
// The sample model's package: its import script in Classes/ and a skin for
// each material number in Skins/, as a modder's package holds them.

#include "pcx_image.h"
#include "weathervane.h"

#include <cstdint>
#include <string>
#include <vector>

struct PackageFolderFile {
    std::string path; // below the folder holding the pair, '/' between parts
    std::vector<std::uint8_t> bytes;
};

std::vector<PackageFolderFile> buildVanePackage();

// The skin of each material number, as the script imports it.
struct VaneSkin {
    Material material;
    std::string texture; // the texture's name
    bool masked;         // imported with FLAGS=2: palette index 0 is see-through
    IndexedImage image;
};

std::vector<VaneSkin> vaneSkins();
