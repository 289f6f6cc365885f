#include "camera_fit.h"

#include "view_camera.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The part of the half-view a framed box reaches.
constexpr double kFill = 0.95;
// Model z up, tilted toward the eye; turned so the front and one side show.
constexpr float kThreeQuarterTilt = -65.0f;
constexpr float kThreeQuarterTurn = -135.0f;

using Vec3d = std::array<double, 3>;

// A model point as the view turns it, before the camera's move.
Vec3d turn(const Matrix4& m, const Vec3d& p)
{
    return Vec3d{m[0] * p[0] + m[4] * p[1] + m[8] * p[2], m[1] * p[0] + m[5] * p[1] + m[9] * p[2],
                 m[2] * p[0] + m[6] * p[1] + m[10] * p[2]};
}

} // namespace

std::optional<ModelBox> modelBox(const ModelStore& store, FrameRange frames)
{
    std::optional<ModelBox> box;
    const AnimLayout layout = store.animLayout();
    const float mirror = store.package.unmirror ? -1.0f : 1.0f;
    const auto held = static_cast<std::int64_t>(store.frames.size());
    const std::int64_t first = std::max<std::int64_t>(frames.first, 0);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{frames.first} + frames.count, held);
    for (std::int64_t f = first; f < end; ++f) {
        const Frame& frame = store.frames[static_cast<std::size_t>(f)];
        const std::size_t vertices = frameVertexCount(frame, layout, store.vertexCount());
        for (std::size_t v = 0; v < vertices; ++v) {
            Vec3f p = decodeFrameVertex(frame, layout, v);
            p.x *= mirror;
            if (!box) {
                box = ModelBox{p, p};
                continue;
            }
            box->min = Vec3f{std::min(box->min.x, p.x), std::min(box->min.y, p.y), std::min(box->min.z, p.z)};
            box->max = Vec3f{std::max(box->max.x, p.x), std::max(box->max.y, p.y), std::max(box->max.z, p.z)};
        }
    }
    return box;
}

FrameRange shownFrames(const ModelStore& store, const MeshSequence* sequence)
{
    if (sequence) {
        const FrameRange range = sequenceFrames(*sequence, store.heldFrameCount());
        if (range.count > 0)
            return range;
    }
    return FrameRange{store.currentFrame, 1};
}

float referenceHalfSide(float sceneSize)
{
    float half = 1.0f;
    while (half < sceneSize / 2.0f && half < 1e30f)
        half *= 2.0f;
    return half;
}

void threeQuarterView(ViewState& state)
{
    state.rotX = kThreeQuarterTilt;
    state.rotY = 0.0f;
    state.rotZ = kThreeQuarterTurn;
}

void frameBox(ViewState& state, const ModelBox& box, double aspect)
{
    const Vec3d centre{(box.min.x + box.max.x) / 2.0, (box.min.y + box.max.y) / 2.0, (box.min.z + box.max.z) / 2.0};
    const Vec3d half{(box.max.x - box.min.x) / 2.0, (box.max.y - box.min.y) / 2.0, (box.max.z - box.min.z) / 2.0};
    const double tanY = std::tan(kFieldOfView * std::acos(-1.0) / 360.0) * kFill;
    ViewState unmoved = state;
    unmoved.cameraX = unmoved.cameraY = unmoved.cameraZ = 0.0f;
    const Matrix4 turning = modelTransform(unmoved);
    const double tanX = tanY * aspect;

    // distance: from the eye to the turned centre, along the view. Each corner
    // needs the eye far enough back that it lies inside both half-angles and
    // beyond the near plane.
    double distance = 0.0;
    double deepest = 0.0; // how far the farthest corner lies behind the centre
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3d q = turn(turning, Vec3d{corner & 1 ? half[0] : -half[0], corner & 2 ? half[1] : -half[1],
                                          corner & 4 ? half[2] : -half[2]});
        distance = std::max({distance, q[2] + std::abs(q[0]) / tanX, q[2] + std::abs(q[1]) / tanY,
                             q[2] + kNearPlane * 1.01});
        deepest = std::max(deepest, -q[2]);
    }
    // A very narrow view would want the eye so far back that the far plane
    // cuts the model away: then it stays as far as the whole box is still drawn.
    distance = std::min(distance, std::max(kFarPlane * 0.99 - deepest, kNearPlane * 1.01 + deepest));
    const Vec3d c = turn(turning, centre);
    state.cameraX = static_cast<float>(-c[0]);
    state.cameraY = static_cast<float>(-c[1]);
    state.cameraZ = static_cast<float>(-c[2] - distance);
    state.orbitX = static_cast<float>(centre[0]);
    state.orbitY = static_cast<float>(centre[1]);
    state.orbitZ = static_cast<float>(centre[2]);
    const double size = 2.0 * std::sqrt(half[0] * half[0] + half[1] * half[1] + half[2] * half[2]);
    state.sceneSize = static_cast<float>(std::max(size, 1.0));
}
