#pragma once
// The main window's status bar, field by field: what is open and selected,
// the frame on show, and what the package's script gave the view.

#include "model_store.h"
#include "package_script.h"

#include <array>
#include <cstddef>
#include <string>

enum StatusField { kStatusFaces, kStatusSelected, kStatusFrame, kStatusScript, kStatusSkins, kStatusFieldCount };
using StatusTexts = std::array<std::string, kStatusFieldCount>;

// sequence: the one the view keeps to, null for every frame.
StatusTexts statusTexts(const ModelStore& store, std::size_t selectedCount, const MeshSequence* sequence);
