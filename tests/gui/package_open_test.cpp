/*
 * Runs the main window against a generated package, from opening a mesh to saving it as a folder
 * of models, classes and textures. Opening puts the mesh into a work folder as a data and
 * animation pair, and store.dataPath points there until a save moves it to the written pair and
 * the work folder is deleted. Questions are answered from queues in prompts or by a ModalDriver,
 * which must be ready before the call that asks. Results are read from the shared records and from
 * the bytes on disk.
 */
#include "shell_fixture.h"

#include "command_ids.h"
#include "package_mesh_list.h"
#include "package_writer.h"
#include "recent_menu.h"
#include "sample_files.h"

#include <wx/listctrl.h>
#include <wx/menu.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The folder must exist already, which testFolder sees to. The file name matters too: the mesh
// list's title, \"Meshes in Vane.u\", is matched against it.
std::string writePackage(const std::string& folder)
{
    const std::string path = folder + "/Vane.u";
    writeFileBytes(path, writeVanePackage({69, VaneMeshClass::LodMesh}));
    return path;
}

} // namespace

TEST_F(ShellTest, APackageFilesMeshOpensWithItsSequencesAndSkinsAndIsSavedAsAPackageFolder)
{
    const std::string folder = testFolder("package_open");
    const std::string package = writePackage(folder);
    CMainDialog& main = startEditor();
    EXPECT_TRUE(main.GetMenuBar()->IsEnabled(ID_FILE_OPEN_PACKAGE));

    // Asked for in lower case on purpose: the mesh is found whatever the case, and the title below
    // shows the name as the package spells it.
    ASSERT_TRUE(main.OpenPackageMesh(package, "weathervane"));
    pumpEvents();
    EXPECT_TRUE(main.packageModelOpen());
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + package + " - WeatherVane"));
    ModelStore& store = records.store;
    EXPECT_EQ(store.faceCount(), 343);
    EXPECT_EQ(store.frames.size(), 36u);
    ASSERT_EQ(store.package.sequences.size(), 3u);
    EXPECT_EQ(store.package.sequences[1].name, "Gust");
    ASSERT_EQ(store.package.skins.size(), 5u);
    for (const MaterialSkin& skin : store.package.skins)
        EXPECT_FALSE(skin.path.empty()) << skin.texture;
    // Copied now, because the save points store.dataPath at the written file and the old path is
    // needed to check that the work pair is gone.
    const std::string workPair = store.dataPath;

    // An edit, then Save writes the package folder where it is asked to go.
    store.triangles[0].setPolyType(8);
    // The triangle was changed directly in the store, not through an edit command, so the test
    // raises the flag itself.
    store.modified = true;
    const std::string out = folder + "/Saved";
    ASSERT_TRUE(main.SavePackageTo(out, true));
    pumpEvents();
    const std::string saved = (fs::u8path(out) / "Models" / "WeatherVane_d.3d").u8string();
    EXPECT_FALSE(main.packageModelOpen());
    EXPECT_EQ(store.dataPath, saved);
    EXPECT_FALSE(store.modified);
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + saved));
    EXPECT_EQ(fileBytes(saved)[48 + 6], 8);
    for (const char* name : {"/Models/WeatherVane_a.3d", "/Classes/WeatherVane.uc", "/Textures/VaneGilt.bmp"})
        EXPECT_TRUE(fs::exists(out + name)) << name;
    // The extraction's own folder went with the model it held.
    EXPECT_FALSE(fs::exists(workPair));
    EXPECT_EQ(store.package.sequences.size(), 3u);
}

TEST_F(ShellTest, APackageFileThatCannotBeReadIsToldWithItsPath)
{
    const std::string folder = testFolder("package_broken");
    const std::string path = folder + "/Broken.u";
    // Seven bytes of plain text. The message expected is the reason, a line break and the path,
    // and no model may count as open afterwards.
    writeFileBytes(path, {'n', 'o', 't', ' ', 'o', 'n', 'e'});
    CMainDialog& main = startEditor();
    EXPECT_FALSE(main.OpenPackageMesh(path, "WeatherVane"));
    ASSERT_FALSE(prompts.messages.empty());
    EXPECT_EQ(prompts.messages.back().text, wxString::FromUTF8("not a package file\n" + path));
    EXPECT_FALSE(records.store.modelOpen);
}

