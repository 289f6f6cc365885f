/*
 * Runs the whole editor, main window and model view together, and checks that the list, counts,
 * titles, highlights and stored faces agree after each action. A test calls startEditor, writes
 * small model files into a folder of its own, opens them with openModel, and then acts through the
 * windows or through CMainDialog's methods. The results are read from the windows and from the
 * shared records, while messages and file dialogs are looked up in prompts. Since the windows do
 * part of their work through queued events, tests call pumpEvents before checking what follows
 * from a change.
 */
#include "shell_fixture.h"

#include "command_ids.h"
#include "face_attributes.h"
#include "face_list_ctrl.h"
#include "anim_format.h"
#include "user_actions.h"
#include "model_view_dialog.h"
#include "view_ids.h"

#include <gmock/gmock.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/glcanvas.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

struct MenuRow {
    const char* label; // nullptr: a separator
    int id;
    bool checked;
};

// Compares one menu with its rows in order, separators included, so an added, missing or moved
// item fails the test.
void expectMenu(wxMenuBar& bar, int index, const char* title, const std::vector<MenuRow>& rows)
{
    SCOPED_TRACE(title);
    EXPECT_EQ(bar.GetMenuLabel(index), title);
    const wxMenuItemList& items = bar.GetMenu(index)->GetMenuItems();
    // Leaves this function if the counts differ, which keeps rows[i++] below from running past the
    // end.
    ASSERT_EQ(items.size(), rows.size());
    std::size_t i = 0;
    for (const wxMenuItem* item : items) {
        const MenuRow& row = rows[i++];
        if (!row.label) {
            EXPECT_TRUE(item->IsSeparator()) << "row " << i;
            continue;
        }
        EXPECT_EQ(item->GetItemLabel(), row.label);
        EXPECT_EQ(item->GetId(), row.id) << row.label;
        // A plain item counts as unchecked. IsCheckable is asked first because IsChecked is meant
        // for checkable items only.
        EXPECT_EQ(item->IsCheckable() && item->IsChecked(), row.checked) << row.label;
        EXPECT_LT(item->GetId(), 32767) << row.label;
    }
}

wxString countText(CMainDialog& main, int id)
{
    return controlOf<wxStaticText>(main, id).GetLabel();
}

#ifndef _WIN32
class ScopedHome {
public:
    // The old value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer that getenv returned.
    explicit ScopedHome(const std::string& home) : old_(std::getenv("HOME") ? std::getenv("HOME") : "")
    {
        setenv("HOME", home.c_str(), 1);
    }
    ~ScopedHome() { setenv("HOME", old_.c_str(), 1); }

private:
    std::string old_;
};
#endif

} // namespace

