/*
 * Runs a view window inside a real wx event loop so that tests can send it input and read back
 * what it drew. SetUp creates the main window and the view and waits for the canvas to reach its
 * size; a test then loads a model, sends synthetic mouse or key events and compares back-buffer
 * pixels with expected colours. The pixel readers use whichever GL context is current, so a
 * DrawScene has to come before them.
 */
#include "view_fixture.h"

#include "gl_drawable.h"
#include "gl_headers.h"
#include "view_ids.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/stopwatch.h>

#include <cmath>
#include <cstdlib>

void FakeOwner::SyncHighlightSet()
{
    ++syncs;
    highlights->clear();
    for (int row : selected)
        highlights->add(row);
    view->RequestRedraw();
}

// Rounds to the nearest step instead of truncating: 0.5 gives 127.5 and so 128. Inputs are
// expected in 0 to 1, as nothing is clamped.
Rgb rgbOf(float r, float g, float b)
{
    return Rgb{static_cast<int>(std::lround(r * 255)), static_cast<int>(std::lround(g * 255)),
               static_cast<int>(std::lround(b * 255))};
}

std::vector<Rgb> readBlock(int x, int y, int w, int h)
{
    std::vector<unsigned char> raw(static_cast<std::size_t>(w * h * 3));
    glReadBuffer(GL_BACK);
    // GL pads rows to 4 bytes by default. A block 3 pixels wide has 9-byte rows, which would be
    // written 12 apart and run past the end of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, raw.data());
    std::vector<Rgb> pixels;
    for (std::size_t i = 0; i < raw.size(); i += 3)
        pixels.push_back(Rgb{raw[i], raw[i + 1], raw[i + 2]});
    return pixels;
}

void pumpEvents(int milliseconds)
{
    wxStopWatch watch;
    // The body runs before the time is checked, so even 0 milliseconds gives one round of events
    // and idle handling.
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(1);
    } while (watch.Time() < milliseconds);
}

bool pumpUntil(const std::function<bool()>& done)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < 20000)
        pumpEvents(5);
    // Asked again after the loop, so a condition that came true during the last pump still counts
    // when the time limit has passed.
    return done();
}

void ViewFixture::SetUp()
{
    // Exact colours: smoothed lines would blend into neighbours.
    viewState.antialiasOn = 0;
    mainWindow = new wxFrame(nullptr, wxID_ANY, "Polyvane", wxPoint(0, 0), wxSize(300, 200));
    view = new CModelViewDialog(store, frameVertices, highlights, viewState);
    view->SetMessageSink([this](const wxString& text) { messages.push_back(text); });
    owner.highlights = &highlights;
    owner.view = view;
    ASSERT_TRUE(view->Create(mainWindow, owner));
    // The unique_ptr made on the next line takes ownership. The raw pointer is kept just to fire
    // ticks and must not be deleted here.
    ticks = new HandDrivenTimer(*view, PLAYBACK_TIMER_ID);
    view->UsePlaybackTimer(std::unique_ptr<PlaybackTimer>(ticks));
    mainWindow->Show();
    view->Move(320, 0);
    view->Show();
    view->SetClientSize(kWidth, kHeight);
    // The wait can time out and its result is dropped; the assertion that follows is what stops a
    // test from running at a wrong size.
    waitForCanvasSize(wxSize(kWidth, kHeight));
    ASSERT_EQ(view->Canvas()->GetClientSize(), wxSize(kWidth, kHeight));
}

void ViewFixture::TearDown()
{
    // A failed gesture test may leave the mouse captured; later tests need it free.
    if (view->Canvas()->HasCapture())
        view->Canvas()->ReleaseMouse();
    view->ReleaseGlContext();
    mainWindow->Destroy(); // takes the owned view with it
    // wx delays the deletion of a destroyed top-level window until idle time, so events are pumped
    // here while the fixture members the view refers to still exist.
    pumpEvents(10);
}

void ViewFixture::showModel(const std::vector<FrameShapes>& frames, AnimLayout layout)
{
    fillModel(store, frames, layout);
    buildFrameVertices(store, frameVertices);
    view->DrawScene(false);
}

void ViewFixture::waitForCanvasSize(wxSize size)
{
    pumpUntil([this, size] {
        if (!view->Canvas()->IsShownOnScreen() || view->Canvas()->GetClientSize() != size)
            return false;
        view->DrawScene(false); // makes the context current
        int width = 0, height = 0;
        // Where the drawable's size can't be queried, the client size checked above is enough.
        return !currentDrawableSize(width, height) || wxSize(width, height) == size;
    });
}

void ViewFixture::showNewModelKeepingCamera()
{
    // The copy has to be taken before ShowNewModel changes the camera. Just the three rotations
    // and three camera offsets go back; any other state that call sets is left as it is.
    const ViewState camera = viewState;
    view->ShowNewModel();
    viewState.rotX = camera.rotX;
    viewState.rotY = camera.rotY;
    viewState.rotZ = camera.rotZ;
    viewState.cameraX = camera.cameraX;
    viewState.cameraY = camera.cameraY;
    viewState.cameraZ = camera.cameraZ;
}

