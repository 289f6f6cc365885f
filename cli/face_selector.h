#pragma once
// Which faces a command works on: "all", indices and ranges ("0-9,12"), or
// one filter ("material=2", "style=masked", "flag=unlit").

#include "mesh_format.h"

#include <optional>
#include <string>
#include <vector>

struct FaceSelector {
    enum class Kind { All, Indices, Material, Style, Flag };
    Kind kind = Kind::All;
    // Kind::Indices: inclusive first-last pairs, as written.
    std::vector<std::pair<long, long>> ranges;
    // Material number, style number or flag mask.
    int value = 0;
};

std::optional<FaceSelector> parseFaceSelector(const std::string& text);
// What a selector may look like, for hints.
std::string faceSelectorHint();

struct FaceSelection {
    std::vector<int> faces; // ascending, each once
    // An index the selector names that the model does not have.
    std::optional<long> outOfRange;
};

// Matches the selector against the first faceCount triangles.
FaceSelection selectFaces(const FaceSelector& selector, const std::vector<MeshTriangle>& triangles, std::size_t faceCount);