TEST_F(ShellTest, StartUpBuildsBothWindowsWithMenusAndColumns)
{
    CMainDialog& main = startEditor();
    CModelViewDialog& view = main.viewWindow();

    EXPECT_EQ(main.GetTitle(), "Polyvane");
    EXPECT_EQ(view.GetTitle(), "View of Model");
    EXPECT_TRUE(main.IsShown());
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view.GetParent(), &main);
    EXPECT_TRUE(main.HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(main.HasFlag(wxRESIZE_BORDER));
    // The opening size is also the smallest: the window can grow, but not shrink below its layout.
    EXPECT_EQ(main.GetMinSize(), main.GetSize());
    EXPECT_TRUE(main.GetIcon().IsOk());
    EXPECT_TRUE(view.GetIcon().IsOk());

    wxMenuBar& bar = *main.GetMenuBar();
    // Has to be fatal, since the calls below index the menus by position.
    ASSERT_EQ(bar.GetMenuCount(), 4u);
    expectMenu(bar, 0, "&File",
               {{"&Open...\tCtrl+O", ID_FILE_OPEN, false},
                {"Open &Package...", ID_FILE_OPEN_PACKAGE, false},
                {"&Save\tCtrl+S", ID_FILE_SAVE, false},
                {"Save &As...", ID_FILE_SAVEAS, false},
                {"&Recent Files", ID_FILE_RECENT, false},
                {nullptr, 0, false},
                {"E&xit\tCtrl+Q", ID_FILE_EXIT, false}});
    expectMenu(bar, 1, "&Edit",
               {{"&Undo\tCtrl+Z", ID_EDIT_UNDO, false},
                {"&Redo\tCtrl+Y", ID_EDIT_REDO, false},
                {nullptr, 0, false},
                {"Select &All\tCtrl+A", ID_EDIT_SELECT_ALL, false},
                {"&Invert Selection\tCtrl+I", ID_EDIT_INVERT_SELECTION, false},
                {"Select Same &Material\tCtrl+M", ID_EDIT_SELECT_SAME_MATERIAL, false},
                {"Select &by Material / Style / Flag...", ID_EDIT_SELECT_BY, false},
                {nullptr, 0, false},
                {"&Copy Attributes From...", ID_EDIT_COPY_ATTRIBUTES, false}});
    EXPECT_EQ(bar.FindItem(ID_EDIT_REDO)->GetExtraAccels().size(), 1u) << "Ctrl+Shift+Z";
    expectMenu(bar, 2, "&Model", {{"&Check...", ID_MODEL_CHECK, false}});
    expectMenu(bar, 3, "&Help",
               {{"&Contents...", ID_HELP_CONTENTS, false}, {nullptr, 0, false}, {"&About...", ID_HELP_ABOUT, false}});

    wxMenuBar& viewBar = *view.GetMenuBar();
    ASSERT_EQ(viewBar.GetMenuCount(), 2u);
    // The rows marked true are the display options switched on at start-up: wireframe, solid,
    // bounding box and antialiased lines.
    expectMenu(viewBar, 0, "&Display",
               {{"&Wireframe", ID_DISPLAY_WIREFRAME, true},
                {"&Solid", ID_DISPLAY_SOLID, true},
                {"&Textured", ID_DISPLAY_TEXTURED, false},
                {"Colour by &Material", ID_DISPLAY_COLOUR_BY_MATERIAL, false},
                {"&Bounding Box", ID_DISPLAY_BBOX, true},
                {nullptr, 0, false},
                {"Antialiased &Lines", ID_DISPLAY_ANTIALIAS, true},
                {nullptr, 0, false},
                {"&Frame Model\tF", ID_DISPLAY_FRAME_MODEL, false},
                {"&Reset View\tHome", ID_DISPLAY_RESET_VIEW, false}});
    expectMenu(viewBar, 1, "&Animation",
               {{"&Play", ID_ANIM_PLAY, false},
                {"Pa&use", ID_ANIM_PAUSE, false},
                {"Play &or Pause\tSpace", ID_ANIM_PLAY_PAUSE, false},
                {"&Stop", ID_ANIM_STOP, false},
                {nullptr, 0, false},
                {"1 Frame &Forward\t.", ID_ANIM_FORWARD, false},
                {"1 Frame &Back\t,", ID_ANIM_BACK, false},
                {"&Mesh", ID_ANIM_MESH, false},
                {"Se&quence", ID_ANIM_SEQUENCE, false},
                {nullptr, 0, false},
                {"P&layback Speed...", ID_ANIM_SPEED, false}});

    CFaceListCtrl& list = main.faceList();
    EXPECT_EQ(list.GetId(), IDC_FACE_LIST);
    EXPECT_TRUE(list.HasFlag(wxLC_REPORT));
    EXPECT_TRUE(list.HasFlag(wxLC_VIRTUAL));
    EXPECT_FALSE(list.HasFlag(wxLC_SINGLE_SEL));
    struct Column {
        const char* heading;
        wxListColumnFormat format;
        int width;
    };
    const Column columns[] = {{"Number", wxLIST_FORMAT_LEFT, 65}, {"Vert A", wxLIST_FORMAT_RIGHT, 50},
                              {"Vert B", wxLIST_FORMAT_RIGHT, 50}, {"Vert C", wxLIST_FORMAT_RIGHT, 50},
                              {"Mat", wxLIST_FORMAT_RIGHT, 35},    {"Style", wxLIST_FORMAT_LEFT, 130},
                              {"FX", wxLIST_FORMAT_LEFT, 200}};
    ASSERT_EQ(list.GetColumnCount(), 7);
    for (int i = 0; i < 7; ++i) {
        wxListItem column;
        // The mask names the fields that GetColumn is to fill in, so it must be set before the
        // call.
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
        ASSERT_TRUE(list.GetColumn(i, column));
        EXPECT_EQ(column.GetText(), columns[i].heading);
        EXPECT_EQ(column.GetAlign(), columns[i].format) << columns[i].heading;
        // The widths in the table are minimums; a column may be wider where its text needs the
        // room.
        EXPECT_GE(column.GetWidth(), columns[i].width) << columns[i].heading;
    }
    wxListItem styleColumn;
    styleColumn.SetMask(wxLIST_MASK_WIDTH);
    list.GetColumn(5, styleColumn);
    // Measured in the list's own font, so the check also holds where the platform's font is wider
    // than usual.
    EXPECT_LT(list.GetTextExtent("Translucent 2-Sided").x, styleColumn.GetWidth()) << "style texts are cut";
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(countText(main, IDC_POLY_COUNT), "0");
    EXPECT_EQ(countText(main, IDC_VERTEX_COUNT), "0");
    EXPECT_EQ(main.FindWindow(IDC_EDIT_FACES)->GetLabel(), "&Edit");

    EXPECT_TRUE(prompts.messages.empty()) << "start-up is silent, game folder or not";
    ASSERT_NE(main.openDialog(), nullptr);
    EXPECT_EQ(main.openDialog()->GetWildcard(), kOpenFilter);
    EXPECT_EQ(main.openDialog()->GetFilterIndex(), 0);
}

