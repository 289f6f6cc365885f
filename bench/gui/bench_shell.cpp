// Times the real main window and its view on a large pair, and measures the
// editor's peak memory:
//   xvfb-run -a -s "-screen 0 1280x1024x24" polyvane_shell_bench --empty
//       prints "EMPTY_PEAK_KB n": the peak of an editor that opened nothing
//   xvfb-run -a -s "-screen 0 1280x1024x24" polyvane_shell_bench MODEL_d.3d EMPTY_PEAK_KB
//       opens the pair through the Open command and prints one result row
//       per figure (bench/result_row.h)
//   ... polyvane_shell_bench MODEL_d.3d EMPTY_PEAK_KB --faces-hidden
//       only the peak memory, opened with Solid and Wireframe off: the
//       editor's part of it without the renderer's work on the faces
// Each time is the median of several runs.
#include "editor_records.h"
#include "face_attributes.h"
#include "face_list_ctrl.h"
#include "main_dialog.h"
#include "model_view_dialog.h"
#include "peak_memory.h"
#include "result_row.h"
#include "settings.h"
#include "shell_prompts.h"
#include "shell_resources.h"
#include "timing.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/glcanvas.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr int kRuns = 21;

// The Open dialog answers with the one path; a message box is echoed and cancelled.
class BenchPrompts : public ShellPrompts {
public:
    std::optional<wxString> nextFile;
    int messages = 0;
    std::chrono::steady_clock::time_point lastMessage;

    std::optional<wxString> chooseFile(wxFileDialog&) override
    {
        std::optional<wxString> chosen = nextFile;
        nextFile.reset();
        return chosen;
    }
    std::optional<wxString> chooseFolder(wxDirDialog&) override { return std::nullopt; }
    int showMessage(wxWindow*, const wxString& text, const wxString&, long) override
    {
        std::fprintf(stderr, "message: %s\n", text.utf8_str().data());
        ++messages;
        lastMessage = std::chrono::steady_clock::now();
        return wxCANCEL;
    }
    bool openWebPage(const wxString&) override { return true; }
};

// Ends every modal dialog with OK as soon as it is shown, so the Edit
// command's own flow runs without a user.
class PressOkAtOnce : public wxEventFilter {
public:
    PressOkAtOnce() { wxEvtHandler::AddFilter(this); }
    ~PressOkAtOnce() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_INIT_DIALOG)
            if (auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject()))
                dialog->CallAfter([dialog] {
                    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                    ok.SetEventObject(dialog);
                    dialog->GetEventHandler()->ProcessEvent(ok);
                });
        return Event_Skip;
    }
};

void settle()
{
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

// Times work from its start until the view presents its next picture, and
// until every event the work caused has run.
class UntilPicture {
public:
    void time(CModelViewDialog& view, const std::function<void()>& work)
    {
        const wxStopWatch watch;
        double swapped = -1.0;
        view.SetSwapWatcher([&] {
            if (swapped < 0.0)
                swapped = static_cast<double>(watch.TimeInMicro().GetValue()) / 1000.0;
        });
        work();
        settle();
        view.SetSwapWatcher({});
        settled_.push_back(static_cast<double>(watch.TimeInMicro().GetValue()) / 1000.0);
        picture_.push_back(swapped < 0.0 ? settled_.back() : swapped);
    }

    // The row against draw + addMs with its target, and the settled figure reported.
    void print(const std::string& what, const std::string& against, const std::vector<double>& draw, double addMs,
               double target) const
    {
        std::vector<double> comparison = draw;
        for (double& ms : comparison)
            ms += addMs;
        printRatioRow(what, median(picture_), against, median(comparison), "ms", target,
                      medianRatio(picture_, comparison));
        printRow({what + ", until the list and status bar are painted too", formatted("%.2f ms", median(settled_)),
                  against, formatted("%.2f ms", median(comparison)),
                  formatted("%.2fx", medianRatio(settled_, comparison)), "-", "reported"});
    }

private:
    std::vector<double> picture_;
    std::vector<double> settled_;
};

void waitUntilShown(CModelViewDialog& view)
{
    for (int i = 0; i < 100 && !view.Canvas()->IsShownOnScreen(); ++i) {
        settle();
        wxMilliSleep(10);
    }
    settle();
}

// Every row selected, and the list showing it.
void selectEveryRow(CMainDialog& main)
{
    main.OnEditSelectAll();
    main.SyncHighlightSet();
    settle();
}

void sendMouse(wxWindow& canvas, wxEventType type, wxPoint at, bool leftDown, bool ctrlDown)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetPosition(at);
    event.m_leftDown = leftDown;
    event.m_controlDown = ctrlDown;
    canvas.HandleWindowEvent(event);
}

