#pragma once
// Faces chosen by what they are: a material number, a style, or an effect
// flag. The editor's Select by... and the command line's filters share it.

#include "mesh_format.h"

#include <cstddef>
#include <vector>

struct FaceFilter {
    enum class Kind { Material, Style, Flag };
    Kind kind = Kind::Material;
    // Material number (0-255), style number, or flag mask.
    int value = 0;
};

bool faceMatches(const FaceFilter& filter, const MeshTriangle& triangle);
// The faces among the first faceCount triangles that match, ascending.
std::vector<int> facesMatching(const FaceFilter& filter, const std::vector<MeshTriangle>& triangles,
                               std::size_t faceCount);
// The faces among the first faceCount triangles whose material number is
// one of those the given faces have, ascending.
std::vector<int> facesSharingMaterials(const std::vector<int>& faces, const std::vector<MeshTriangle>& triangles,
                                       std::size_t faceCount);
