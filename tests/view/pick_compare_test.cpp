// The view picks on the CPU; GL's selection mode is the reference it must
// agree with: the same faces for every click and band, and the same nearest
// face unless GL itself records two faces at exactly the same depth.
#include "face_pick.h"
#include "gl_headers.h"
#include "scene_gl.h"
#include "view_camera.h"
#include "view_fixture.h"

#include <cmath>
#include <random>

namespace {

struct Hits {
    std::vector<std::uint32_t> records;
    int count = 0;

    std::set<std::uint32_t> faces() const
    {
        std::set<std::uint32_t> names;
        for (int hit = 0; hit < count; ++hit)
            names.insert(records[static_cast<std::size_t>(hit) * kWordsPerHit + 3]);
        return names;
    }
    std::uint32_t depthOf(std::uint32_t face) const
    {
        for (int hit = 0; hit < count; ++hit)
            if (records[static_cast<std::size_t>(hit) * kWordsPerHit + 3] == face)
                return records[static_cast<std::size_t>(hit) * kWordsPerHit + 1];
        return 0;
    }
};

// Every face drawn under its name in selection mode, as the view once picked.
Hits selectModePick(const FrameVertexBuffer& vertices, const ViewState& state, const PickRegion& region, int width,
                    int height)
{
    const std::size_t faces = vertices.size() / kFloatsPerFace;
    Hits hits;
    hits.records.assign(std::max<std::size_t>(faces, 1) * kWordsPerHit, 0);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glSelectBuffer(static_cast<GLsizei>(hits.records.size()), hits.records.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0xFFFFFFFFu);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(region.centreX, region.centreY, region.width, region.height, viewport);
    gluPerspective(kFieldOfView, static_cast<double>(width) / height, kNearPlane, kFarPlane);
    loadModelTransform(state);
    const float* p = vertices.data();
    for (std::size_t face = 0; face < faces; ++face, p += kFloatsPerFace) {
        glLoadName(static_cast<GLuint>(face));
        glBegin(GL_TRIANGLES);
        glVertex3fv(p);
        glVertex3fv(p + 3);
        glVertex3fv(p + 6);
        glEnd();
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    hits.count = glRenderMode(GL_RENDER);
    return hits;
}

// A ball of faces around the origin with a flat grid through its middle:
// faces facing every way, edges shared, and overlaps at many depths.
FrameShapes ballAndGrid()
{
    const float pi = std::acos(-1.0f);
    const int rings = 12, segments = 24;
    const float radius = 80.0f;
    auto point = [&](int ring, int segment) {
        const float a = pi * static_cast<float>(ring) / rings;
        const float b = 2 * pi * static_cast<float>(segment) / segments;
        return Vec3f{radius * std::sin(a) * std::cos(b), radius * std::sin(a) * std::sin(b), radius * std::cos(a)};
    };
    FrameShapes shapes;
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            const Vec3f a = point(ring, segment), b = point(ring + 1, segment);
            const Vec3f c = point(ring + 1, segment + 1), d = point(ring, segment + 1);
            shapes.push_back(Triangle{a, b, c});
            shapes.push_back(Triangle{a, c, d});
        }
    for (const Triangle& t : triangleGrid(16, 16, 12))
        shapes.push_back(t);
    return shapes;
}

using PickComparison = ViewFixture;

TEST_F(PickComparison, CpuPickAgreesWithSelectionModeOnRandomClicksAndBands)
{
    showModel({ballAndGrid()});
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
    int clicks = 0, bands = 0, nearestChecked = 0;
    for (int camera = 0; camera < 12; ++camera) {
        // The first camera looks straight at the grid: many faces at one depth.
        viewState.rotX = camera == 0 ? 0.0f : angle(random);
        viewState.rotZ = camera == 0 ? 0.0f : angle(random);
        viewState.cameraZ = -150.0f - static_cast<float>(camera) * 20.0f;
        viewState.cameraX = static_cast<float>(camera % 3) * 15.0f - 15.0f;
        viewState.cameraY = static_cast<float>(camera % 2) * 10.0f;
        view->DrawScene(false); // the context current for the reference
        for (int pick = 0; pick < 40; ++pick) {
            const bool isBand = pick % 4 == 3;
            viewState.bandActive = isBand ? 1 : 0;
            viewState.lastMouse = ViewPoint{x(random), y(random)};
            const ViewPoint release{x(random), y(random)};
            const PickRegion region = pickRegion(viewState, release, kHeight);
            Hits cpu;
            cpu.count = pickFacesInRegion(frameVertices, viewState, region, kWidth, kHeight, cpu.records);
            const Hits gl = selectModePick(frameVertices, viewState, region, kWidth, kHeight);
            SCOPED_TRACE(testing::Message() << "camera " << camera << " pick " << pick);
            ASSERT_EQ(cpu.faces(), gl.faces());
            (isBand ? bands : clicks) += 1;
            if (isBand || gl.count == 0)
                continue;
            const std::uint32_t cpuNearest = nearestHitName(cpu.records, cpu.count);
            const std::uint32_t glNearest = nearestHitName(gl.records, gl.count);
            if (gl.depthOf(cpuNearest) != gl.depthOf(glNearest)) {
                EXPECT_EQ(cpuNearest, glNearest);
            }
            ++nearestChecked;
        }
    }
    viewState.bandActive = 0;
    EXPECT_GT(nearestChecked, 100) << clicks << " clicks, " << bands << " bands";
}

} // namespace
