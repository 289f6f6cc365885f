#pragma once
// A shown view window over an in-memory model, owned by a stand-in for the
// main window whose face list is a plain set of selected rows.

#include "model_view_dialog.h"
#include "playback_timer.h"
#include "test_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class wxFrame;

// Why the pixel tests that look at the upper part of the canvas are skipped on Windows.
constexpr const char* kWinePartialDrawable =
    "under Wine the GL drawable of the resized canvas covers only part of its client area; the rest reads back black";

struct FakeOwner : ViewOwner {
    std::set<int> selected;
    HighlightSet* highlights = nullptr;
    CModelViewDialog* view = nullptr;
    int exitRequests = 0;
    int syncs = 0;

    void SelectFace(int index) override { selected.insert(index); }
    void DeselectFace(int index) override { selected.erase(index); }
    void ClearFaceSelection() override { selected.clear(); }
    void SelectOnlyFace(int index) override
    {
        ClearFaceSelection();
        SelectFace(index);
    }
    void EnsureFaceVisible(int) override {}
    // As the main window does: rebuild the mirror from the list, ask for a redraw.
    void SyncHighlightSet() override;
    void OnFileExit() override { ++exitRequests; }
};

using Rgb = std::array<int, 3>;

// One colour component as GL stores a float in 8 bits.
Rgb rgbOf(float r, float g, float b);

// Pixels of a w x h block of the back buffer, read row by row.
std::vector<Rgb> readBlock(int x, int y, int w, int h);

class ViewFixture : public testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override;
    void TearDown() override;

    // Builds the frame on show from the store and redraws.
    void showModel(const std::vector<FrameShapes>& frames, AnimLayout layout = AnimLayout::Packed);
    void selectInList(std::set<int> rows);
    // Pumps until the canvas has size on the screen, its GL drawable too.
    void waitForCanvasSize(wxSize size);
    // ShowNewModel, as an open does, with the camera the test set put back:
    // an open frames the model in a view of its own.
    void showNewModelKeepingCamera();

    // Back buffer after the last DrawScene, GL window coordinates (origin bottom left).
    Rgb pixelAt(int x, int y);
    // The whole back buffer, RGB bytes row by row from the bottom.
    std::vector<unsigned char> backBuffer();
    // True when a pixel within one of (x, y) has the colour (each channel within 1).
    bool colourNear(int x, int y, const Rgb& colour);
    // Where a model point lands, in GL window coordinates, for the view's camera.
    std::array<double, 2> project(const Vec3f& point, wxSize client = wxSize(kWidth, kHeight)) const;
    bool colourAt(const Vec3f& point, const Rgb& colour, wxSize client = wxSize(kWidth, kHeight));

    // Client coordinates: origin top left, y down.
    void mouse(wxEventType type, int x, int y, bool left, bool right, bool ctrl = false, bool shift = false);
    void click(int x, int y, bool ctrl = false, bool shift = false);
    void band(int x1, int y1, int x2, int y2, bool ctrl = false, bool shift = false);
    void key(wxEventType type, int keyCode);

    // The list's selection and the faces drawn red are one set.
    void expectMirrorsList();

    ModelStore store;
    FrameVertexBuffer frameVertices;
    HighlightSet highlights;
    ViewState viewState;
    FakeOwner owner;
    wxFrame* mainWindow = nullptr;
    CModelViewDialog* view = nullptr;
    // The view's playback timer, driven by hand: a tick comes only when a test fires one.
    HandDrivenTimer* ticks = nullptr;
    std::vector<wxString> messages;
};

// Runs pending events and idle handlers for a while, so timers, paints and
// requested redraws are dispatched: what a test lets run before it reads
// the picture that a change asked for.
void pumpEvents(int milliseconds);
// Pumps events until done() holds, giving up only after a long while (a
// loaded machine is slow, not wrong); returns done().
bool pumpUntil(const std::function<bool()>& done);
