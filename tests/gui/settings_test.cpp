/*
 * Checks Settings by itself and then through CMainDialog: fallbacks, view options and window
 * places across a restart, files that cannot be read or written, and links. What was saved is
 * checked by opening the same path with a second Settings. Two channels are kept apart:
 * ToolkitMessages catches what wxWidgets logs, while the callback given to Settings collects the
 * lines it reports itself. A Settings made inside a test has to outlive the dialog built on it, so
 * each such dialog is closed and its events pumped before the block ends.
 */
#include "shell_fixture.h"

#include "model_view_dialog.h"
#include "view_ids.h"

#include <wx/display.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads the tick in the view's own menu; the tests compare records.viewState separately, so that
// menu and state are both seen to be right.
bool checked(CModelViewDialog& view, int id)
{
    return view.GetMenuBar()->IsChecked(id);
}

} // namespace

TEST_F(ShellTest, SettingsReadFallbacksUntilWrittenAndKeepWhatWasWritten)
{
    EXPECT_TRUE(settings.readBool("Group/Flag", true));
    EXPECT_EQ(settings.readInt("Group/Number", 7, 1, 60), 7);
    EXPECT_EQ(settings.readText("Group/Text", "none"), "none");

    settings.writeBool("Group/Flag", false);
    settings.writeInt("Group/Number", 42);
    // The b is written as \x62 because a plain b is a hex digit and would be taken into the escape
    // before it.
    settings.writeText("Group/Text", wxString::FromUTF8("/models/r\xc3\xb6\x62ot_d.3d"));
    // Writing checks no range. The limits belong to the read: 1000 lies outside 1 to 60, so the
    // read below gives 7.
    settings.writeInt("Group/Huge", 1000);
    settings.writeText("Group/Edited", "yes");
    // The second Settings below sees only what is in the file, so the values have to be written
    // out first.
    settings.flush();

    Settings reread(wxString::FromUTF8(configPath));
    EXPECT_FALSE(reread.readBool("Group/Flag", true));
    EXPECT_EQ(reread.readInt("Group/Number", 7, 1, 60), 42);
    EXPECT_EQ(reread.readText("Group/Text"), wxString::FromUTF8("/models/r\xc3\xb6\x62ot_d.3d"));
    EXPECT_EQ(reread.readInt("Group/Huge", 7, 1, 60), 7) << "a number out of range reads as the fallback";
    EXPECT_TRUE(reread.readBool("Group/Huge", true)) << "neither 0 nor 1";
    EXPECT_FALSE(reread.readBool("Group/Edited", false));
    EXPECT_EQ(reread.readInt("Group/Edited", 7, 1, 60), 7) << "not a number";
    reread.remove("Group/Number");
    EXPECT_EQ(reread.readInt("Group/Number", 7, 1, 60), 7);
}

TEST_F(ShellTest, AFreshConfigGivesTheDefaultView)
{
    CMainDialog& main = startEditor();
    CModelViewDialog& view = main.viewWindow();
    for (int id : {ID_DISPLAY_WIREFRAME, ID_DISPLAY_SOLID, ID_DISPLAY_BBOX, ID_DISPLAY_ANTIALIAS})
        EXPECT_TRUE(checked(view, id)) << id;
    for (int id : {ID_DISPLAY_TEXTURED, ID_DISPLAY_COLOUR_BY_MATERIAL})
        EXPECT_FALSE(checked(view, id)) << id;
    EXPECT_EQ(records.viewState.framesPerSecond, 25);
    // Side by side, the main window on the left.
    EXPECT_LT(main.GetPosition().x, view.GetPosition().x);
}

TEST_F(ShellTest, DisplayTogglesRateAndPlacesSurviveARestart)
{
    {
        CMainDialog& main = startEditor();
        CModelViewDialog& view = main.viewWindow();
        // Solid and antialias start on and go off, colour by material starts off and goes on.
        // Wireframe, bounding box and textured are left alone to show that they keep their
        // defaults.
        view.OnDisplaySolid();
        view.OnDisplayAntialias();
        view.OnDisplayColourByMaterial();
        records.viewState.framesPerSecond = 12;
        main.Move(40, 50);
        view.SetSize(500, 60, 300, 240);
        // Lets the move and the resize take effect before the close.
        pumpEvents();
        main.OnClose();
        pumpEvents();
        ASSERT_FALSE(editorAlive());
    }
    // A new run: new records, the same configuration file.
    records.viewState = ViewState();
    // The records are shared by both runs. Had viewState not just been reset, the rate of 12 would
    // still be there from the first run and the checks below would prove nothing about the file.
    Settings restarted(wxString::FromUTF8(configPath));
    main_ = new CMainDialog(records, prompts, restarted);
    main_->Show();
    pumpEvents();
    CModelViewDialog& view = main_->viewWindow();

    EXPECT_TRUE(checked(view, ID_DISPLAY_WIREFRAME));
    EXPECT_FALSE(checked(view, ID_DISPLAY_SOLID));
    EXPECT_TRUE(checked(view, ID_DISPLAY_BBOX));
    EXPECT_FALSE(checked(view, ID_DISPLAY_ANTIALIAS));
    EXPECT_TRUE(checked(view, ID_DISPLAY_COLOUR_BY_MATERIAL));
    EXPECT_FALSE(checked(view, ID_DISPLAY_TEXTURED));
    EXPECT_EQ(records.viewState.solidOn, 0);
    EXPECT_EQ(records.viewState.antialiasOn, 0);
    EXPECT_EQ(records.viewState.framesPerSecond, 12);
    EXPECT_EQ(main_->GetPosition(), wxPoint(40, 50));
    EXPECT_EQ(view.GetRect(), wxRect(500, 60, 300, 240));

    main_->OnClose();
    pumpEvents();
}

