#include "model_store.h"

#include <algorithm>

std::size_t ModelStore::heldFaceCount() const
{
    return std::min<std::size_t>(faceCount(), triangles.size());
}