TEST_F(ShellTest, TheMeshListShowsEachMeshWithItsClassFacesAndFrames)
{
    const std::string folder = testFolder("package_list");
    PackageFile file;
    ASSERT_FALSE(readPackageFile(writePackage(folder), file));
    std::vector<ExportSummary> rows = meshRows(listExports(file));
    ASSERT_EQ(rows.size(), 1u);
    // A copy of the real row, so it carries the same export index, faces and frames; only the
    // problem text sets it apart as a mesh that cannot be opened. That text takes the place of the
    // face count in column 2.
    ExportSummary other = rows[0];
    other.name = "Bones";
    other.className = "SkeletalMesh";
    other.problem = "not supported";
    rows.push_back(other);
    CMainDialog& main = startEditor();
    CPackageMeshList list(&main, "Vane.u", rows);
    wxListCtrl& table = list.list();
    ASSERT_EQ(table.GetItemCount(), 2);
    EXPECT_EQ(table.GetItemText(0, 0), "WeatherVane");
    EXPECT_EQ(table.GetItemText(0, 1), "LodMesh");
    EXPECT_EQ(table.GetItemText(0, 2), "343");
    EXPECT_EQ(table.GetItemText(0, 3), "36");
    EXPECT_EQ(table.GetItemText(1, 2), "not supported");
    // The first mesh that opens is chosen; one that does not cannot be.
    EXPECT_EQ(list.chosenExport(), rows[0].exportIndex);
    // SetItemState changes just the row it is given, so row 0 is deselected by its own call. With
    // row 1 alone selected the result is empty, although that row holds a valid index.
    table.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    table.SetItemState(0, 0, wxLIST_STATE_SELECTED);
    EXPECT_FALSE(list.chosenExport());
}

TEST_F(ShellTest, YesToSaveWhenClosingWritesThePackageFolderThenCloses)
{
    const std::string folder = testFolder("package_close");
    const std::string package = writePackage(folder);
    CMainDialog& main = startEditor();
    ASSERT_TRUE(main.OpenPackageMesh(package, "WeatherVane"));
    // The pair lies in a Models folder inside the work folder, so two steps up from the data file
    // give the work folder. It is taken while the model is still open.
    const fs::path workFolder = fs::u8path(records.store.dataPath).parent_path().parent_path();
    records.store.triangles[3].setMaterialIndex(4);
    records.store.modified = true;

    // Cancel in the folder dialog keeps the editor and the edit.
    prompts.answers.push_back(wxYES);
    // An empty choice stands for a cancelled dialog: Yes to saving, then no folder, must stop the
    // close as well as the save.
    prompts.folderChoices.push_back(std::nullopt);
    main.OnClose();
    pumpEvents();
    ASSERT_TRUE(editorAlive());
    EXPECT_TRUE(records.store.modified);

    const std::string out = folder + "/Closed";
    // The first close used up its answers, so both queues are filled again for the second.
    prompts.answers.push_back(wxYES);
    prompts.folderChoices.push_back(wxString::FromUTF8(out));
    main.OnClose();
    pumpEvents();
    EXPECT_FALSE(editorAlive());
    // Face 3 starts at 48 + 16 * 3 = 96 and its material is byte 14 of the record, so byte 110
    // must hold the 4 set above.
    EXPECT_EQ(fileBytes(out + "/Models/WeatherVane_d.3d")[48 + 16 * 3 + 14], 4);
    EXPECT_FALSE(fs::exists(workFolder)) << "the work folder goes when the editor closes";
}

TEST_F(ShellTest, APackageFileDroppedOrNamedIsListedAndTheMeshChosenOpens)
{
    const std::string folder = testFolder("package_dropped");
    const std::string package = writePackage(folder);
    CMainDialog& main = startEditor();
    // Set up before OpenPickedFile, which shows a modal dialog and would otherwise wait for a
    // user. OK is given without touching the selection, so the mesh opened is the one the list
    // chose by itself.
    ModalDriver driver("Meshes in Vane.u", [](wxDialog& dialog) {
        auto& list = dynamic_cast<CPackageMeshList&>(dialog);
        EXPECT_EQ(list.list().GetItemCount(), 1);
        dialog.EndModal(wxID_OK);
    });
    main.OpenPickedFile(package);
    pumpEvents();
    EXPECT_TRUE(driver.ran());
    EXPECT_TRUE(main.packageModelOpen());
    EXPECT_EQ(records.store.faceCount(), 343);
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + package + " - WeatherVane"));
    // Read back from the settings, so the entry is known to be stored. It names the package and
    // the mesh, not the pair in the work folder, which does not outlast the session.
    const RecentFiles recent = loadRecentFiles(settings);
    ASSERT_EQ(recent.entries().size(), 1u);
    EXPECT_EQ(recent.entries()[0].packagePath, package);
    EXPECT_EQ(recent.entries()[0].meshName, "WeatherVane");
}

