#include "frame_geometry.h"

#include <algorithm>
#include <array>
#include <cstring>

void buildFrameVertices(const ModelStore& store, FrameVertexBuffer& buffer)
{
    if (!store.modelOpen || store.currentFrame < 0 ||
        static_cast<std::size_t>(store.currentFrame) >= store.frames.size()) {
        buffer.clear();
        return;
    }

    const Frame& frame = store.frames[static_cast<std::size_t>(store.currentFrame)];
    const bool packed = store.animLayout() == AnimLayout::Packed;
    const std::size_t vertices = frameVertexCount(frame, store.animLayout(), store.vertexCount());
    // Four floats a vertex so that a corner is copied as one 16-byte block;
    // one slot more than there are vertices: the origin, for corners that
    // name a vertex the frame does not have.
    std::vector<std::array<float, 4>> decoded(vertices + 1);
    // One loop per layout, so the packed one stays as tight as it can be.
    if (packed) {
        for (std::size_t v = 0; v < vertices; ++v) {
            const Vec3f p = decodePackedVertex(frame[v]);
            decoded[v] = {p.x, p.y, p.z, 0.0f};
        }
    } else {
        for (std::size_t v = 0; v < vertices; ++v) {
            const Vec3f p = decodeInt16Vertex(frame[2 * v], frame[2 * v + 1]);
            decoded[v] = {p.x, p.y, p.z, 0.0f};
        }
    }
    decoded[vertices] = {0.0f, 0.0f, 0.0f, 0.0f};

    // Every float is overwritten below, so a rebuild of the same model does
    // not need to clear and refill the buffer first.
    const std::size_t faces = store.heldFaceCount();
    buffer.resize(faces * kFloatsPerFace);
    if (faces == 0)
        return;
    float* out = buffer.data();
    // Each corner's fourth float spills into the next corner, which then
    // overwrites it; the very last corner is copied exactly.
    const auto copyCorner = [&](std::uint16_t index, std::size_t bytes) {
        std::memcpy(out, decoded[std::min<std::size_t>(index, vertices)].data(), bytes);
        out += 3;
    };
    const auto copyFace = [&](const MeshTriangle& triangle, std::size_t lastBytes) {
        // All three indices first: the byte reads may alias the float stores.
        const std::uint16_t a = triangle.vertexA(), b = triangle.vertexB(), c = triangle.vertexC();
        copyCorner(a, 4 * sizeof(float));
        copyCorner(b, 4 * sizeof(float));
        copyCorner(c, lastBytes);
    };
    for (std::size_t t = 0; t + 1 < faces; ++t)
        copyFace(store.triangles[t], 4 * sizeof(float));
    copyFace(store.triangles[faces - 1], 3 * sizeof(float));
}

void nextFrame(ModelStore& store)
{
    const std::int32_t frameCount = store.heldFrameCount();
    if (++store.currentFrame >= frameCount)
        store.currentFrame = 0;
}

void previousFrame(ModelStore& store)
{
    const std::int32_t frameCount = store.heldFrameCount();
    if (--store.currentFrame < 0)
        store.currentFrame = frameCount - 1;
}

void firstFrame(ModelStore& store)
{
    store.currentFrame = 0;
}
