#pragma once
// The solid faces as the game draws them: each face with its material's skin
// (or its material's flat colour), its style and its flags; or, for Colour by
// Material, each face opaque in its material's colour from both sides. Drawn
// in place of the plain solid pass when either is on.

#include "highlight_set.h"
#include "mesh_format.h"
#include "skin_textures.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct MaterialScene {
    const std::vector<MeshTriangle>& triangles;
    const HighlightSet& highlights;
    const SkinTextures& skins;
    // The faces wind the other way round (an unmirrored mesh): the front face is clockwise.
    bool windReversed = false;
};

class MaterialPass {
public:
    // For faces [0, faces) of the vertex array already set; normals: nine
    // floats per face. textured: skins where there are; else flat colours
    // only. Leaves depth test on, lighting on, and no texture, blend or
    // culling; the front face as the scene winds.
    void draw(const float* normals, std::size_t faces, const MaterialScene& scene, bool textured);

private:
    void sortFaces(std::size_t faces, const MaterialScene& scene, bool textured);
    void drawBuckets(int kind, const MaterialScene& scene, bool textured);

    std::vector<float> texCoords_;                   // two per corner
    std::vector<std::vector<std::uint32_t>> buckets_; // corner indices by kind, sides, light and material
    std::vector<std::uint32_t> selected_;            // corner indices
    std::vector<std::uint32_t> weaponEdges_;         // corner index pairs
};
