#pragma once
// Copying the attributes of matched reference faces onto their target faces.

#include "face_matching.h"

#include <cstdint>
#include <optional>
#include <vector>

// Which attributes a copy takes: the style (polyType's low nibble), the four
// flags (its high nibble), the material (texture) number.
struct CopiedAttributes {
    bool style = true;
    bool flags = true;
    bool material = true;
};

// Copies what is asked from each matched reference face onto its target
// face and no other byte. Returns the target faces that came out different,
// ascending.
std::vector<std::uint32_t> copyAttributes(const FaceMatching& matching, const std::vector<MeshTriangle>& reference,
                                          std::vector<MeshTriangle>& target, CopiedAttributes what);

constexpr std::uint8_t kWeaponStyle = 8;

// The faces whose style is the weapon triangle's, ascending.
std::vector<std::uint32_t> weaponFaces(const std::vector<MeshTriangle>& triangles);

// The reference's weapon triangle (its first face of the weapon style) when
// the target has none of its own and no target face sits on it.
std::optional<std::uint32_t> missingWeaponFace(const std::vector<MeshTriangle>& target,
                                               const std::vector<MeshTriangle>& reference, const FaceMatching& matching);
