#pragma once
// Import script lines as a package's Classes/*.uc holds them.

#include "model_store.h"
#include "package_script.h"

#include <ostream>
#include <string>

// The MESH SEQUENCE line that reads back as sequence: every key it has, each
// value quoted where the reader needs it. The values come from the reader,
// so each has a spelling.
std::string sequenceLine(const std::string& meshName, const MeshSequence& sequence);

// Whether a script can name text at all: a quote or a line break in a file
// name has no spelling the reader (or the game's) reads back as it is.
bool writableValue(const std::string& text);

// A starting script for a pair that has none: the mesh import, its origin,
// one All sequence over every frame, the mesh map with its layout's usual scale and a
// texture for each material number the faces use.
void writeImportScript(std::ostream& out, const ModelStore& store);
