/*
 * Drives the recent files submenu and the starting folder of the file dialogs, with scripted
 * answers in place of a user. The restart tests run one CMainDialog inside a block and close it,
 * then point main_ at a second one built on a new Settings that reads the same configPath. What
 * the second dialog lists therefore has to have passed through the file. The fixture's records and
 * prompts serve both dialogs, so dialogs and messages recorded in the first run are still there in
 * the second.
 */
#include "shell_fixture.h"

#include "command_ids.h"
#include "package_writer.h"
#include "recent_menu.h"

#include <wx/filedlg.h>
#include <wx/menu.h>

#include <filesystem>

namespace {

// Reads the menu items themselves, not the stored list, so a test compares what the user sees, in
// menu order. GetItemLabel keeps the ampersand of the mnemonic, which is why label() puts one in.
std::vector<wxString> recentLabels(CMainDialog& main)
{
    std::vector<wxString> labels;
    for (const wxMenuItem* item : main.GetMenuBar()->FindItem(ID_FILE_RECENT)->GetSubMenu()->GetMenuItems())
        labels.push_back(item->GetItemLabel());
    return labels;
}

// The item text expected for a place in the menu, counted from 1: label(2, "/x/b_d.3d") gives "&2
// /x/b_d.3d".
wxString label(int number, const std::string& path)
{
    return wxString::Format("&%d ", number) + wxString::FromUTF8(path);
}

// Overwrites whatever is at the path and hands the path back, so a call can initialise a variable.
// Passing false writes a package without the mesh, which lets a test take the mesh away from a
// file already opened.
std::string writeVane(const std::string& path, bool withMesh = true)
{
    VanePackageOptions options;
    options.mesh = withMesh;
    writeFileBytes(path, writeVanePackage(options));
    return path;
}

} // namespace

TEST_F(ShellTest, RecentFilesKeepTheLastPairsAcrossARestart)
{
    const std::string folder = testFolder("recent_files");
    const std::string first = writeModelPair(folder, "first", {{0, 1, 2, 0, 0}}, 3);
    // Two faces against one in the first pair: the count tells later which model was reopened.
    const std::string second = writeModelPair(folder, "second", {{0, 1, 2, 0, 0}, {0, 1, 2, 1, 0}}, 3);
    {
        CMainDialog& main = startEditor();
        EXPECT_FALSE(main.GetMenuBar()->FindItem(ID_FILE_RECENT)->IsEnabled()) << "nothing to show yet";
        openModel(first);
        openModel(second);
        // Save As makes a pair of the new data file and the animation read.
        prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/copy_d.3d"));
        main.OnFileSaveAs();
        EXPECT_EQ(recentLabels(main), (std::vector<wxString>{label(1, folder + "/copy_d.3d"), label(2, second),
                                                             label(3, first)}));
        EXPECT_TRUE(main.GetMenuBar()->FindItem(ID_FILE_RECENT)->IsEnabled());
        // The close is followed by pumpEvents so that the pending destruction of the window runs
        // before a second dialog is made.
        main.OnClose();
        pumpEvents();
    }
    Settings restarted(wxString::FromUTF8(configPath));
    main_ = new CMainDialog(records, prompts, restarted);
    main_->Show();
    pumpEvents();
    // An ASSERT, because the commands below rely on there being a first and a third entry.
    ASSERT_EQ(recentLabels(*main_).size(), 3u);

    sendMenuCommand(*main_, ID_FILE_RECENT_FIRST); // the copy, with second's animation
    EXPECT_EQ(main_->GetTitle(), wxString::FromUTF8("Polyvane - " + folder + "/copy_d.3d"));
    EXPECT_EQ(records.store.animPath, folder + "/second_a.3d");
    EXPECT_EQ(records.store.triangles.size(), 2u);
    // Reopening the copy, already on top, left the order alone, so the first pair is still third
    // and has the id FIRST + 2. Choosing it moves it to the front.
    sendMenuCommand(*main_, ID_FILE_RECENT_FIRST + 2); // first
    EXPECT_EQ(main_->GetTitle(), wxString::FromUTF8("Polyvane - " + first));
    EXPECT_EQ(recentLabels(*main_).front(), label(1, first));
    EXPECT_TRUE(prompts.messages.empty());
    main_->OnClose();
    pumpEvents();
}

