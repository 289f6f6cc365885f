#include "face_pick.h"

#include "view_camera.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct ClipVertex {
    float x, y, z, w;
};

constexpr int kPlanes = 6;

// The clip volume's six planes as signed distances, in the renderer's order;
// a point is inside a plane when its distance is not negative.
float distance(const ClipVertex& v, int plane)
{
    switch (plane) {
    case 0: return v.w - v.x;
    case 1: return v.w + v.x;
    case 2: return v.w - v.y;
    case 3: return v.w + v.y;
    case 4: return v.w + v.z;
    default: return v.w - v.z;
    }
}

unsigned outcode(const ClipVertex& v)
{
    unsigned code = 0;
    for (int plane = 0; plane < kPlanes; ++plane)
        if (distance(v, plane) < 0.0f)
            code |= 1u << plane;
    return code;
}

ClipVertex transform(const Matrix4& m, const float* p)
{
    return ClipVertex{m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
                      m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                      m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14],
                      m[3] * p[0] + m[7] * p[1] + m[11] * p[2] + m[15]};
}

// From the outside vertex towards the inside one, so an edge shared by two
// faces is cut at the same point whichever way each face runs along it.
ClipVertex cut(const ClipVertex& out, const ClipVertex& in, float t)
{
    return ClipVertex{out.x + t * (in.x - out.x), out.y + t * (in.y - out.y), out.z + t * (in.z - out.z),
                      out.w + t * (in.w - out.w)};
}

// Each plane at most doubles the corners (a corner on a plane is kept and
// cuts both its edges), so six planes leave at most 3 * 2^6.
using Polygon = std::array<ClipVertex, 3 << kPlanes>;

// Sutherland-Hodgman against each plane some corner is outside of; returns
// the corner count, below 3 when nothing is left.
int clipPolygon(Polygon& polygon, Polygon& spare, int count, unsigned planes)
{
    Polygon* from = &polygon;
    Polygon* to = &spare;
    for (int plane = 0; plane < kPlanes && count >= 3; ++plane) {
        if (!(planes & (1u << plane)))
            continue;
        int kept = 0;
        const ClipVertex* previous = &(*from)[0];
        float previousDistance = distance(*previous, plane);
        for (int i = 1; i <= count; ++i) {
            const ClipVertex& vertex = (*from)[static_cast<std::size_t>(i % count)];
            const float d = distance(vertex, plane);
            if (previousDistance >= 0.0f)
                (*to)[static_cast<std::size_t>(kept++)] = *previous;
            // A corner on the plane still cuts its edge, as the renderer does.
            if (d * previousDistance <= 0.0f && d - previousDistance != 0.0f) {
                if (d < 0.0f)
                    (*to)[static_cast<std::size_t>(kept++)] = cut(vertex, *previous, d / (d - previousDistance));
                else
                    (*to)[static_cast<std::size_t>(kept++)] =
                        cut(*previous, vertex, previousDistance / (previousDistance - d));
            }
            previous = &vertex;
            previousDistance = d;
        }
        std::swap(from, to);
        count = kept;
    }
    if (from != &polygon)
        std::copy_n(from->begin(), std::max(count, 0), polygon.begin());
    return count;
}

// Window depth in [0, 1] as a hit record holds it: times 2^32 in single
// precision, truncated, the top kept for depth 1.
std::uint32_t recordDepth(const ClipVertex& v)
{
    const float oneOverW = 1.0f / v.w;
    const float depth = v.z * oneOverW * 0.5f + 0.5f;
    const float scaled = 4294967295.0f * depth;
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 4294967295.0f)
        return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(scaled);
}

} // namespace

int pickFacesInRegion(const FrameVertexBuffer& vertices, const ViewState& state, const PickRegion& region, int width,
                      int height, std::vector<std::uint32_t>& records)
{
    records.clear();
    if (width <= 0 || height <= 0)
        return 0;
    const Matrix4 clip = multiply(pickProjection(region, width, height), modelTransform(state));
    const std::size_t faces = vertices.size() / kFloatsPerFace;
    int hits = 0;
    Polygon polygon;
    Polygon spare;
    const float* p = vertices.data();
    for (std::size_t face = 0; face < faces; ++face, p += kFloatsPerFace) {
        polygon[0] = transform(clip, p);
        polygon[1] = transform(clip, p + 3);
        polygon[2] = transform(clip, p + 6);
        const unsigned a = outcode(polygon[0]), b = outcode(polygon[1]), c = outcode(polygon[2]);
        if (a & b & c)
            continue;
        const int count = clipPolygon(polygon, spare, 3, a | b | c);
        if (count < 3)
            continue;
        std::uint32_t nearest = 0xFFFFFFFFu;
        std::uint32_t farthest = 0;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t depth = recordDepth(polygon[static_cast<std::size_t>(i)]);
            nearest = std::min(nearest, depth);
            farthest = std::max(farthest, depth);
        }
        records.insert(records.end(), {1u, nearest, farthest, static_cast<std::uint32_t>(face)});
        ++hits;
    }
    return hits;
}