void sendKey(wxWindow& window, wxEventType type, int keyCode, bool shiftDown)
{
    wxKeyEvent event(type);
    event.SetEventObject(&window);
    event.m_keyCode = keyCode;
    event.m_shiftDown = shiftDown;
    window.HandleWindowEvent(event);
}

// Lets the windows see the input sent so far.
void letInputArrive()
{
    for (int i = 0; i < 5; ++i) {
        settle();
        wxMilliSleep(5);
    }
}

std::string kb(double value)
{
    return formatted("%.0f KiB", value);
}

class ShellFigures {
public:
    ShellFigures(EditorRecords& records, CMainDialog& main, BenchPrompts& prompts)
        : records_(records), main_(main), prompts_(prompts)
    {
    }

    void refreshFaceList()
    {
        const double ms = medianMs(kRuns, [&] {
            main_.RefreshFaceList();
            main_.faceList().Update();
        });
        printAbsolute("RefreshFaceList, " + faces() + " faces, rows painted", ms, 20.0);
    }

    // The same with Solid and Wireframe off: the list's own part, without
    // the software renderer's work on the faces.
    void refreshFaceListFacesHidden()
    {
        CModelViewDialog& view = main_.viewWindow();
        view.OnDisplaySolid();
        view.OnDisplayWireframe();
        const double ms = medianMs(kRuns, [&] {
            main_.RefreshFaceList();
            main_.faceList().Update();
        });
        view.OnDisplaySolid();
        view.OnDisplayWireframe();
        printRow({"RefreshFaceList, " + faces() + " faces, view with Solid and Wireframe off",
                  formatted("%.2f ms", ms), "-", "-", "-", "-", "reported"});
    }

    // Walk, merge, apply and refresh, through the functions OnEditFaces
    // calls (all but its dialog), with every row selected; the selection's
    // sync runs outside. Until the handler returns with the list's rows
    // painted, and until the view's redraw that the refresh asked for is on
    // screen, beside one DrawScene of the result.
    void editFlowSteps()
    {
        CModelViewDialog& view = main_.viewWindow();
        std::vector<double> returned;
        std::vector<double> drawn;
        std::vector<double> draw;
        for (int run = 0; run < kRuns; ++run) {
            selectEveryRow(main_);
            const double handler = elapsedMs([&] {
                const FaceEditState state = mergeFaceAttributes(records_.store.triangles, main_.selectedFaces());
                main_.ApplyFaceEdit(state, main_.selectedFaces());
                main_.faceList().Update();
            });
            returned.push_back(handler);
            drawn.push_back(handler + elapsedMs([] { wxTheApp->ProcessIdle(); }));
            draw.push_back(elapsedMs([&] { view.DrawScene(false); }) + 20.0);
        }
        printAbsolute("Edit flow, " + faces() + " faces selected: walk, merge, apply, refresh", median(returned), 100.0);
        printRatioRow("Edit flow, " + faces() + " faces selected, until the new picture is on screen", median(drawn),
                      "one DrawScene + 20 ms", median(draw), "ms", 1.0, medianRatio(drawn, draw));
    }

