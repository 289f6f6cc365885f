#pragma once
// Which two files make the model pair a picked file belongs to.

#include <string>

struct PairPaths {
    std::string dataPath;
    std::string animPath;
};

// The pair of the picked file, the one rule for every way a model is opened.
// A title ending in "_a" or "_d" (any case) names the partner, looked up
// beside it in any case; when that gives none, the MESH IMPORT of a package
// script that names the picked file does. When neither does, the partner by
// name (NAME_a.3d for a title without a suffix), which will not open.
PairPaths derivePairPaths(const std::string& pickedPath);
