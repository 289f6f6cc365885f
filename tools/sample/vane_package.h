#pragma once
// The sample model's package: its import script in Classes/ and a skin for
// each material number in Skins/, as a modder's package holds them.

#include <cstdint>
#include <string>
#include <vector>

struct PackageFile {
    std::string path; // below the folder holding the pair, '/' between parts
    std::vector<std::uint8_t> bytes;
};

std::vector<PackageFile> buildVanePackage();