namespace {

namespace fs = std::filesystem;

// What the toolkit would have shown in boxes of its own, caught instead.
class ToolkitMessages : public wxLog {
public:
    // SetActiveTarget returns the target it replaces, which the destructor puts back. While this
    // object lives, log records end here and reach no box.
    ToolkitMessages() : previous_(wxLog::SetActiveTarget(this)) {}
    ~ToolkitMessages() override { wxLog::SetActiveTarget(previous_); }
    std::vector<wxString> shown;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        // In wxLog a lower level is more severe, so this keeps errors, warnings and plain messages
        // and drops status, info and debug output.
        if (level <= wxLOG_Message)
            shown.push_back(message);
    }

private:
    // Not owned: it is only put back, never deleted.
    wxLog* previous_;
};

// Binary mode keeps "\n" as one byte on every platform. The temporary stream closes at the end of
// the statement, so the bytes are in the file on return. The parent folder must exist already.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

#ifndef _WIN32
// Left out on Windows, where the link test that uses it is skipped.
std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
#endif

} // namespace

TEST_F(ShellTest, SettingsTheToolkitCannotReadOrWriteAreDefaultsToldInOneLine)
{
    const fs::path folder = fs::path(configPath).parent_path() / "bad_settings";
    fs::remove_all(folder);
    // A folder stands where the settings file should be, so it can be neither read nor written as
    // one.
    fs::create_directories(folder / "a_folder.conf");
    // A plain file used below as if it were a folder, so nothing can be created under it.
    writeFile(folder / "plain_file", "x");
    struct Case {
        // The flag writable says whether a save can succeed, which decides if exactly one line is
        // expected or up to two.
        const char* name;
        std::string bytes; // empty: the path is made otherwise
        fs::path path;
        bool writable;
    };
    // The binary case gives its length because the text starts with a zero byte, which would
    // otherwise end the string at once and leave it empty, the mark of a path made otherwise.
    const Case cases[] = {
        {"an unclosed group", "[Group\nNumber=9\n", folder / "group.conf", true},
        {"a line without a key", "=9\n[Group]\nNumber=9\n=\n", folder / "nokey.conf", true},
        {"a line without =", "[Group]\nNumber\n", folder / "noequals.conf", true},
        {"bytes of no text", std::string("\x00\xff\xfe\x01\x02[\x7f\n\xff=\xfe", 12), folder / "binary.conf", true},
        {"a folder", "", folder / "a_folder.conf", false},
        {"inside a file", "", folder / "plain_file" / "settings.conf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.empty())
            writeFile(c.path, c.bytes);
        // Made before the Settings and destroyed after it, so it also catches what is logged while
        // the Settings is built or torn down.
        ToolkitMessages toolkit;
        std::vector<wxString> lines;
        {
            Settings bad(wxString::FromUTF8(c.path.u8string()), [&](const wxString& line) { lines.push_back(line); });
            EXPECT_EQ(bad.readInt("Group/Missing", 7, 1, 60), 7);
            bad.writeInt("Group/Number", 12);
            bad.flush();
            // A different value gives the second flush something new to save. On an unwritable
            // path it fails again, and that must add no line.
            bad.writeInt("Group/Number", 13);
            bad.flush();
            // The value is served from memory, even where no save succeeded.
            EXPECT_EQ(bad.readInt("Group/Number", 7, 1, 60), 13);
        }
        EXPECT_EQ(toolkit.shown, std::vector<wxString>{}) << "no box of the toolkit's";
        EXPECT_GE(lines.size(), 1u);
        EXPECT_LE(lines.size(), 2u) << "each failure is told once, not at every save";
        for (const wxString& line : lines)
            EXPECT_FALSE(line.Contains('\n')) << line;
        // Here only the reading went wrong, so there is one line, and after the save a new
        // Settings finds 13 and has nothing to report.
        if (c.writable) {
            EXPECT_EQ(lines.size(), 1u);
            std::vector<wxString> again;
            Settings reread(wxString::FromUTF8(c.path.u8string()),
                            [&](const wxString& line) { again.push_back(line); });
            EXPECT_EQ(reread.readInt("Group/Number", 7, 1, 60), 13);
            EXPECT_EQ(again, std::vector<wxString>{}) << "the save wrote a clean file";
        }
    }
}

TEST_F(ShellTest, AnUnwritableSettingsFileShowsNoBoxAtStartOpenOrExit)
{
    const fs::path folder = fs::path(configPath).parent_path() / "unwritable_settings";
    fs::remove_all(folder);
    fs::create_directories(folder / "settings.conf");
    const std::string model = writeThreeFaces(testFolder("unwritable_settings_model"));
    ToolkitMessages toolkit;
    std::vector<wxString> lines;
    {
        Settings unwritable(wxString::FromUTF8((folder / "settings.conf").u8string()),
                            [&](const wxString& line) { lines.push_back(line); });
        main_ = new CMainDialog(records, prompts, unwritable);
        main_->Show();
        pumpEvents();
        openModel(model);
        ASSERT_TRUE(records.store.modelOpen);
        // A second open gives the editor another occasion to save; the number of lines must still
        // not grow past two.
        openModel(model);
        main_->OnClose();
        pumpEvents();
        ASSERT_FALSE(editorAlive());
    }
    EXPECT_EQ(toolkit.shown, std::vector<wxString>{});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_LE(lines.size(), 2u) << "one line for the reading and one for the saving at most";
    EXPECT_GE(lines.size(), 1u);
}

TEST_F(ShellTest, ASettingsFileThatIsALinkStaysALink)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need administrator rights on Windows";
#else
    const fs::path folder = fs::path(configPath).parent_path() / "linked_settings";
    fs::remove_all(folder);
    fs::create_directories(folder / "real");
    writeFile(folder / "real" / "settings.conf", "[Group]\nOld=1\n");
    // A relative target is resolved from the folder of the link, not from the working directory.
    fs::create_symlink("real/settings.conf", folder / "link.conf");
    // A link whose target is not there yet: the target is made.
    fs::create_symlink(folder / "real" / "new.conf", folder / "dangling.conf");
    for (const char* name : {"link.conf", "dangling.conf"}) {
        SCOPED_TRACE(name);
        const fs::path link = folder / name;
        {
            Settings linked(wxString::FromUTF8(link.u8string()));
            linked.writeInt("Group/Number", 5);
            linked.flush();
        }
        // symlink_status looks at the link itself, where status would follow it. A save that put a
        // new file in the link's place would fail here.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link is kept";
        // canonical throws if the target does not exist, so the dangling link also fails here
        // unless the save made its target.
        const std::string target = readFile(fs::canonical(link));
        EXPECT_NE(target.find("Number=5"), std::string::npos) << target;
    }
    // The old key was only in the first link's target; finding it shows that the save kept what
    // was there.
    EXPECT_NE(readFile(folder / "real" / "settings.conf").find("Old=1"), std::string::npos);
#endif
}

