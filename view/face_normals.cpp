/*
 * Takes the cross product of two edges of each face and writes it once per corner, so normals runs
 * parallel to corners.
 */
#include "face_normals.h"

#include <algorithm>

void faceNormals(const FrameVertexBuffer& corners, bool frontClockwise, std::vector<float>& normals)
{
    // The division drops an incomplete last face.
    const std::size_t faces = corners.size() / kFloatsPerFace;
    normals.resize(faces * kFloatsPerFace);
    // With A (0,0,0), B (1,0,0) and C (0,1,0) the product is (0,0,1); a clockwise front flips it
    // to (0,0,-1).
    const float sign = frontClockwise ? -1.0f : 1.0f;
    for (std::size_t face = 0; face < faces; ++face) {
        const float* a = &corners[kFloatsPerFace * face];
        const float* b = a + 3;
        const float* c = a + 6;
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // (B - A) x (C - A) points toward an eye that sees A, B, C counter-clockwise.
        const float n[3] = {sign * (u[1] * v[2] - u[2] * v[1]), sign * (u[2] * v[0] - u[0] * v[2]),
                            sign * (u[0] * v[1] - u[1] * v[0])};
        float* out = &normals[kFloatsPerFace * face];
        for (int corner = 0; corner < 3; ++corner)
            std::copy_n(n, 3, out + 3 * corner);
    }
}
