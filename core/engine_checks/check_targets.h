#pragma once
// Which model pairs a path given to the checks stands for: a model file
// (either of a pair, as derivePairPaths pairs it), a package folder (one
// whose Classes/*.uc import meshes: every pair they import), or any other
// folder, searched to the bottom (every *_d.3d with its *_a.3d). Names are
// matched without regard to case, as the game's tools match them.

#include "pair_finding.h"

#include <string>
#include <vector>

struct CheckTargets {
    std::vector<PairPaths> pairs; // in the order found, each once
    // What stands in the way of a pair, each naming its path ("text: path").
    std::vector<std::string> problems;
};

CheckTargets findCheckTargets(const std::string& path);
