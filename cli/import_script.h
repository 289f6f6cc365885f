#pragma once
// Import script lines as a package's Classes/*.uc holds them.

#include "model_store.h"
#include "package_script.h"

#include <ostream>
#include <string>

std::string sequenceLine(const std::string& meshName, const MeshSequence& sequence);

// A starting script for a pair that has none: the mesh import, its origin,
// one All sequence over every frame, the mesh map with its layout's usual scale and a
// texture for each material number the faces use.
void writeImportScript(std::ostream& out, const ModelStore& store);
