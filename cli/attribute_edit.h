#pragma once
// A change of only the attributes named on the command line, unlike the F/X
// dialog, which sets all of them.

#include "attribute_names.h"
#include "mesh_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct AttributeEdit {
    std::optional<std::uint8_t> style;
    std::array<std::optional<bool>, kFlagCount> flags; // in kFlagNames order
    std::optional<std::uint8_t> material;

    bool empty() const;
};

// Changes the selected faces' polyType and materialIndex bytes as the edit
// says and leaves every other byte. Returns how many faces came out different.
std::size_t applyAttributeEdit(const AttributeEdit& edit, std::vector<MeshTriangle>& triangles,
                               const std::vector<int>& selected);
