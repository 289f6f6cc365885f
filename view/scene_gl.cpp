#include "scene_gl.h"

#include "camera_fit.h"
#include "gl_headers.h"
#include "view_camera.h"

namespace {

// A light at the eye, shining along the view: every face the eye sees is
// lit by its turn toward the eye, wherever it lies.
constexpr GLfloat kHeadlight[] = {0.0f, 0.0f, 1.0f, 0.0f};
constexpr GLfloat kAmbient[] = {0.3f, 0.3f, 0.3f, 1.0f};
constexpr GLfloat kClearAlpha = 5000.0f; // GL clamps it to 1
// Just behind the near plane: a line exactly on it is lost to clipping by rounding.
constexpr GLdouble kBandDepth = 1e-3;

void applyProjection(double aspect)
{
    gluPerspective(kFieldOfView, aspect, kNearPlane, kFarPlane);
}

void clearScene()
{
    glClearColor(0.0f, 0.0f, 0.0f, kClearAlpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Half side c about the origin.
void drawReferenceCube(GLfloat c)
{
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);

    // Six segments from two opposite corners and a loop through the other six
    // corners: the twelve edges.
    glColor3f(0.6f, 0.6f, 0.2f);
    glBegin(GL_LINES);
    glVertex3f(-c, -c, -c); glVertex3f(c, -c, -c);
    glVertex3f(-c, -c, -c); glVertex3f(-c, c, -c);
    glVertex3f(-c, -c, -c); glVertex3f(-c, -c, c);
    glVertex3f(c, c, c); glVertex3f(-c, c, c);
    glVertex3f(c, c, c); glVertex3f(c, -c, c);
    glVertex3f(c, c, c); glVertex3f(c, c, -c);
    glEnd();
    glBegin(GL_LINE_LOOP);
    glVertex3f(-c, c, c);
    glVertex3f(-c, c, -c);
    glVertex3f(c, c, -c);
    glVertex3f(c, -c, -c);
    glVertex3f(c, -c, c);
    glVertex3f(-c, -c, c);
    glEnd();

    glColor3f(0.3f, 0.3f, 0.15f);
    glBegin(GL_LINE_LOOP);
    glVertex3f(-c, -c, 0.0f); glVertex3f(-c, c, 0.0f); glVertex3f(c, c, 0.0f); glVertex3f(c, -c, 0.0f);
    glEnd();
    glBegin(GL_LINE_LOOP);
    glVertex3f(0.0f, -c, c); glVertex3f(0.0f, c, c); glVertex3f(0.0f, c, -c); glVertex3f(0.0f, -c, -c);
    glEnd();
    glBegin(GL_LINE_LOOP);
    glVertex3f(-c, 0.0f, -c); glVertex3f(-c, 0.0f, c); glVertex3f(c, 0.0f, c); glVertex3f(c, 0.0f, -c);
    glEnd();

    glBegin(GL_LINES);
    glColor3f(1.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, -c); glVertex3f(0.0f, 0.0f, c);
    glColor3f(0.0f, 1.0f, 0.0f);
    glVertex3f(0.0f, -c, 0.0f); glVertex3f(0.0f, c, 0.0f);
    glColor3f(0.0f, 0.0f, 1.0f);
    glVertex3f(-c, 0.0f, 0.0f); glVertex3f(c, 0.0f, 0.0f);
    glEnd();
}

// Each face lit by its own normal.
void drawSolidPass(const SceneInput& scene, std::size_t faces)
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, scene.buffers.normals().data());
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(3, GL_FLOAT, 0, scene.buffers.cornerColours().data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(3 * faces));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
}

void drawEdges(const std::vector<std::uint32_t>& corners, bool highlighted)
{
    if (corners.empty())
        return;
    glColor3fv(wireColourOf(highlighted).rgb);
    glDrawElements(GL_LINES, static_cast<GLsizei>(corners.size()), GL_UNSIGNED_INT, corners.data());
}

// Without depth test, so the wireframe shows through the solid faces; the
// highlighted faces' edges last, so no other face's edge covers them.
void drawWireframePass(const SceneInput& scene)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    drawEdges(scene.buffers.plainEdges(), false);
    drawEdges(scene.buffers.highlightedEdges(), true);
}

