#pragma once
// Small model pairs written into the build tree for the GUI tests.

#include <cstdint>
#include <string>
#include <vector>

struct FaceSpec {
    std::uint16_t a, b, c;
    std::uint8_t polyType;
    std::uint8_t material;
};

// A fresh folder for one test, under the working folder (the build tree).
std::string testFolder(const std::string& name);

// Writes <folder>/<base>_d.3d and _a.3d (one frame, every vertex at the
// origin); returns the data file's path.
std::string writeModelPair(const std::string& folder, const std::string& base, const std::vector<FaceSpec>& faces,
                           std::uint16_t vertexCount);

std::vector<std::uint8_t> fileBytes(const std::string& path);
