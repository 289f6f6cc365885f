#include "model_store.h"

#include <algorithm>

std::size_t ModelStore::heldFaceCount() const
{
    return std::min<std::size_t>(faceCount(), triangles.size());
}

bool ModelStore::isIncomplete() const
{
    return loadIncomplete || triangles.size() < faceCount() || frames.size() < frameCount();
}