#ifndef _WIN32
// Its twin on Windows reads the registry: game_folder_registry_test.cpp.
TEST_F(ShellTest, GameFolderComesFromTheWinePrefixAndStartsTheOpenDialog)
{
    const std::string home = testFolder("wine_home");
    std::filesystem::create_directories(home + "/.wine");
    // Builds the least a Wine prefix needs for the lookup. After C++ unescaping the file reads
    // "C:\\UnrealGold" with doubled backslashes, as Wine's registry files write them; the lookup
    // must undo the doubling and map drive C to drive_c. The temporary stream closes at the end of
    // the statement, so the text is on disk before the editor starts.
    std::ofstream(home + "/.wine/system.reg") << "WINE REGISTRY Version 2\n\n"
                                                 "[Software\\\\Unreal Technology\\\\Installed Apps\\\\Unreal] 1\n"
                                                 "\"Folder\"=\"C:\\\\UnrealGold\"\n";
    // HOME has to point at the test's folder before startEditor, or the lookup would search the
    // real home.
    const ScopedHome scopedHome(home);
    CMainDialog& main = startEditor();
    EXPECT_EQ(main.gameFolder(), home + "/.wine/drive_c/UnrealGold");
    EXPECT_EQ(main.openDialog()->GetDirectory(), wxString::FromUTF8(main.gameFolder()));
}
#endif

