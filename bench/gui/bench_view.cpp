// Times the view's drawing and picking on a real GL context, on the torus
// models of the large-pair generator at 1,000, 10,000 and 65,535 faces:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/gui/polyvane_view_bench
// Figures are taken side by side in rounds; each ratio is the median of the
// rounds' ratios, each time the median of the rounds, in milliseconds.
#include "bare_loop.h"
#include "large_pair.h"
#include "model_view_dialog.h"
#include "result_row.h"
#include "timing.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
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

// The face list as a flag per row, synced the way the main window does it:
// the highlights rebuilt, a redraw asked for, none drawn.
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

// Ctrl and Shift held: a band that replaces the selection, as a plain drag was.
void sendMouse(wxGLCanvas& canvas, wxEventType type, int x, int y, bool left, bool band = false)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = left;
    event.SetControlDown(band);
    event.SetShiftDown(band);
    canvas.HandleWindowEvent(event);
}

struct Rounds {
    std::vector<double> bare, sameWork, none, alternate, click, band, textured, byMaterial;
};

// The torus's eight materials, each with a skin of the usual 256 x 256.
void giveSkins(ModelStore& store, const std::string& skinPath)
{
    store.package = PackageInfo{};
    for (int material = 0; material < 8; ++material)
        store.package.skins.push_back(MaterialSkin{material, "Skin", "skin.png", skinPath});
}

std::string writeSkin()
{
    wxImage skin(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            skin.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 128);
    const wxString path = wxFileName::CreateTempFileName("polyvane-bench-skin");
    skin.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path.utf8_string();
}

constexpr int kTargetFaces = 65535;

// The targets hold at the largest model; the smaller ones report their ratios.
void printViewRow(int faces, const std::string& what, const std::vector<double>& figure, const std::string& against,
                  const std::vector<double>& comparison, double target)
{
    const double ratio = medianRatio(figure, comparison);
    if (faces == kTargetFaces) {
        printRatioRow(what, median(figure), against, median(comparison), "ms", target, ratio);
        return;
    }
    printRow({what, formatted("%.2f ms", median(figure)), against, formatted("%.2f ms", median(comparison)),
              formatted("%.2fx", ratio), "-", "reported"});
}

void printRows(int faces, const Rounds& r)
{
    const std::string model = std::to_string(faces) + "-face torus";
    printViewRow(faces, "DrawScene, " + model, r.none, "bare immediate-mode loop, same triangles", r.bare, 0.6);
    printViewRow(faces, "DrawScene beside the same work, " + model, r.none,
                 "client-array loop, same triangles, same edges, same smoothing", r.sameWork, 1.1);
    printViewRow(faces, "DrawScene, " + model + ", every other face highlighted", r.alternate,
                 "DrawScene, none highlighted", r.none, 1.1);
    printViewRow(faces, "Click pick to the list's selection, " + model, r.click, "one DrawScene", r.none, 0.05);
    printViewRow(faces, "Band pick over the whole view to the list's selection, " + model, r.band,
                 "one DrawScene", r.none, 0.1);
    const auto reported = [&](const std::string& what, const std::vector<double>& times) {
        printRow({what + ", " + model, formatted("%.2f ms", median(times)), "DrawScene, all faces alike",
                  formatted("%.2f ms", median(r.none)), formatted("%.2fx", medianRatio(times, r.none)), "-",
                  "reported"});
    };
    reported("DrawScene Textured, eight 256 x 256 skins", r.textured);
    reported("DrawScene Colour by Material", r.byMaterial);
}

void runFigures()
{
    ModelStore store;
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
    const std::string skinPath = writeSkin();

    for (int faces : {1000, 10000, kTargetFaces}) {
        holdLargePair(store, LargePairSize{static_cast<std::uint16_t>(faces), static_cast<std::uint16_t>(faces / 4), 1},
                      1);
        giveSkins(store, skinPath);
        view->ShowNewModel();
        // The starting camera, as the figures before the framed opening were taken.
        resetCamera(state);
        buildFrameVertices(store, vertices);
        SceneBuffers sameWork;
        sameWork.update(store.triangles, vertices.size() / kFloatsPerFace, HighlightSet());
        sameWork.updateNormals(vertices, true);
        owner.selected.assign(static_cast<std::size_t>(faces), 0);
        HighlightSet everyOther;
        for (int face = 0; face < faces; face += 2)
            everyOther.add(face);

        // A draw after each change of the highlights brings the view's
        // buffers up to date, so the timed draw is the drawing alone.
        auto timedDraw = [&](const HighlightSet& set) {
            highlights = set;
            view->DrawScene(false);
            return elapsedMs([&] { view->DrawScene(false); });
        };
        Rounds r;
        const int rounds = faces == kTargetFaces ? 15 : 21;
        for (int round = 0; round < rounds; ++round) {
            r.none.push_back(timedDraw(HighlightSet()));
            r.bare.push_back(elapsedMs([&] { bareImmediateLoop(vertices, canvas); }));
            r.sameWork.push_back(elapsedMs([&] { sameWorkArrayLoop(vertices, sameWork, state.antialiasOn != 0, canvas); }));
            r.alternate.push_back(timedDraw(everyOther));
            state.texturedOn = 1;
            r.textured.push_back(timedDraw(HighlightSet()));
            state.texturedOn = 0;
            state.colourByMaterialOn = 1;
            r.byMaterial.push_back(timedDraw(HighlightSet()));
            state.colourByMaterialOn = 0;
            // From the release on: the press and the band's drag draw.
            // The click lands on the tube right of the torus's hole.
            sendMouse(canvas, wxEVT_LEFT_DOWN, kWidth / 2 + 185, kHeight / 2, true);
            r.click.push_back(
                elapsedMs([&] { sendMouse(canvas, wxEVT_LEFT_UP, kWidth / 2 + 185, kHeight / 2, false); }));
            sendMouse(canvas, wxEVT_LEFT_DOWN, 0, 0, true, true);
            sendMouse(canvas, wxEVT_MOTION, kWidth - 1, kHeight - 1, true, true);
            r.band.push_back(
                elapsedMs([&] { sendMouse(canvas, wxEVT_LEFT_UP, kWidth - 1, kHeight - 1, false, true); }));
        }
        printRows(faces, r);
    }
    wxRemoveFile(wxString::FromUTF8(skinPath));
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