// Places stored on a screen that is no longer there, or larger than it.
TEST_F(ShellTest, StoredWindowPlacesAreBroughtOntoTheScreens)
{
    struct Case {
        const char* name;
        long x, y, width, height;
    };
    const Case cases[] = {
        {"far right and down", 32767, 32767, 400, 300},
        {"far left and up", -32767, -32767, 400, 300},
        {"huge", 0, 0, 32767, 32767},
        {"half off the screen", 1100, 900, 400, 300},
        {"everything at the edge of the range", 32767, 32767, 32767, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new file for each case, so no place stored by an earlier case is read.
        const std::string path = freshConfigPath();
        {
            Settings stored(wxString::FromUTF8(path));
            // Both windows are given the same place, and each must be brought onto a screen.
            for (const char* window : {"Main", "View"}) {
                const wxString group = wxString("Windows/") + window;
                stored.writeInt(group + "/X", c.x);
                stored.writeInt(group + "/Y", c.y);
                stored.writeInt(group + "/Width", c.width);
                stored.writeInt(group + "/Height", c.height);
            }
        }
        Settings restarted(wxString::FromUTF8(path));
        main_ = new CMainDialog(records, prompts, restarted);
        main_->Show();
        pumpEvents();
        // The casts give both pointers one type, which the braced list needs.
        for (wxTopLevelWindow* window : {static_cast<wxTopLevelWindow*>(main_.get()),
                                         static_cast<wxTopLevelWindow*>(&main_->viewWindow())}) {
            const wxRect place = window->GetRect();
            const int display = wxDisplay::GetFromWindow(window);
            // Must stop the test: wxNOT_FOUND is negative and would turn into a huge display
            // number in the cast below.
            ASSERT_NE(display, wxNOT_FOUND) << window->GetTitle() << " at " << place.x << "," << place.y;
            // Contains asks for the whole rectangle within the client area, which leaves out task
            // bars. Moving is therefore not enough for the huge case: a window 32767 wide also has
            // to shrink.
            EXPECT_TRUE(wxDisplay(static_cast<unsigned>(display)).GetClientArea().Contains(place))
                << window->GetTitle() << " at " << place.x << "," << place.y << " " << place.width << "x"
                << place.height;
        }
        // The dialog must be gone before this round's Settings is, and before main_ takes the next
        // one.
        main_->OnClose();
        pumpEvents();
        ASSERT_FALSE(editorAlive());
    }
}