    // The Edit command itself, its F/X dialog ended with OK at once: the
    // steps above plus making and showing the dialog.
    void editCommand()
    {
        PressOkAtOnce pressOk;
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            selectEveryRow(main_);
            times.push_back(elapsedMs([&] {
                main_.OnEditFaces();
                main_.faceList().Update();
            }));
        }
        printRow({"OnEditFaces, " + faces() + " faces, F/X dialog ended with OK at once",
                  formatted("%.2f ms", median(times)), "-", "-", "-", "-", "reported"});
    }

    // A user's band with Ctrl held (it adds to the selection, which starts
    // empty) over the whole view, a click on one face, and Edit after the
    // band, each through the view's and the main window's own handlers: from
    // the mouse-up (or the command) until the view presents the new picture,
    // beside one DrawScene; and until every event it caused has run (the
    // list's rows and the status bar painted too), reported.
    void endToEnd()
    {
        PressOkAtOnce pressOk;
        CModelViewDialog& view = main_.viewWindow();
        wxWindow& canvas = *view.Canvas();
        const wxSize size = canvas.GetClientSize();
        const wxPoint corner(size.x - 1, size.y - 1);
        const wxPoint onTube(size.x / 2 + size.x * 185 / 640, size.y / 2);
        UntilPicture band, click, edit;
        std::vector<double> draw;
        std::size_t banded = 0;
        for (int run = 0; run < kRuns; ++run) {
            main_.ClearFaceSelection();
            settle();
            sendMouse(canvas, wxEVT_LEFT_DOWN, wxPoint(0, 0), true, true);
            sendMouse(canvas, wxEVT_MOTION, corner, true, true);
            settle();
            band.time(view, [&] { sendMouse(canvas, wxEVT_LEFT_UP, corner, false, true); });
            banded = main_.selectedFaces().size();
            edit.time(view, [&] { main_.OnEditFaces(); });
            sendMouse(canvas, wxEVT_LEFT_DOWN, onTube, true, false);
            click.time(view, [&] { sendMouse(canvas, wxEVT_LEFT_UP, onTube, false, false); });
            draw.push_back(elapsedMs([&] { view.DrawScene(false); }));
        }
        const std::string model = faces() + " faces, " + std::to_string(banded) + " in the band";
        band.print("Band over the whole view, mouse-up to the picture, " + model, "one DrawScene", draw, 0.0, 2.0);
        click.print("Click on a face, mouse-up to the picture, " + faces() + " faces", "one DrawScene + 10 ms", draw,
                    10.0, 1.0);
        edit.print("Edit after the band, F/X dialog ended with OK at once, to the picture, " + model,
                   "one DrawScene + 100 ms", draw, 100.0, 1.0);
    }

    // A click on a row near the top of the face list, then Shift+End, as
    // the list's own window gets them: most rows selected in one range,
    // which the list tells through no event per row, so it is read. From
    // the key's release until the view shows the selection.
    void listRange()
    {
        CFaceListCtrl& list = main_.faceList();
        // The list's inner window that holds the rows: the tallest of its parts.
        wxWindow* rows = &list;
        for (wxWindow* part : list.GetChildren())
            if (rows == &list || part->GetSize().y > rows->GetSize().y)
                rows = part;
        CModelViewDialog& view = main_.viewWindow();
        std::vector<double> range, draw;
        for (int run = 0; run < kRuns; ++run) {
            list.EnsureVisible(1000);
            settle();
            wxRect first;
            list.GetItemRect(list.GetTopItem(), first);
            const wxPoint onFirst = rows->ScreenToClient(list.ClientToScreen(first.GetPosition() + wxPoint(20, 4)));
            sendMouse(*rows, wxEVT_LEFT_DOWN, onFirst, true, false);
            sendMouse(*rows, wxEVT_LEFT_UP, onFirst, false, false);
            settle();
            sendKey(*rows, wxEVT_KEY_DOWN, WXK_END, true);
            sendKey(*rows, wxEVT_CHAR, WXK_END, true);
            range.push_back(elapsedMs([&] {
                sendKey(*rows, wxEVT_KEY_UP, WXK_END, true);
                settle();
            }));
            draw.push_back(elapsedMs([&] { view.DrawScene(false); }) + 10.0);
        }
        printRow({"Click and Shift+End in the face list, key-up to the picture, " + faces() + " faces, " +
                      std::to_string(main_.selectedFaces().size()) + " selected",
                  formatted("%.2f ms", median(range)), "one DrawScene + 10 ms", formatted("%.2f ms", median(draw)),
                  formatted("%.2fx", medianRatio(range, draw)), "-", "reported"});
    }

    // What the renderer's line smoothing costs: the default state against
    // Antialiased Lines off, alternating.
    void drawSceneWithoutSmoothing()
    {
        CModelViewDialog& view = main_.viewWindow();
        std::vector<double> smooth;
        std::vector<double> plain;
        for (int run = 0; run < kRuns; ++run) {
            smooth.push_back(elapsedMs([&] { view.DrawScene(false); }));
            view.OnDisplayAntialias();
            plain.push_back(elapsedMs([&] { view.DrawScene(false); }));
            view.OnDisplayAntialias();
        }
        printRow({"DrawScene, " + faces() + " faces, antialiased lines", formatted("%.2f ms", median(smooth)),
                  "Antialiased Lines off", formatted("%.2f ms", median(plain)),
                  formatted("%.2fx", medianRatio(smooth, plain)), "-", "reported"});
    }

    // Real keys through the X server into the real windows: Space plays,
    // timed from one frame's step to the next one's picture over a second,
    // and Space again pauses, from the key to playback stopped; beside one
    // DrawScene of the same scene taken in the same round.
    void realInput()
    {
        CModelViewDialog& view = main_.viewWindow();
        wxGLCanvas& canvas = *view.Canvas();
        view.Raise();
        canvas.SetFocus();
        const wxSize size = canvas.GetClientSize();
        const wxPoint middle = canvas.ClientToScreen(wxPoint(size.x / 2, size.y / 2));
        wxUIActionSimulator input;
        std::vector<double> frame, pause, draw;
        constexpr int kRealInputRuns = 7;
        input.MouseMove(middle);
        letInputArrive();
        for (int run = 0; run < kRealInputRuns; ++run) {
            draw.push_back(elapsedMs([&] { view.DrawScene(false); }));
            input.Char(WXK_SPACE);
            frame.push_back(playbackFrameMs(1000));
            {
                const wxStopWatch start;
                input.Char(WXK_SPACE);
                while (view.IsPlaying() && start.Time() < 10000) {
                    wxYield();
                    wxTheApp->ProcessIdle();
                }
                pause.push_back(static_cast<double>(start.TimeInMicro().GetValue()) / 1000.0);
            }
            letInputArrive();
        }
        const std::string model = faces() + " faces";
        std::vector<double> drawPlus10;
        for (double ms : draw)
            drawPlus10.push_back(ms + 10.0);
        printRow({"Playback (Space, real key), " + model + ": one frame to the next", formatted("%.2f ms", median(frame)),
                  "one DrawScene", formatted("%.2f ms", median(draw)), formatted("%.2fx", medianRatio(frame, draw)),
                  "-", "reported"});
        // A picture being drawn cannot be cut short: the key waits at most
        // for the frame that was drawing when it came, and then stops the
        // playback before any further one.
        printRatioRow("Pause (Space, real key) while playing, " + model + ": key to playback stopped", median(pause),
                      "one playback frame", median(frame), "ms", 1.5, medianRatio(pause, frame));
    }

    // Escape in the main window and Ctrl+Q in the view, real keys, while the
    // modified model plays: from the key until the close flow asks whether
    // to save (answered Cancel, so the editor goes on), beside one playback
    // frame measured just before.
    void quitKeysWhilePlaying()
    {
        CModelViewDialog& view = main_.viewWindow();
        wxUIActionSimulator input;
        std::vector<double> escape, quit, frame;
        constexpr int kRealInputRuns = 7;
        records_.store.modified = true;
        for (int run = 0; run < kRealInputRuns; ++run)
            for (const bool inView : {false, true}) {
                view.Raise();
                view.Canvas()->SetFocus();
                letInputArrive();
                input.Char(WXK_SPACE);
                frame.push_back(playbackFrameMs(500));
                if (!inView) {
                    main_.Raise();
                    main_.faceList().SetFocus();
                    letInputArrive();
                }
                const int asked = prompts_.messages;
                const auto start = std::chrono::steady_clock::now();
                if (inView)
                    input.Char('Q', wxMOD_CONTROL);
                else
                    input.Char(WXK_ESCAPE);
                while (prompts_.messages == asked && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                    wxYield();
                    wxTheApp->ProcessIdle();
                }
                const auto answered = prompts_.messages == asked ? std::chrono::steady_clock::now() : prompts_.lastMessage;
                (inView ? quit : escape)
                    .push_back(std::chrono::duration<double, std::milli>(answered - start).count());
                view.StopPlayback();
                letInputArrive();
            }
        records_.store.modified = false;
        // Each key's runs beside the frames measured before them.
        std::vector<double> escapeFrames, quitFrames;
        for (std::size_t i = 0; i < frame.size(); ++i)
            (i % 2 == 0 ? escapeFrames : quitFrames).push_back(frame[i]);
        const std::string model = faces() + " faces";
        printRatioRow("Escape (real key, main window) while playing, " + model + ": key to the close flow's question",
                      median(escape), "one playback frame", median(escapeFrames), "ms", 1.5,
                      medianRatio(escape, escapeFrames));
        printRatioRow("Ctrl+Q (real key, view) while playing, " + model + ": key to the close flow's question",
                      median(quit), "one playback frame", median(quitFrames), "ms", 1.5, medianRatio(quit, quitFrames));
    }

    // Reported: what the renderer keeps for the faces is its own.
    void peakMemory(const std::string& what, long peakKb, long emptyPeakKb)
    {
        const ModelStore& store = records_.store;
        const double fileKb =
            static_cast<double>(std::filesystem::file_size(store.dataPath) + std::filesystem::file_size(store.animPath)) /
            1024.0;
        const double bufferKb = static_cast<double>(records_.frameVertices.size() * sizeof(float)) / 1024.0;
        const double expectedKb = fileKb + bufferKb + static_cast<double>(emptyPeakKb);
        const double ratio = static_cast<double>(peakKb) / expectedKb;
        printRow({what, kb(static_cast<double>(peakKb)),
                  "files + FrameVertexBuffer + empty editor's peak",
                  kb(fileKb) + " + " + kb(bufferKb) + " + " + kb(static_cast<double>(emptyPeakKb)),
                  formatted("%.2fx", ratio), "-", "reported"});
    }

