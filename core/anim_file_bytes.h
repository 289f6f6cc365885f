#pragma once
// An animation file's bytes with vertices added at the end of every frame,
// or taken off again: the one way any part of Polyvane writes an animation
// file. The layout, the padding after each frame's vertices and whatever
// follows the last frame stay as they were; the frame-size field grows or
// shrinks by the bytes each frame gained or lost.

#include "anim_format.h"
#include "model_store.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// file: an animation file whose frames hold fileVertexBytes of vertices
// each. Every frame keeps its first keptBytes (at most fileVertexBytes) and
// gains appended[f]'s words after them, every frame the same number. None
// when the file does not hold every frame its header counts, its frames
// overlap, appended does not give one entry a frame, or the new frame-size
// field would not fit in 16 bits.
std::optional<std::vector<std::uint8_t>> resizedAnimFile(const std::vector<std::uint8_t>& file,
                                                         std::size_t fileVertexBytes, std::size_t keptBytes,
                                                         const std::vector<Frame>& appended);

// The most an animation file of the held model may hold and still be one:
// its frames at the larger of the field and the frames' size, with room
// for whatever follows the frames.
std::size_t animReadLimit(const ModelStore& store);

// The animation file as the held frames make it: the file at animPath, read
// whole, with each frame's vertices as the store holds them now.
struct HeldAnimFile {
    int error = -1; // a FileError code, or -1 when bytes holds the file
    std::vector<std::uint8_t> bytes;
    bool differsFromFile = false; // the file at animPath holds other bytes
};
HeldAnimFile heldAnimFile(const ModelStore& store);
