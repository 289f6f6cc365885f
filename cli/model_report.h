#pragma once
// What info tells about a loaded pair: sizes, counts, and the warnings a
// modder must know before trusting or editing the model.

#include "attribute_names.h"
#include "model_store.h"
#include "package_script.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Where the load stopped; Complete when it did not.
enum class LoadStage { DataHeader, Triangles, AnimHeader, Frames, Complete };

struct ReportWarning {
    std::string kind; // stable, for scripts
    std::string message;
};

struct FileSizes {
    std::uintmax_t data = 0;
    std::uintmax_t anim = 0;
};

struct ModelReport {
    std::string dataPath;
    std::string animPath;
    FileSizes sizes;
    unsigned faceCount = 0;
    unsigned vertexCount = 0;
    unsigned frameCount = 0;
    unsigned frameSizeField = 0;
    AnimLayout layout = AnimLayout::Packed;
    std::size_t facesRead = 0;
    std::size_t framesRead = 0;
    LoadStage stage = LoadStage::Complete;
    std::array<std::size_t, 16> facesPerStyle{};
    std::array<std::size_t, kFlagCount> facesPerFlag{};
    std::array<std::size_t, 256> facesPerMaterial{};
    std::vector<ReportWarning> warnings;
    PackageInfo package;                    // the chosen mesh
    std::vector<PackageInfo> packageMeshes; // every mesh the package imports the pair as
};

// The sizes of both files of the open pair; 0 where a size cannot be had.
FileSizes pairFileSizes(const ModelStore& store);

// loadErrors: the texts the load reported, if it stopped part-way.
ModelReport buildModelReport(const ModelStore& store, const FileSizes& sizes,
                             const std::vector<std::string>& loadErrors);
