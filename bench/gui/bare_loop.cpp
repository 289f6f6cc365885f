/*
 * Draws a prepared frame in two ways, each a full picture from clear to buffer swap: lit triangles
 * first, then unlit edges over them. Neither function makes a context current, so the caller must
 * have done that. Both set the states they need and wait for the renderer before swapping, so that
 * a caller's timing covers the drawing itself.
 */
#include "bare_loop.h"

#include "gl_headers.h"

#include <wx/glcanvas.h>

void bareImmediateLoop(const FrameVertexBuffer& vertices, wxGLCanvas& canvas)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::size_t faces = vertices.size() / kFloatsPerFace;
    // The view's state for its two passes, so only the drawing itself differs.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glColor3f(0.1f, 0.1f, 0.8f);
    glBegin(GL_TRIANGLES);
    for (std::size_t f = 0; f < faces; ++f)
        for (std::size_t c = 0; c < 3; ++c) {
            const float* p = &vertices[f * kFloatsPerFace + 3 * c];
            // The corner's position is also sent as its normal, so no normals have to be computed
            // here.
            glNormal3fv(p);
            glVertex3fv(p);
        }
    glEnd();
    // Without the depth test the lines are drawn over the filled faces, including those at the
    // back.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glColor3f(0.4f, 0.4f, 1.0f);
    for (std::size_t f = 0; f < faces; ++f) {
        glBegin(GL_LINE_LOOP);
        for (std::size_t c = 0; c < 3; ++c) {
            const float* p = &vertices[f * kFloatsPerFace + 3 * c];
            glNormal3fv(p);
            glVertex3fv(p);
        }
        glEnd();
    }
    glFinish();
    canvas.SwapBuffers();
}

void sameWorkArrayLoop(const FrameVertexBuffer& vertices, const SceneBuffers& buffers, bool smooth,
                       wxGLCanvas& canvas)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::size_t faces = vertices.size() / kFloatsPerFace;
    glEnableClientState(GL_VERTEX_ARRAY);
    // OpenGL keeps just the pointer and reads the floats at each draw call, so the vectors must
    // stay unchanged until the edges are drawn.
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, buffers.normals().data());
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(3, GL_FLOAT, 0, buffers.cornerColours().data());
    // Reads three entries per face from all three arrays, so normals and colours must hold one for
    // every corner.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(3 * faces));
    // With the colour array still on, the edges would take their colours from it instead of from
    // glColor3f.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    if (smooth) {
        // Line smoothing puts its coverage in the alpha value, which has no visible effect without
        // blending.
        glEnable(GL_LINE_SMOOTH);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColor3f(0.4f, 0.4f, 1.0f);
    // The edges are index pairs into the vertex array, which therefore stays enabled until after
    // this loop.
    for (const std::vector<std::uint32_t>* edges : {&buffers.plainEdges(), &buffers.highlightedEdges()})
        glDrawElements(GL_LINES, static_cast<GLsizei>(edges->size()), GL_UNSIGNED_INT, edges->data());
    glDisable(GL_BLEND);
    glDisableClientState(GL_VERTEX_ARRAY);
    glFinish();
    canvas.SwapBuffers();
}
