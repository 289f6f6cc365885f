#pragma once
// Runs one fuzz input through everything that reads a loaded model: the
// input is split into a mesh data file and an animation file, opened as a
// pair, listed, edited, stepped through, drawn into corner positions and saved.

#include <cstddef>
#include <cstdint>

void exerciseModelInput(const std::uint8_t* data, std::size_t size);

// Removes the folder the inputs were written to.
void removeModelInputFiles();
