#pragma once
// Finding the textures a mesh names, in its own package file or in the other
// package files of the folders given, and writing them as skin files.

#include "package_file.h"
#include "package_texture.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SkinImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // palette indices, rows from the top
    std::array<PaletteColour, 256> palette{};
};

struct ExtractedSkin {
    int material = 0;    // the mesh's texture slot: the faces' material number
    std::string texture; // the texture's name
    std::string source;  // the package file it was found in
    bool masked = false;
    bool decoded = false;
    std::string problem; // why it was not decoded, for the user
    SkinImage image;
};

class SkinFinder {
public:
    // Looks in file itself, then in the .utx / .u files of folders and, when
    // the package file sits in a game folder's System/ or Textures/, of that
    // game folder's Textures/ and System/.
    SkinFinder(const PackageFile& file, std::vector<std::string> folders);

    ExtractedSkin find(ObjectRef texture, int material);

private:
    // The package file named root (any case, .utx or .u) in the folders; null when none.
    const PackageFile* otherPackage(const std::string& root);
    void decode(const PackageFile& file, std::size_t exportIndex, ExtractedSkin& skin);

    const PackageFile& file_;
    std::vector<std::string> folders_;
    std::map<std::string, std::unique_ptr<PackageFile>> loaded_; // by root name, lower case; null when not found
};

// An uncompressed 8-bit BMP with the skin's palette, index 0 kept.
std::vector<std::uint8_t> bmpFileBytes(const SkinImage& image);
