// Times the view's drawing and picking on a real GL context, on grids of
// 1,000 to 65,535 faces:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/gui/polyvane_view_bench
// Each figure is the median of several runs, in milliseconds.
#include "bare_loop.h"
#include "model_view_dialog.h"
#include "result_row.h"
#include "timing.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kLargestFaces = 65535;

// The face list as a flag per row, synced the way the main window does it.
struct BenchOwner : ViewOwner {
    std::vector<char> selected;
    HighlightSet* highlights = nullptr;
    CModelViewDialog* view = nullptr;

    void SelectFace(int index) override { selected[static_cast<std::size_t>(index)] = 1; }
    void DeselectFace(int index) override { selected[static_cast<std::size_t>(index)] = 0; }
    void ClearFaceSelection() override { std::fill(selected.begin(), selected.end(), 0); }
    void SelectOnlyFace(int index) override
    {
        ClearFaceSelection();
        SelectFace(index);
    }
    void EnsureFaceVisible(int) override {}
    void SyncHighlightSet() override
    {
        highlights->clear();
        for (std::size_t row = 0; row < selected.size(); ++row)
            if (selected[row])
                highlights->add(static_cast<std::int32_t>(row));
        view->RequestRedraw();
    }
    void OnFileExit() override {}
};

// A square grid of small triangles filling the middle of the view.
FrameVertexBuffer gridModel(int faces)
{
    int side = 1;
    while (side * side < faces)
        ++side;
    const float pitch = 160.0f / static_cast<float>(side);
    FrameVertexBuffer buffer;
    for (int face = 0; face < faces; ++face) {
        const float x = (static_cast<float>(face % side) - side / 2.0f) * pitch;
        const float y = (static_cast<float>(face / side) - side / 2.0f) * pitch;
        const float s = pitch * 0.8f;
        buffer.insert(buffer.end(), {x, y, 10.0f, x + s, y, 10.0f, x, y + s, 10.0f});
    }
    return buffer;
}

void sendMouse(wxGLCanvas& canvas, wxEventType type, int x, int y, bool left)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = left;
    canvas.HandleWindowEvent(event);
}

void runFigures()
{
    ModelStore store;
    store.modelOpen = true;
    FrameVertexBuffer vertices;
    HighlightSet highlights;
    ViewState state;
    BenchOwner owner;
    auto* mainWindow = new wxFrame(nullptr, wxID_ANY, "Polyvane");
    auto* view = new CModelViewDialog(store, vertices, highlights, state);
    owner.highlights = &highlights;
    owner.view = view;
    view->Create(mainWindow, owner);
    mainWindow->Show();
    view->Show();
    view->SetClientSize(kWidth, kHeight);
    for (int i = 0; i < 50 && !view->Canvas()->IsShownOnScreen(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    wxTheApp->Yield(true);
    wxGLCanvas& canvas = *view->Canvas();

    std::printf("%-8s %12s %12s %14s %12s %12s %10s\n", "faces", "bare loop", "DrawScene", "DrawScene all", "click pick",
                "band pick", "all/none");
    for (int faces : {1000, 10000, kLargestFaces}) {
        vertices = gridModel(faces);
        owner.selected.assign(static_cast<std::size_t>(faces), 0);
        const int runs = faces > 20000 ? 9 : 25;

        // The three figures take turns, so drift in the renderer hits them alike.
        HighlightSet everyFace;
        for (int face = 0; face < faces; ++face)
            everyFace.add(face);
        std::vector<double> bareTimes;
        std::vector<double> none;
        std::vector<double> all;
        for (int run = 0; run < runs; ++run) {
            highlights = HighlightSet();
            none.push_back(elapsedMs([&] { view->DrawScene(false); }));
            bareTimes.push_back(elapsedMs([&] { bareImmediateLoop(vertices, canvas); }));
            highlights = everyFace;
            all.push_back(elapsedMs([&] { view->DrawScene(false); }));
        }
        highlights.clear();
        const double bare = median(bareTimes);

        // Picks include the main window's sync and its redraw.
        const double click = medianMs(runs, [&] {
            sendMouse(canvas, wxEVT_LEFT_DOWN, kWidth / 2, kHeight / 2, true);
            sendMouse(canvas, wxEVT_LEFT_UP, kWidth / 2, kHeight / 2, false);
        });
        const double band = medianMs(runs, [&] {
            sendMouse(canvas, wxEVT_LEFT_DOWN, 0, 0, true);
            sendMouse(canvas, wxEVT_MOTION, kWidth - 1, kHeight - 1, true);
            sendMouse(canvas, wxEVT_LEFT_UP, kWidth - 1, kHeight - 1, false);
        });
        const double noneMs = median(none);
        const double allMs = median(all);
        std::printf("%-8d %12.2f %12.2f %14.2f %12.2f %12.2f %10.2f\n", faces, bare, noneMs, allMs, click, band,
                    allMs / noneMs);
        std::fflush(stdout);
        if (faces == kLargestFaces) {
            const std::string grid = "grid of " + std::to_string(faces) + " faces";
            printRow({"Click pick and its sync, " + grid, formatted("%.2f ms", click), "-", "-", "-", "-", "reported"});
            printRow({"Band pick over the view and its sync, " + grid, formatted("%.2f ms", band), "-", "-", "-", "-",
                      "reported"});
        }
    }
    view->ReleaseGlContext();
    mainWindow->Destroy();
}

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    CModelViewDialog::InitResources();
    runFigures();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
