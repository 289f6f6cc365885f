// The view sends its faces as arrays and each shared edge once; drawn face by
// face in immediate mode, the same scene must give the same pixels.
#include "gl_headers.h"
#include "large_pair.h"
#include "scene_buffers.h"
#include "scene_gl.h"
#include "view_fixture.h"

#include <algorithm>

namespace {

// The face's normal out of its clockwise side, the view's front.
void sendFaceNormal(const float* a)
{
    const float* b = a + 3;
    const float* c = a + 6;
    const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    glNormal3f(-(u[1] * v[2] - u[2] * v[1]), -(u[2] * v[0] - u[0] * v[2]), -(u[0] * v[1] - u[1] * v[0]));
}

// Every face filled, then every face's outline as a loop of its own: the
// plain faces' outlines first, the highlighted ones' on top.
void drawFaceByFace(const FrameVertexBuffer& vertices, const HighlightSet& highlights, const ViewState& state)
{
    glDisable(GL_BLEND);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    loadModelTransform(state);
    const std::size_t faces = vertices.size() / kFloatsPerFace;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glBegin(GL_TRIANGLES);
    for (std::size_t face = 0; face < faces; ++face) {
        glColor3fv(solidColourOf(highlights.contains(face)).rgb);
        sendFaceNormal(&vertices[face * kFloatsPerFace]);
        for (std::size_t corner = 0; corner < 3; ++corner)
            glVertex3fv(&vertices[face * kFloatsPerFace + 3 * corner]);
    }
    glEnd();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    for (const bool highlighted : {false, true}) {
        glColor3fv(wireColourOf(highlighted).rgb);
        for (std::size_t face = 0; face < faces; ++face) {
            if (highlights.contains(face) != highlighted)
                continue;
            glBegin(GL_LINE_LOOP);
            for (std::size_t corner = 0; corner < 3; ++corner)
                glVertex3fv(&vertices[face * kFloatsPerFace + 3 * corner]);
            glEnd();
        }
    }
    glFinish();
}

using DrawReference = ViewFixture;

TEST_F(DrawReference, ArraysGiveTheSamePixelsAsFaceByFaceDrawing)
{
    // A dense torus whose faces share their edges and overlap.
    holdLargePair(store, LargePairSize{3000, 1500, 1}, 7);
    buildFrameVertices(store, frameVertices);
    viewState.boundingBoxOn = 0;
    viewState.rotX = 20;
    viewState.rotZ = 35;
    HighlightSet someFaces;
    for (std::int32_t face = 5; face < 3000; face += 37)
        someFaces.add(face);

    // An edge two faces share is drawn twice here and once there: plain
    // lines compare (smoothed ones differ by their blending), and an edge
    // drawn the other way round may take a pixel or two differently.
    viewState.antialiasOn = 0;
    view->InitGlState();
    for (const bool withHighlights : {false, true}) {
        SCOPED_TRACE(withHighlights ? "some faces highlighted" : "none highlighted");
        highlights = withHighlights ? someFaces : HighlightSet();
        view->DrawScene(false);
        const std::vector<Rgb> drawn = readBlock(0, 0, kWidth, kHeight);
        drawFaceByFace(frameVertices, highlights, viewState);
        const std::vector<Rgb> reference = readBlock(0, 0, kWidth, kHeight);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            differ += drawn[i] != reference[i] ? 1 : 0;
        EXPECT_LE(differ, drawn.size() / 1000);
        EXPECT_GT(std::count(reference.begin(), reference.end(), rgbOf(0.4f, 0.4f, 1.0f)), 1000);
    }
}

} // namespace
