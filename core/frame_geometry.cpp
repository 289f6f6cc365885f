#include "frame_geometry.h"

#include <algorithm>

void buildFrameVertices(const ModelStore& store, FrameVertexBuffer& buffer)
{
    buffer.clear();
    if (!store.modelOpen || store.currentFrame < 0 ||
        static_cast<std::size_t>(store.currentFrame) >= store.frames.size())
        return;

    const Frame& frame = store.frames[static_cast<std::size_t>(store.currentFrame)];
    const std::size_t vertices = std::min<std::size_t>(store.vertexCount(), frame.size());
    std::vector<Vec3f> decoded(vertices);
    for (std::size_t v = 0; v < vertices; ++v)
        decoded[v] = decodePackedVertex(frame[v]);

    const std::size_t faces = store.heldFaceCount();
    buffer.resize(faces * kFloatsPerFace);
    float* out = buffer.data();
    for (std::size_t t = 0; t < faces; ++t) {
        const MeshTriangle& triangle = store.triangles[t];
        for (int corner = 0; corner < 3; ++corner) {
            const std::size_t v = triangle.vertex(corner);
            const Vec3f p = v < vertices ? decoded[v] : Vec3f{0.0f, 0.0f, 0.0f};
            *out++ = p.x;
            *out++ = p.y;
            *out++ = p.z;
        }
    }
}

void nextFrame(ModelStore& store)
{
    const std::int32_t frameCount = store.frameCount();
    if (++store.currentFrame >= frameCount)
        store.currentFrame = 0;
}

void previousFrame(ModelStore& store)
{
    const std::int32_t frameCount = store.frameCount();
    if (--store.currentFrame < 0)
        store.currentFrame = frameCount - 1;
}

void firstFrame(ModelStore& store)
{
    store.currentFrame = 0;
}