// Without the wireframe the selected faces' edges still show, over
// everything, so a selected face behind others is seen too.
void drawSelectionOutline(const SceneInput& scene)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    drawEdges(scene.buffers.highlightedEdges(), true);
}

// Smoothed lines give their edge pixels a part coverage in alpha: blending
// turns that into soft edges.
void blendSmoothLines(bool antialias)
{
    if (antialias) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// The dashed rectangle between the press point and the pointer, on the near plane.
void drawRubberBand(const ViewState& state, int clientHeight)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(3, 0xAAAA);

    GLint viewport[4];
    GLdouble modelview[16];
    GLdouble projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);

    glDisable(GL_LIGHTING);
    glDisable(GL_LINE_SMOOTH);
    glColor3f(1.0f, 1.0f, 1.0f);

    GLdouble x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    gluUnProject(state.lastMouse.x, clientHeight - state.lastMouse.y, kBandDepth, modelview, projection, viewport, &x1,
                 &y1, &z1);
    gluUnProject(state.bandCorner.x, clientHeight - state.bandCorner.y, kBandDepth, modelview, projection, viewport, &x2,
                 &y2, &z2);
    glBegin(GL_LINE_LOOP);
    glVertex3d(x1, y1, z1);
    glVertex3d(x1, y2, z1);
    glVertex3d(x2, y2, z1);
    glVertex3d(x2, y1, z1);
    glEnd();

    glDisable(GL_LINE_STIPPLE);
    if (state.antialiasOn)
        glEnable(GL_LINE_SMOOTH);
}

bool hasModel(const SceneInput& scene)
{
    return !scene.vertices.empty() && scene.modelOpen;
}

} // namespace

void loadModelTransform(const ViewState& state)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(state.cameraX, state.cameraY, state.cameraZ);
    glRotatef(state.rotX, 1.0f, 0.0f, 0.0f);
    glRotatef(state.rotY, 0.0f, 1.0f, 0.0f);
    glRotatef(state.rotZ, 0.0f, 0.0f, 1.0f);
}

void initGlState(int width, int height, bool antialias)
{
    glViewport(0, 0, width, height);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT, GL_FILL);
    glEnable(GL_COLOR_MATERIAL);
    // Both sides lit: faces drawn from both sides show their back lit too.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbient);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    if (antialias) {
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    } else {
        glDisable(GL_LINE_SMOOTH);
    }
    glEnable(GL_NORMALIZE);
    glClearDepth(5000.0); // GL clamps it to 1
    glEnable(GL_DEPTH_TEST);
    clearScene();
    glPointSize(2.0f);
    if (height <= 0)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    applyProjection(static_cast<double>(width) / static_cast<double>(height));
}

void drawScene(const SceneInput& scene, bool withBand, int clientHeight)
{
    clearScene();
    // Given in eye coordinates, the light stays at the eye however the model turns.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, kHeadlight);
    loadModelTransform(scene.state);
    // Which side of a face is its front decides which side two-sided light takes.
    glFrontFace(scene.materials && scene.materials->windReversed ? GL_CCW : GL_CW);
    if (scene.state.boundingBoxOn) {
        blendSmoothLines(scene.state.antialiasOn != 0);
        drawReferenceCube(referenceHalfSide(scene.state.sceneSize));
        glDisable(GL_BLEND);
    }
    if (hasModel(scene)) {
        const std::size_t faces = scene.vertices.size() / kFloatsPerFace;
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, scene.vertices.data());
        const bool byMaterial = scene.state.texturedOn || scene.state.colourByMaterialOn;
        if (scene.state.solidOn && byMaterial && scene.materialPass && scene.materials)
            scene.materialPass->draw(scene.buffers.normals().data(), faces, *scene.materials,
                                     scene.state.texturedOn != 0);
        else if (scene.state.solidOn)
            drawSolidPass(scene, faces);
        blendSmoothLines(scene.state.antialiasOn != 0);
        if (scene.state.wireframeOn)
            drawWireframePass(scene);
        else
            drawSelectionOutline(scene);
        glDisable(GL_BLEND);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    if (withBand)
        drawRubberBand(scene.state, clientHeight);
    glFinish();
}