TEST_F(ShellTest, OpeningThePickedAnimationFileListsEveryFace)
{
    CMainDialog& main = startEditor();
    const std::string dataPath = writeThreeFaces(testFolder("open"));
    // Replaces the last five characters, "_d.3d", to name the partner file. Picking either file of
    // a pair must open both, and the title keeps the one picked.
    const std::string animPath = dataPath.substr(0, dataPath.size() - 5) + "_a.3d";
    openModel(animPath);

    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + animPath));
    EXPECT_EQ(countText(main, IDC_POLY_COUNT), "3");
    EXPECT_EQ(countText(main, IDC_VERTEX_COUNT), "4");
    CFaceListCtrl& list = main.faceList();
    ASSERT_EQ(list.GetItemCount(), 3);
    // The style number is shown as a name, and an FX name is followed by a space even when it
    // stands alone, as in "Flat ".
    const char* const expected[3][7] = {
        {"Face 000", "0", "1", "2", "1", "Normal", ""},
        {"Face 001", "1", "2", "3", "5", "Translucent 2-Sided", "Flat "},
        {"Face 002", "2", "3", "0", "1", "Masked 2-Sided", "Unlit "},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(list.GetItemText(row, column), expected[row][column]) << row << ", " << column;
    // The frame is stored unrolled, a full set of floats for each of the three faces, rather than
    // as the model's four shared vertices.
    EXPECT_EQ(records.frameVertices.size(), 3 * kFloatsPerFace);
    EXPECT_TRUE(records.highlights.empty());

    // at() throws if no file dialog was asked for, which fails the test instead of reading past
    // the end.
    const SeenFileDialog& seen = prompts.fileDialogs.at(0);
    EXPECT_EQ(seen.wildcard, kOpenFilter);
    EXPECT_TRUE(seen.style & wxFD_OPEN);
}

TEST_F(ShellTest, TheSampleModelOpens)
{
    const std::string sample = POLYVANE_SAMPLES_DIR "/weathervane_d.3d";
    if (!std::filesystem::exists(sample))
        GTEST_SKIP() << "no sample at " << sample;
    CMainDialog& main = startEditor();
    openModel(sample);
    ASSERT_TRUE(records.store.modelOpen);
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + sample));
    EXPECT_EQ(main.faceList().GetItemCount(), records.store.faceCount());
    EXPECT_EQ(countText(main, IDC_POLY_COUNT), wxString::Format("%u", unsigned{records.store.faceCount()}));
    // The last row is the one that an off-by-one in the row count or the index would get wrong.
    const long last = main.faceList().GetItemCount() - 1;
    EXPECT_EQ(main.faceList().GetItemText(last, 0),
              faceRowTexts(static_cast<int>(last), records.store.triangles[static_cast<std::size_t>(last)])[0]);

    // Its package's sequences are offered in the view, which tells the frame on show.
    CModelViewDialog& view = main.viewWindow();
    const wxMenu* sequences = view.GetMenuBar()->FindItem(ID_ANIM_SEQUENCE)->GetSubMenu();
    // The submenu holds one entry more than the package has sequences.
    ASSERT_EQ(sequences->GetMenuItemCount(), 1 + records.store.package.sequences.size());
    EXPECT_GT(records.store.package.sequences.size(), 0u);
    EXPECT_EQ(view.GetTitle(), wxString::Format("View of Model - frame 0 of %u", unsigned{records.store.frameCount()}));
}

TEST_F(ShellTest, OpeningAModelFramesItInAThreeQuarterView)
{
    startEditor();
    openModel(writeThreeFaces(testFolder("camera-first")));
    // A copy, since the next lines overwrite the live view state.
    const ViewState opened = records.viewState;
    EXPECT_NE(opened.rotX, 0.0f);
    EXPECT_NE(opened.rotZ, 0.0f);
    // Moves the camera well away from where opening put it. Without this the second load could
    // leave the view alone and still pass.
    records.viewState.rotX = 33;
    records.viewState.cameraX = 4;
    records.viewState.cameraZ = -120;
    // The same model from another folder, so framing it must give the same angles and distance as
    // before.
    openModel(writeThreeFaces(testFolder("camera-second")));
    ASSERT_TRUE(records.store.modelOpen);
    EXPECT_EQ(records.viewState.rotX, opened.rotX);
    EXPECT_EQ(records.viewState.rotZ, opened.rotZ);
    EXPECT_EQ(records.viewState.cameraZ, opened.cameraZ) << "the same model framed the same way";
}

