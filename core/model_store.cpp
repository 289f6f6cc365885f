/*
 * Bounds the headers' counts by what was read, and judges from them whether a load fell short.
 */
#include "model_store.h"

#include <algorithm>

std::size_t ModelStore::heldFaceCount() const
{
    return std::min<std::size_t>(faceCount(), triangles.size());
}

std::uint16_t ModelStore::heldFrameCount() const
{
    // The cast loses nothing: frameCount() is 16-bit and bounds the minimum.
    return static_cast<std::uint16_t>(std::min<std::size_t>(frameCount(), frames.size()));
}

bool ModelStore::dataFileIncomplete() const
{
    return dataLoadIncomplete || triangles.size() < faceCount();
}

bool ModelStore::isIncomplete() const
{
    return dataFileIncomplete() || animLoadIncomplete || (!framesSkipped && frames.size() < frameCount());
}
