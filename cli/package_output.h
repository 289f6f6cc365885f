#pragma once
// info's part on the package: the import script, its sequences and each
// material's skin.

#include "package_script.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <ostream>
#include <vector>

using MaterialCounts = std::array<std::size_t, 256>;

// package: the chosen mesh; meshes: every mesh of the pair, the chosen one among them.
void printPackageText(std::ostream& out, const PackageInfo& package, const std::vector<PackageInfo>& meshes,
                      const MaterialCounts& facesPerMaterial, unsigned frameCount);
// null when no script names the pair.
nlohmann::ordered_json packageJson(const PackageInfo& package, const std::vector<PackageInfo>& meshes,
                                   const MaterialCounts& facesPerMaterial);