void ViewFixture::selectInList(std::set<int> rows)
{
    owner.selected = std::move(rows);
    owner.SyncHighlightSet();
}

Rgb ViewFixture::pixelAt(int x, int y)
{
    unsigned char rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return Rgb{rgb[0], rgb[1], rgb[2]};
}

std::vector<unsigned char> ViewFixture::backBuffer()
{
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

// Reads the 3 x 3 block around the point, which absorbs rounding in a projected position. Keep the
// point at least one pixel inside the buffer, because GL leaves pixels read from outside it
// undefined.
bool ViewFixture::colourNear(int x, int y, const Rgb& colour)
{
    std::vector<unsigned char> block(3 * 3 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x - 1, y - 1, 3, 3, GL_RGB, GL_UNSIGNED_BYTE, block.data());
    for (std::size_t p = 0; p < 9; ++p) {
        bool same = true;
        for (std::size_t c = 0; c < 3; ++c)
            same = same && std::abs(block[3 * p + c] - colour[c]) <= 1;
        if (same)
            return true;
    }
    return false;
}

// Repeats the view's transform on the CPU with a 45 degree vertical field of view. With no
// rotation, cameraZ -250 and a 400 x 300 client, the origin lands at (200, 150) and (10, 0, 0) at
// about (214.5, 150). The point must end up in front of the camera, with z below 0, since x and y
// are divided by -z.
std::array<double, 2> ViewFixture::project(const Vec3f& point, wxSize client) const
{
    const double pi = std::acos(-1.0);
    double x = point.x, y = point.y, z = point.z;
    const double az = viewState.rotZ * pi / 180, ax = viewState.rotX * pi / 180;
    // About z first, then x (rotY stays 0), then the camera's move.
    const double xz = x * std::cos(az) - y * std::sin(az);
    const double yz = x * std::sin(az) + y * std::cos(az);
    x = xz + viewState.cameraX;
    y = yz * std::cos(ax) - z * std::sin(ax) + viewState.cameraY;
    // z is overwritten last because the line for y still needs its unrotated value.
    z = yz * std::sin(ax) + z * std::cos(ax) + viewState.cameraZ;
    const double f = 1.0 / std::tan(22.5 * pi / 180);
    const double aspect = static_cast<double>(client.x) / client.y;
    return {(f / aspect * x / -z + 1) * client.x / 2, (f * y / -z + 1) * client.y / 2};
}

bool ViewFixture::colourAt(const Vec3f& point, const Rgb& colour, wxSize client)
{
    const auto at = project(point, client);
    return colourNear(static_cast<int>(at[0]), static_cast<int>(at[1]), colour);
}

// Delivers the event straight to the canvas, so handlers have run by the time this returns and the
// real pointer stays put. left and right give the button state that goes with the event, which is
// why a left-up passes left as false.
void ViewFixture::mouse(wxEventType type, int x, int y, bool left, bool right, bool ctrl, bool shift)
{
    wxMouseEvent event(type);
    event.SetEventObject(view->Canvas());
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = left;
    event.m_rightDown = right;
    event.SetControlDown(ctrl);
    event.SetShiftDown(shift);
    view->Canvas()->HandleWindowEvent(event);
}

void ViewFixture::click(int x, int y, bool ctrl, bool shift)
{
    mouse(wxEVT_LEFT_DOWN, x, y, true, false, ctrl, shift);
    mouse(wxEVT_LEFT_UP, x, y, false, false, ctrl, shift);
    expectMirrorsList();
}

void ViewFixture::band(int x1, int y1, int x2, int y2, bool ctrl, bool shift)
{
    mouse(wxEVT_LEFT_DOWN, x1, y1, true, false, ctrl, shift);
    // The halfway motion makes the drag arrive in steps, as a real one does, before it reaches the
    // far corner.
    mouse(wxEVT_MOTION, (x1 + x2) / 2, (y1 + y2) / 2, true, false, ctrl, shift);
    mouse(wxEVT_MOTION, x2, y2, true, false, ctrl, shift);
    mouse(wxEVT_LEFT_UP, x2, y2, false, false, ctrl, shift);
    expectMirrorsList();
}

void ViewFixture::key(wxEventType type, int keyCode)
{
    wxKeyEvent event(type);
    event.SetEventObject(view->Canvas());
    event.m_keyCode = keyCode;
    view->Canvas()->HandleWindowEvent(event);
}

void ViewFixture::expectMirrorsList()
{
    // A std::set iterates in ascending order, so the highlight set must yield the same rows in
    // that order too, without repeats.
    const std::vector<int> listed(owner.selected.begin(), owner.selected.end());
    const std::vector<int> mirrored(highlights.faces().begin(), highlights.faces().end());
    EXPECT_EQ(listed, mirrored);
}
