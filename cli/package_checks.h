#pragma once
// What info warns about in the package's script for the pair: numbers that do
// not fit the model, skins that are not there.

#include "model_report.h"

// Adds the warnings about report.package to report.warnings.
void checkPackage(ModelReport& report);

// "frames 10-17", "frame 4", "no frames": what a sequence covers, told in
// wide arithmetic whatever numbers the script gives.
std::string sequenceFramesText(const MeshSequence& sequence);
