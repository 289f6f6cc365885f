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
            glNormal3fv(p);
            glVertex3fv(p);
        }
    glEnd();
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
