#pragma once
// A model pair taken apart into records and vertices, to make stripped,
// shuffled, split and mirrored copies of it, and put back together.

#include "anim_format.h"
#include "mesh_format.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct PairModel {
    MeshDataHeader header;
    std::vector<MeshTriangle> triangles;
    std::vector<std::uint8_t> dataTail;
    AnimLayout layout = AnimLayout::Packed;
    std::uint16_t frameCount = 0;
    // Every frame's vertices, each as its bytes in the layout.
    std::vector<std::vector<std::vector<std::uint8_t>>> frames;

    static PairModel read(const std::filesystem::path& data, const std::filesystem::path& anim);
    std::vector<std::uint8_t> dataBytes() const;
    std::vector<std::uint8_t> animBytes() const; // frames packed one after the other
    void write(const std::filesystem::path& stem) const; // stem_d.3d, stem_a.3d

    std::size_t vertexCount() const { return frames.empty() ? header.vertexCount() : frames[0].size(); }
};

PairModel typesZeroed(PairModel model);
PairModel materialsRenumbered(PairModel model);
PairModel facesShuffled(PairModel model);
// Every face on three vertices of its own.
PairModel verticesSplit(PairModel model);
// Drops face `face` and, when they are the last three, its vertices.
PairModel faceRemoved(PairModel model, std::size_t face);
// X negated in every frame, corners B and C swapped in every face.
PairModel mirrored(PairModel model);