TEST_F(ShellTest, AVanishedRecentFileIsTakenOffWithAMessage)
{
    const std::string folder = testFolder("recent_vanished");
    const std::string kept = writeModelPair(folder, "kept", {{0, 1, 2, 0, 0}}, 3);
    const std::string gone = writeModelPair(folder, "gone", {{0, 1, 2, 0, 0}}, 3);
    CMainDialog& main = startEditor();
    openModel(kept);
    openModel(gone);
    // Opening the kept pair again puts it back on top and makes it the open model, which leaves
    // the other pair second.
    openModel(kept);
    // Only the animation file goes; the data file stays, so one missing half is enough to drop the
    // entry.
    std::filesystem::remove(folder + "/gone_a.3d");

    // The index counts from 0, so 1 is the entry labelled 2.
    main.OnFileRecent(1);
    ASSERT_TRUE(editorAlive());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Polyvane");
    EXPECT_TRUE(prompts.messages[0].text.Contains(wxString::FromUTF8(folder + "/gone_a.3d")));
    EXPECT_FALSE(prompts.messages[0].text.Contains(wxString::FromUTF8(gone))) << "only the missing file is named";
    EXPECT_EQ(recentLabels(main), std::vector<wxString>{label(1, kept)});
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + kept)) << "the open model stays";
    // Read through a new Settings while the editor is still running: the removal is saved at once,
    // not at the close.
    EXPECT_EQ(loadRecentFiles(Settings(wxString::FromUTF8(configPath))).entries().size(), 1u);
}

TEST_F(ShellTest, OpenAndSaveAsStartInTheModelsFolderAndTheLastOneIsRemembered)
{
    const std::string folder = testFolder("dialog_folders");
    const std::string model = writeThreeFaces(folder);
    {
        CMainDialog& main = startEditor();
        openModel(model);
        // An empty choice cancels the dialog, but its folder and style are recorded all the same.
        prompts.fileChoices.push_back(std::nullopt);
        main.OnFileOpen();
        prompts.fileChoices.push_back(std::nullopt);
        main.OnFileSaveAs();
        // openModel goes through a file dialog too, so it fills slot 0, the cancelled Open slot 1
        // and the cancelled Save As slot 2.
        ASSERT_EQ(prompts.fileDialogs.size(), 3u);
        EXPECT_EQ(prompts.fileDialogs[1].directory, wxString::FromUTF8(folder));
        EXPECT_TRUE(prompts.fileDialogs[2].style & wxFD_SAVE);
        EXPECT_EQ(prompts.fileDialogs[2].directory, wxString::FromUTF8(folder));
        main.OnClose();
        pumpEvents();
    }
    Settings restarted(wxString::FromUTF8(configPath));
    main_ = new CMainDialog(records, prompts, restarted);
    pumpEvents();
    // No model has been opened in this run, so the folder has to come from the settings file.
    prompts.fileChoices.push_back(std::nullopt);
    main_->OnFileOpen();
    EXPECT_EQ(prompts.fileDialogs.back().directory, wxString::FromUTF8(folder)) << "the last folder, remembered";
    main_->OnClose();
    pumpEvents();
}

TEST_F(ShellTest, APackageFilesMeshIsARecentEntryThatReopensFromThePackageFile)
{
    const std::string folder = testFolder("recent_package");
    const std::string package = writeVane(folder + "/Vane.u");
    const std::string pair = writeThreeFaces(folder);
    {
        CMainDialog& main = startEditor();
        // OpenPackageMesh shows no file dialog, so the last one recorded below is that of
        // openModel.
        ASSERT_TRUE(main.OpenPackageMesh(package, "weathervane"));
        openModel(pair);
        EXPECT_EQ(prompts.fileDialogs.back().directory, wxString::FromUTF8(folder))
            << "Open starts in the package file's folder, not in the work folder";
        // Named as the package file names it, whatever case it was asked by.
        EXPECT_EQ(recentLabels(main),
                  (std::vector<wxString>{label(1, pair), label(2, package + ": WeatherVane")}));
        main.OnClose();
        pumpEvents();
    }
    Settings restarted(wxString::FromUTF8(configPath));
    main_ = new CMainDialog(records, prompts, restarted);
    main_->Show();
    pumpEvents();
    sendMenuCommand(*main_, ID_FILE_RECENT_FIRST + 1);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(main_->packageModelOpen());
    // The other entry is a pair from writeThreeFaces, so 343 faces and 3 sequences show that the
    // package's mesh was loaded.
    EXPECT_EQ(records.store.faceCount(), 343);
    EXPECT_EQ(records.store.package.sequences.size(), 3u);
    EXPECT_EQ(main_->GetTitle(), wxString::FromUTF8("Polyvane - " + package + " - WeatherVane"));
    EXPECT_EQ(recentLabels(*main_), (std::vector<wxString>{label(1, package + ": WeatherVane"), label(2, pair)}));
    main_->OnClose();
    pumpEvents();
}