private:
    std::string faces() const { return std::to_string(records_.store.triangles.size()); }

    // Lets the playback just started run for periodMs: the time from one
    // frame on show to the next.
    double playbackFrameMs(long periodMs)
    {
        const wxStopWatch playing;
        int frames = 0;
        std::int32_t shown = records_.store.currentFrame;
        while (playing.Time() < periodMs) {
            wxYield();
            wxTheApp->ProcessIdle();
            if (records_.store.currentFrame != shown) {
                shown = records_.store.currentFrame;
                ++frames;
            }
        }
        return frames > 0 ? static_cast<double>(playing.Time()) / frames : static_cast<double>(periodMs);
    }

    static void printAbsolute(const std::string& what, double ms, double targetMs)
    {
        printRow({what, formatted("%.2f ms", ms), "-", "-", "-", formatted("<= %.0f ms median", targetMs),
                  verdictOf(ms <= targetMs)});
    }

    EditorRecords& records_;
    CMainDialog& main_;
    BenchPrompts& prompts_;
};

int run(const char* modelPath, long emptyPeakKb, bool facesHidden)
{
    EditorRecords records;
    BenchPrompts prompts;
    // Every run starts from the defaults and leaves the user's own settings
    // alone; the file goes to the temporary folder, since the benchmark script
    // runs from the source tree.
    const std::filesystem::path settingsFile =
        std::filesystem::temp_directory_path() / "polyvane_bench_shell_settings.conf";
    std::filesystem::remove(settingsFile);
    Settings settings(wxString::FromUTF8(settingsFile.u8string()));
    wxWeakRef<CMainDialog> main = new CMainDialog(records, prompts, settings);
    main->Show();
    // The size the view benchmark draws at.
    main->viewWindow().SetClientSize(640, 480);
    waitUntilShown(main->viewWindow());

    if (!modelPath) {
        std::printf("EMPTY_PEAK_KB %ld\n", peakResidentKb());
    } else {
        if (facesHidden) {
            main->viewWindow().OnDisplaySolid();
            main->viewWindow().OnDisplayWireframe();
        }
        prompts.nextFile = wxString::FromUTF8(modelPath);
        main->OnFileOpen();
        settle();
        if (!records.store.modelOpen) {
            std::fprintf(stderr, "could not open %s\n", modelPath);
            return 1;
        }
        const long peakKb = peakResidentKb();
        ShellFigures figures(records, *main, prompts);
        if (facesHidden) {
            figures.peakMemory("Peak memory after opening the pair and the first draw, Solid and Wireframe off",
                               peakKb, emptyPeakKb);
        } else {
            figures.peakMemory("Peak memory after opening the pair and the first draw", peakKb, emptyPeakKb);
            figures.refreshFaceList();
            figures.refreshFaceListFacesHidden();
            figures.editFlowSteps();
            figures.editCommand();
            figures.drawSceneWithoutSmoothing();
            figures.endToEnd();
            figures.listRange();
            figures.realInput();
            figures.quitKeysWhilePlaying();
        }
    }

    records.store.modified = false;
    main->OnClose();
    settle();
    return 0;
}

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    const bool empty = argc == 2 && std::string(argv[1]) == "--empty";
    const bool facesHidden = argc == 4 && std::string(argv[3]) == "--faces-hidden";
    if (!empty && argc != 3 && !facesHidden) {
        std::fprintf(stderr, "usage: polyvane_shell_bench --empty | polyvane_shell_bench MODEL EMPTY_PEAK_KB "
                             "[--faces-hidden]\n");
        return 2;
    }
    const char* model = empty ? nullptr : argv[1];
    const long emptyPeakKb = empty ? 0 : std::strtol(argv[2], nullptr, 10);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit())
        return 2;
    initEditorResources();
    const int status = run(model, emptyPeakKb, facesHidden);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
