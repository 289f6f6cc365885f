#pragma once
// How a face is described in the face list, and how the attributes of many
// faces are merged for editing and applied back.

#include "mesh_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// -1 in style or materialNumber: the selected faces differ (for
// materialNumber on applying: each face keeps its own).
struct FaceEditState {
    std::int32_t style = 0;
    std::int32_t envMapped = 0;
    std::int32_t flat = 0;
    std::int32_t noSmoothing = 0;
    std::int32_t unlit = 0;
    std::int32_t materialNumber = 0;
};

constexpr int kFaceRowColumns = 7;
using FaceRowTexts = std::array<std::string, kFaceRowColumns>;

const char* styleText(std::uint8_t polyType);
std::string fxText(std::uint8_t polyType);
FaceRowTexts faceRowTexts(int faceIndex, const MeshTriangle& triangle);
// The style's place among the six offered for editing (0 ... 5), if it has one.
std::optional<int> styleChoice(int style);

// selected: ascending, not empty, every index below triangles.size().
FaceEditState mergeFaceAttributes(const std::vector<MeshTriangle>& triangles, const std::vector<int>& selected);
// state.style is a style value, never -1.
void applyFaceAttributes(const FaceEditState& state, std::vector<MeshTriangle>& triangles,
                         const std::vector<int>& selected);
