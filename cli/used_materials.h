#pragma once
// The material numbers the held faces use, ascending.

#include "mesh_format.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> usedMaterials(const std::vector<MeshTriangle>& triangles, std::size_t faceCount);