TEST_F(ShellTest, TheLargestModelIsListedOnDemand)
{
    CMainDialog& main = startEditor();
    // 65535 is the largest count that 16 bits hold, and the last row is then 65534. All faces use
    // the same three vertices, which keeps the animation file small.
    const std::vector<FaceSpec> faces(65535, FaceSpec{0, 1, 2, 0, 0});
    openModel(writeModelPair(testFolder("largest"), "largest", faces, 3));
    ASSERT_EQ(main.faceList().GetItemCount(), 65535);
    // A virtual list stores no rows and asks for a row's text when it is needed, so this fetches
    // the last one alone.
    EXPECT_EQ(main.faceList().GetItemText(65534, 0), "Face 65534");
    EXPECT_EQ(countText(main, IDC_POLY_COUNT), "65535");
}

TEST_F(ShellTest, EditChangesExactlyTheSelectedFaces)
{
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("edit")));
    // Copies the bytes, so the later comparison is with face 1 as it was before the edit.
    const auto untouched = records.store.triangles[1].bytes;
    main.SelectFace(0);
    main.SelectFace(2);

    wxString materialShown;
    ModalDriver driver("F/X", [&](wxDialog& dialog) {
        materialShown = controlOf<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT).GetValue();
        clickControl(controlOf<wxRadioButton>(dialog, IDC_TYPE_WEAPON));
        clickControl(*dialog.FindWindow(wxID_OK));
    });
    main.OnEditFaces();
    pumpEvents();

    ASSERT_TRUE(driver.ran());
    // Faces 0 and 2 share material 1, so the merged state shows it. Face 1 has 5 and is not
    // selected; had it been counted, the field would show "Undefined".
    EXPECT_EQ(materialShown, "1");
    // Unlit was only on face 2, so it opened cleared and is cleared on both.
    EXPECT_EQ(records.store.triangles[0].polyType(), 8);
    EXPECT_EQ(records.store.triangles[2].polyType(), 8);
    EXPECT_EQ(records.store.triangles[0].materialIndex(), 1);
    EXPECT_EQ(records.store.triangles[2].materialIndex(), 1);
    EXPECT_EQ(records.store.triangles[1].bytes, untouched);
    // This byte lies outside what the dialog edits, so it must come through unchanged when the
    // type is rewritten.
    EXPECT_EQ(records.store.triangles[0].bytes[15], 0xA5);
    EXPECT_TRUE(records.store.modified);
    // The selection stays for the next edit.
    EXPECT_EQ(main.selectedFaces(), (std::vector<int>{0, 2}));
    // The highlights in the view must match the list's selection after the edit too.
    EXPECT_EQ(records.highlights.faces(), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(main.faceList().GetItemText(2, 5), "Weapon Triangle");
    EXPECT_EQ(main.faceList().GetItemText(2, 6), "");
}

TEST_F(ShellTest, CancelledEditChangesNothing)
{
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("cancel")));
    // A copy of all triangles, taken before the dialog opens.
    const auto before = records.store.triangles;
    main.SelectFace(1);
    pumpEvents();

    ModalDriver driver("F/X", [](wxDialog& dialog) {
        // Something is changed before Cancel; otherwise the test could not tell a dialog that
        // writes its changes straight into the faces.
        clickControl(controlOf<wxCheckBox>(dialog, IDC_FX_UNLIT));
        clickControl(*dialog.FindWindow(wxID_CANCEL));
    });
    main.OnEditFaces();
    pumpEvents();

    ASSERT_TRUE(driver.ran());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(records.store.triangles[i].bytes, before[i].bytes) << i;
    EXPECT_FALSE(records.store.modified);
    EXPECT_EQ(main.selectedFaces(), std::vector<int>{1});
    EXPECT_EQ(records.highlights.faces(), std::vector<std::int32_t>{1});
}

TEST_F(ShellTest, EnterPressesEditOnlyWhenFacesAreSelected)
{
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("enter")));

    // No ModalDriver exists yet, so a dialog opened by this key would have nothing to end it and
    // would hold up the run.
    sendCharHook(main.faceList(), WXK_RETURN); // nothing selected: no dialog may show
    pumpEvents();

    main.SelectFace(2);
    // Built after the first key, so that ran() can only report the dialog opened by the second.
    ModalDriver driver("F/X", [](wxDialog& dialog) { dialog.EndModal(wxID_CANCEL); });
    sendCharHook(main.faceList(), WXK_RETURN);
    pumpEvents();
    EXPECT_TRUE(driver.ran());
    EXPECT_TRUE(editorAlive());
}

