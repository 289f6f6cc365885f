#pragma once
// The engine checks of a model pair as it was read: its files' header facts
// and sizes, its faces and its frames. Window-free; the editor and the
// command line both call these.

#include "findings.h"
#include "game_profile.h"
#include "model_store.h"

#include <cstdint>
#include <vector>

struct PairSizes {
    std::uintmax_t data = 0;
    std::uintmax_t anim = 0;
};

// The sizes of the held pair's files on disk; 0 where one cannot be had.
PairSizes pairSizesOnDisk(const ModelStore& store);

// What the headers and the files' sizes show: incomplete files, trailing
// bytes, the frame-size field, the writers' known mistakes, the vertex count.
std::vector<Finding> checkModelFiles(const ModelStore& store, const PairSizes& sizes);

// What the faces show, and with withFrames what the frames show too. Faces
// are named by their index from 0.
std::vector<Finding> checkModelFaces(const ModelStore& store, const GameProfile& profile, bool withFrames);

// Both, in table order. Findings that would describe garbage are left out:
// the face checks when the faces were read from the wrong place
// (header-writer-bug), the frame checks when the frames were
// (frame-size-writer-bug, too-many-vertices).
std::vector<Finding> checkModel(const ModelStore& store, const PairSizes& sizes, const GameProfile& profile);

// Findings in the order of the table of rules, each code's in the order found.
void sortFindings(std::vector<Finding>& findings);