TEST_F(ShellTest, SaveAsOfAPackageMeshKeepsItsUndoHistoryAndSelectionAndSaveThenWritesTheWrittenPair)
{
    const std::string folder = testFolder("package_save_as_undo");
    const std::string package = writePackage(folder);
    CMainDialog& main = startEditor();
    ASSERT_TRUE(main.OpenPackageMesh(package, "WeatherVane"));
    ModelStore& store = records.store;
    const fs::path workFolder = fs::u8path(store.dataPath).parent_path().parent_path();
    // Kept before the edits, as the value that undo must bring back.
    const std::uint8_t material5 = store.triangles[5].materialIndex();
    // Two separate edits on different faces, so that one undo can take back the material of face 5
    // and leave the type of face 2 at 8.
    main.ApplyFaceEdit({8, 0, 0, 0, 0, -1}, {2});
    main.ApplyFaceEdit({0, 0, 0, 0, 0, 7}, {5});
    main.SelectFaces({2, 5});
    pumpEvents();

    const std::string out = folder + "/Saved";
    prompts.folderChoices.push_back(wxString::FromUTF8(out));
    sendMenuCommand(main, ID_FILE_SAVEAS);
    pumpEvents();
    const std::string saved = (fs::u8path(out) / "Models" / "WeatherVane_d.3d").u8string();
    EXPECT_FALSE(main.packageModelOpen());
    EXPECT_EQ(store.dataPath, saved);
    EXPECT_EQ(store.animPath, (fs::u8path(out) / "Models" / "WeatherVane_a.3d").u8string());
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("Polyvane - " + saved));
    EXPECT_FALSE(fs::exists(workFolder)) << "the work folder went with the model it held";
    // The skins are the written folder's now, the mesh as it was.
    ASSERT_EQ(store.package.skins.size(), 5u);
    for (const MaterialSkin& skin : store.package.skins)
        EXPECT_EQ(fs::u8path(skin.path).parent_path(), fs::u8path(out) / "Textures") << skin.texture;
    EXPECT_EQ(main.selectedFaces(), (std::vector<int>{2, 5}));
    EXPECT_EQ(fileBytes(saved)[48 + 16 * 5 + 14], 7);

    // The file just written holds material 7 while the store goes back to the earlier one, so
    // undoing past the save must mark the model as modified again.
    sendMenuCommand(main, ID_EDIT_UNDO);
    pumpEvents();
    EXPECT_EQ(store.triangles[5].materialIndex(), material5);
    EXPECT_EQ(store.triangles[2].polyType(), 8);
    EXPECT_TRUE(store.modified);
    EXPECT_EQ(main.GetTitle(), wxString::FromUTF8("*Polyvane - " + saved));
    EXPECT_TRUE(main.GetMenuBar()->IsEnabled(ID_EDIT_REDO));
    EXPECT_EQ(main.selectedFaces(), (std::vector<int>{2, 5}));

    // Save writes the pair written, with no folder asked for.
    sendMenuCommand(main, ID_FILE_SAVE);
    pumpEvents();
    EXPECT_FALSE(store.modified);
    // Byte 142 is the material of face 5, undone since the last save; byte 86 is the type of face
    // 2, whose edit still stands.
    EXPECT_EQ(fileBytes(saved)[48 + 16 * 5 + 14], material5);
    EXPECT_EQ(fileBytes(saved)[48 + 16 * 2 + 6], 8);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ShellTest, TheEditorStartsByRemovingWorkFoldersThatKilledEditorsLeftNeverOneInUse)
{
    // Has the prefix and a lock file that no running editor holds. As this folder must go and the
    // one below must stay, the mere presence of a lock file cannot be what protects a folder.
    const fs::path stale = workFolderBase() / (std::string(kWorkFolderPrefix) + "killed-editor");
    fs::create_directories(stale / "Models");
    writeFileBytes((stale / "Models" / "WeatherVane_d.3d").u8string(), {0});
    writeFileBytes((stale / kWorkFolderLock).u8string(), {});
    WorkFolder inUse; // another editor's, running
    // Made in the same base folder, so the clean-up at start meets both. The object stays in scope
    // past startEditor, which keeps its folder in use meanwhile.
    ASSERT_TRUE(inUse.create(workFolderBase()));
    startEditor();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fs::u8path(inUse.path()) / kWorkFolderLock));
}