TEST_F(ShellTest, HighlightsFollowEveryChangeOfTheListSelection)
{
    CMainDialog& main = startEditor();
    openModel(writeThreeFaces(testFolder("sync")));

    CFaceListCtrl& list = main.faceList();
    // Goes to the list control itself rather than through the main window's methods, so the
    // highlights can only follow from the list's own selection events.
    list.SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list.SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Lets any queued update run before the highlights are read.
    pumpEvents();
    EXPECT_EQ(records.highlights.faces(), (std::vector<std::int32_t>{0, 2}));

    // What a pick in the view does.
    main.SelectOnlyFace(1);
    pumpEvents();
    EXPECT_EQ(main.selectedFaces(), std::vector<int>{1});
    EXPECT_EQ(records.highlights.faces(), std::vector<std::int32_t>{1});

    main.ClearFaceSelection();
    pumpEvents();
    EXPECT_TRUE(records.highlights.empty());
}

// Only the model named on the command line ends the run when it cannot be
// opened (File > Open keeps the editor); the message names the partner the
// pairing rule looked for.
TEST_F(ShellTest, AStartModelWithoutItsPartnerEndsTheProcessWithStatusOneAfterOneMessage)
{
    const std::string folder = testFolder("missing_partner");
    const std::string dataPath = writeThreeFaces(folder);
    // Leaves the data file in place without its animation file, so the message must name
    // three_a.3d and not the path that was given.
    std::filesystem::remove(folder + "/three_a.3d");
    const std::string expected = "MESSAGE[Polyvane Error|Could not open the file\n" + folder + "/three_a.3d]";
    auto oneMessage = testing::ResultOf(
        [expected](const std::string& err) {
            // Counts the message markers in what the child process printed. The search resumes one
            // character after each hit, so a second message makes the count 2 and fails the match
            // even when the expected text is there.
            std::size_t count = 0;
            for (std::size_t at = err.find("MESSAGE["); at != std::string::npos; at = err.find("MESSAGE[", at + 1))
                ++count;
            return count == 1 && err.find(expected) != std::string::npos;
        },
        true);
    // The statement runs in a child process, so its exit does not end the test run. The child's
    // messages can reach the matcher only as text on stderr, hence echoMessages. With the
    // "threadsafe" style the child runs this test again from its start, so the set-up above must
    // be repeatable.
    EXPECT_EXIT(
        {
            prompts.echoMessages = true;
            startEditor().OpenCommandLineFile(dataPath);
        },
        testing::ExitedWithCode(1), oneMessage);
}

