#pragma once
// The bytes of a model pair's two files from their records, for pairs made
// in memory rather than read.

#include "anim_format.h"
#include "mesh_format.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> dataFileBytes(const MeshDataHeader& header, const std::vector<MeshTriangle>& triangles);
std::vector<std::uint8_t> animFileBytes(const AnimHeader& header, const std::vector<Frame>& frames);
