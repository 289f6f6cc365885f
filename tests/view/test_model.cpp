/*
 * Packs triangles given as corner positions into the byte records of a ModelStore: a mesh header,
 * one index record per face, an animation header and one encoded vertex buffer per frame. The
 * triangle grid supplies simple input for one such frame. Everything written replaces what the
 * store held before.
 */
#include "test_model.h"

#include "byte_order.h"

void fillModel(ModelStore& store, const std::vector<FrameShapes>& frames, AnimLayout layout)
{
    // The first frame sets the face count for all, so frames must not be empty. Vertex numbers are
    // 16-bit: 21845 faces is the most that three vertices each allow.
    const auto faces = static_cast<std::uint16_t>(frames.front().size());
    const auto vertices = static_cast<std::uint16_t>(faces * 3);
    store.header = MeshDataHeader{};
    writeU16LE(&store.header.bytes[0], faces);
    writeU16LE(&store.header.bytes[2], vertices);
    store.triangles.assign(faces, MeshTriangle{});
    for (std::uint16_t t = 0; t < faces; ++t)
        for (int corner = 0; corner < 3; ++corner)
            writeU16LE(&store.triangles[t].bytes[2 * static_cast<std::size_t>(corner)],
                   static_cast<std::uint16_t>(3 * t + corner));
    store.animHeader = AnimHeader{};
    writeU16LE(&store.animHeader.bytes[0], static_cast<std::uint16_t>(frames.size()));
    if (layout == AnimLayout::Int16)
        writeU16LE(&store.animHeader.bytes[2], static_cast<std::uint16_t>(kInt16VertexSize * vertices));
    store.frames.clear();
    for (const FrameShapes& shapes : frames) {
        Frame frame;
        for (const Triangle& triangle : shapes)
            for (const Vec3f& corner : triangle)
                appendEncodedVertex(frame, layout, corner);
        store.frames.push_back(frame);
    }
    store.currentFrame = 0;
    store.modelOpen = true;
}

FrameShapes triangleGrid(int cols, int rows, float pitch)
{
    FrameShapes shapes;
    const float size = pitch * 0.6f;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // With 3 columns and pitch 10, x is -10, 0, 10; each triangle is 6 wide, leaving gaps
            // of 4.
            const float x = (static_cast<float>(col) - static_cast<float>(cols - 1) / 2.0f) * pitch;
            const float y = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * pitch;
            shapes.push_back(Triangle{Vec3f{x - size / 2, y - size / 2, 0.0f}, Vec3f{x + size / 2, y - size / 2, 0.0f},
                                      Vec3f{x, y + size / 2, 0.0f}});
        }
    }
    return shapes;
}