// However a load ends, the title, the counts, the list and the view show the
// one model it read, so a pick in the view never names a row the list lacks.
TEST_F(ShellTest, ALoadThatStopsPartWayLeavesEveryWindowShowingWhatWasRead)
{
    // One way for a load to stop early. A size of 0 leaves that file whole; rows and drawn say how
    // much of the model the windows must show afterwards.
    struct Case {
        const char* name;
        std::size_t dataBytes; // 0: whole
        std::size_t animBytes;
        long rows;
        bool drawn;
        std::string partner; // the file the message names: d or a
    };
    // Bytes in one frame: three vertices packed into 4 bytes each, which makes 12.
    constexpr std::size_t kFrame = 3 * 4;
    // The first animation file is cut to 4 + 24 + 4 = 32 bytes: its header, two whole frames and
    // one vertex of the third. All 6 faces are listed and there are frames to draw. The second
    // data file is cut to 48 + 48 + 5 = 101 bytes: three whole faces of 16 bytes and 5 bytes of
    // the fourth. Three faces are listed, and nothing is drawn.
    const Case cases[] = {
        {"animation file ends inside frame 3", 0, 4 + 2 * kFrame + 4, 6, true, "a"},
        {"data file ends inside face 4", 48 + 16 * 3 + 5, 0, 3, false, "d"},
    };
    CMainDialog& main = startEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case: on Windows the open model's files cannot be removed.
        const std::string folder = testFolder(std::string("partial_") + c.partner);
        // A whole model is opened first, so that anything left over from it would show: it has 2
        // rows, where the cases expect 6 and 3.
        openModel(writeModelPair(folder, "small", {{0, 1, 2, 0, 0}, {0, 2, 1, 0, 0}}, 3));
        ASSERT_EQ(main.faceList().GetItemCount(), 2);

        // Six faces on one big triangle that fills the middle of the view, four frames.
        const std::string dataPath = writeModelPair(folder, "big", std::vector<FaceSpec>(6, {0, 1, 2, 0, 0}), 3);
        const std::string animPath = folder + "/big_a.3d";
        {
            // The header is two 16-bit numbers, low byte first: 4 frames of 12 bytes each.
            std::vector<std::uint8_t> anim = {4, 0, 12, 0};
            const Vec3f corners[] = {{-100.0f, -100.0f, 0.0f}, {100.0f, -100.0f, 0.0f}, {0.0f, 100.0f, 0.0f}};
            for (int frame = 0; frame < 4; ++frame)
                for (const Vec3f& corner : corners) {
                    const PackedVertex word = encodePackedVertex(corner);
                    // Writes the packed vertex low byte first, whatever the byte order of the
                    // machine running the test.
                    for (int b = 0; b < 4; ++b)
                        anim.push_back(static_cast<std::uint8_t>(word >> (8 * b)));
                }
            // The whole file would be 4 + 4 * 12 = 52 bytes; the first case keeps 32 of them, the
            // second all.
            anim.resize(c.animBytes ? c.animBytes : anim.size());
            std::ofstream(animPath, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(anim.data()), static_cast<std::streamsize>(anim.size()));
        }
        // The data file was written whole by writeModelPair, so it is cut on disk instead.
        if (c.dataBytes)
            std::filesystem::resize_file(dataPath, c.dataBytes);
        // Drops earlier messages, so that the count below is for this load alone.
        prompts.messages.clear();
        openModel(dataPath);

        ASSERT_EQ(prompts.messages.size(), 1u);
        // The message names the file that ended early, although the data file was the one opened.
        EXPECT_EQ(prompts.messages[0].text, wxString::FromUTF8("Unexpected end of file. File is possibly corrupted\n" +
                                                              (c.partner == "a" ? animPath : dataPath)));
        EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + dataPath));
        EXPECT_EQ(countText(main, IDC_POLY_COUNT), wxString::Format("%ld", c.rows)) << "the faces read, as listed";
        EXPECT_EQ(main.faceList().GetItemCount(), c.rows);
        if (c.partner == "d") {
            EXPECT_EQ(main.viewWindow().GetTitle(), "View of Model") << "no frames read, none of small's shown";
        }

        // Steps the animation on the partly read model, so that the picks below are made after the
        // view has moved on from the frame it opened with.
        main.viewWindow().OnAnimForward();
        const wxSize canvas = main.viewWindow().Canvas()->GetClientSize();
        // The triangle covers the middle of the view, so the click lands on it if it is drawn; the
        // band then takes in almost the whole canvas, 2 pixels in from its edges.
        clickView(main, canvas.x / 2, canvas.y / 2, Modifier::None);
        bandInView(main, 2, 2, canvas.x - 2, canvas.y - 2, Modifier::None);
        pumpEvents();
        const std::vector<int> rows = main.selectedRows();
        // Something is picked exactly when the model is drawn. With no frames read, a pick could
        // only come from the model opened before.
        EXPECT_EQ(rows.empty(), !c.drawn);
        // With 6 rows the highest valid index is 5; a larger one would name a face the list does
        // not have.
        for (int row : rows)
            EXPECT_LT(row, c.rows);
        // Stops the animation before the next case opens its own model in the same windows.
        main.viewWindow().OnAnimStop();
    }
}
