#pragma once
// A generated model pair held as the records the two files are made of, and
// their file bytes.

#include "anim_format.h"
#include "mesh_format.h"

#include <cstdint>
#include <string>
#include <vector>

struct SampleModel {
    MeshDataHeader header;
    std::vector<MeshTriangle> triangles;
    AnimHeader animHeader;
    std::vector<Frame> frames;
};

std::vector<std::uint8_t> dataFileBytes(const SampleModel& model);
std::vector<std::uint8_t> animFileBytes(const SampleModel& model);

// Writes bytes as the whole file at path; false, with a message on stderr, when
// it could not be written whole.
bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Writes baseName_d.3d and baseName_a.3d into folder; false, with a message on
// stderr, when either could not be written whole.
bool writeSampleFiles(const SampleModel& model, const std::string& folder, const std::string& baseName);
