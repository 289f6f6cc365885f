#pragma once
// Large model pairs for benchmarks: a rippling torus of grid quads, every
// style, flag and material spread over the faces. The same arguments give
// the same bytes on every machine.

#include "../sample/sample_files.h"
#include "model_store.h"

#include <cstdint>

struct LargePairSize {
    std::uint16_t faces;
    std::uint16_t vertices;
    std::uint16_t frames;
};

// The largest the format allows: 65,535 faces, and 16,383 vertices because
// the animation header's frame-size field (4 bytes a vertex) is 16 bits.
constexpr LargePairSize kLargestPair = {65535, 16383, 200};

// The 16-bit layout's largest: 8 bytes a vertex in the same 16-bit field.
constexpr LargePairSize kLargestInt16Pair = {65535, 8191, 200};

SampleModel buildLargePair(LargePairSize size, std::uint32_t seed, AnimLayout layout = AnimLayout::Packed);

// The same pair held in the store as an open model without files, frame 0
// on show: for the view's tests and benchmarks.
void holdLargePair(ModelStore& store, LargePairSize size, std::uint32_t seed);