TEST_F(ShellTest, ARecentPackageMeshWhoseFileOrMeshIsGoneIsTakenOffADamagedOneStays)
{
    const std::string folder = testFolder("recent_package_gone");
    const std::string emptied = writeVane(folder + "/Emptied.u");
    const std::string removed = writeVane(folder + "/Removed.u");
    const std::string damaged = writeVane(folder + "/Damaged.u");
    const std::string kept = writeThreeFaces(folder);
    CMainDialog& main = startEditor();
    // The last opened comes first: with the kept pair opened after these, the menu reads kept,
    // emptied, removed, damaged.
    for (const std::string& package : {damaged, removed, emptied})
        ASSERT_TRUE(main.OpenPackageMesh(package, "WeatherVane"));
    openModel(kept);
    // The files are spoilt only now, since each had to open properly to get into the menu.
    writeVane(emptied, false); // its textures only now
    std::filesystem::remove(removed);
    writeFileBytes(damaged, {'n', 'o', 't', ' ', 'o', 'n', 'e'});

    // The entry is the index given to OnFileRecent, counted from 0, and left is the whole menu
    // expected afterwards.
    struct Case {
        std::size_t entry;
        wxString message;
        std::vector<wxString> left;
    };
    // The order matters, as all cases run on one editor. Index 1 is first the emptied package;
    // once that is taken off, the removed one moves up to 1, and after it the damaged one.
    const Case cases[] = {
        {1,
         wxString::FromUTF8("The package file no longer holds a vertex mesh named WeatherVane:\n" + emptied +
                            "\nIt was taken off the recent files."),
         {label(1, kept), label(2, removed + ": WeatherVane"), label(3, damaged + ": WeatherVane")}},
        {1, wxString::FromUTF8("The model is no longer there:\n" + removed + "\nIt was taken off the recent files."),
         {label(1, kept), label(2, damaged + ": WeatherVane")}},
        // A file that is there but cannot be read is told as an Open tells it, and stays.
        {1, wxString::FromUTF8("not a package file\n" + damaged),
         {label(1, kept), label(2, damaged + ": WeatherVane")}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of 1 below means this choice alone.
        prompts.messages.clear();
        main.OnFileRecent(c.entry);
        ASSERT_TRUE(editorAlive());
        ASSERT_EQ(prompts.messages.size(), 1u) << c.message;
        EXPECT_EQ(prompts.messages[0].text, c.message);
        EXPECT_EQ(recentLabels(main), c.left);
        EXPECT_EQ(records.store.dataPath, kept) << "the open model stays";
    }
    // The kept pair and the damaged package remain.
    EXPECT_EQ(loadRecentFiles(Settings(wxString::FromUTF8(configPath))).entries().size(), 2u);
}

TEST_F(ShellTest, RecentEntriesWithWindowsPathsSurviveTheSettingsFile)
{
    RecentFiles recent;
    recent.add({"C:\\Games\\Unreal\\Meshes\\rock&roll_d.3d", "C:\\Games\\Unreal\\Meshes\\rock&roll_a.3d", {}, {}});
    recent.add({{}, {}, "C:\\Games\\Unreal\\System\\Weapons.u", "Rifle"});
    // Backslashes, "=" and ";" can carry a meaning in a settings file, and the mesh name has a
    // letter outside ASCII; all must come back unchanged.
    recent.add({{}, {}, "\\\\server\\share\\Mod=1;x.u", "Le\xC3\xA9ve"});
    saveRecentFiles(settings, recent);
    // There is no flush here: the entries must be in the file by the time saveRecentFiles returns,
    // because another Settings reads them.
    const RecentFiles back = loadRecentFiles(Settings(wxString::FromUTF8(configPath)));
    ASSERT_EQ(back.entries().size(), 3u);
    // Compared place by place, so a changed order fails as well as a changed text.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.entries()[i].dataPath, recent.entries()[i].dataPath);
        EXPECT_EQ(back.entries()[i].animPath, recent.entries()[i].animPath);
        EXPECT_EQ(back.entries()[i].packagePath, recent.entries()[i].packagePath);
        EXPECT_EQ(back.entries()[i].meshName, recent.entries()[i].meshName);
    }
}
