/*
 * Tests single faces against a filter and collects the indices of those that match, walking upward
 * so that the lists come out ascending. The material search first marks the wanted numbers in a
 * table and then makes one pass over the faces, so its cost does not grow with faces times
 * materials.
 */
#include "face_filter.h"

#include <algorithm>
#include <array>

bool faceMatches(const FaceFilter& filter, const MeshTriangle& triangle)
{
    switch (filter.kind) {
    case FaceFilter::Kind::Material:
        return triangle.materialIndex() == filter.value;
    case FaceFilter::Kind::Style:
        return (triangle.polyType() & kStyleMask) == filter.value;
    case FaceFilter::Kind::Flag:
        // One shared bit is enough: a mask of two flags matches a face that has either.
        return (triangle.polyType() & filter.value) != 0;
    }
    return false;
}

std::vector<int> facesMatching(const FaceFilter& filter, const std::vector<MeshTriangle>& triangles,
                               std::size_t faceCount)
{
    std::vector<int> faces;
    // faceCount may exceed the triangles held, so the smaller bound keeps the indexing in range.
    const std::size_t count = std::min(faceCount, triangles.size());
    for (std::size_t face = 0; face < count; ++face)
        if (faceMatches(filter, triangles[face]))
            faces.push_back(static_cast<int>(face));
    return faces;
}

std::vector<int> facesSharingMaterials(const std::vector<int>& faces, const std::vector<MeshTriangle>& triangles,
                                       std::size_t faceCount)
{
    const std::size_t count = std::min(faceCount, triangles.size());
    // A material number is one byte, so 256 entries cover each index. Given faces outside the
    // range mark nothing.
    std::array<bool, 256> wanted{};
    for (int face : faces)
        if (face >= 0 && static_cast<std::size_t>(face) < count)
            wanted[triangles[static_cast<std::size_t>(face)].materialIndex()] = true;
    std::vector<int> matching;
    for (std::size_t face = 0; face < count; ++face)
        if (wanted[triangles[face].materialIndex()])
            matching.push_back(static_cast<int>(face));
    return matching;
}
