#pragma once
// The faces command's listing: the face list's seven row texts per face, and
// in CSV and JSON also the raw polyType and the style number.

#include "mesh_format.h"

#include <ostream>
#include <vector>

enum class TableFormat { Text, Csv, Json };

void printFaceTable(std::ostream& out, const std::vector<MeshTriangle>& triangles, std::size_t faceCount,
                    TableFormat format);
