// Edit > Copy Attributes From... with each kind of reference, and the weapon
// triangle it adds: one edit with the attributes, undone and redone, shown at
// once, and saved into both files exactly as the command line's restore
// writes them.
#include "shell_fixture.h"

#include "command_ids.h"
#include "commands.h"
#include "copy_attributes_dialog.h"
#include "gl_headers.h"
#include "main_status_bar.h"
#include "model_matching.h"
#include "model_view_dialog.h"
#include "package_mesh_list.h"
#include "package_writer.h"
#include "weathervane.h"

#include <wx/glcanvas.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The vane's weapon triangle is its last face, on its last three vertices.
SampleModel withoutWeapon(SampleModel model)
{
    model.triangles.pop_back();
    writeU16LE(&model.header.bytes[0], static_cast<std::uint16_t>(model.header.faceCount() - 1));
    writeU16LE(&model.header.bytes[2], static_cast<std::uint16_t>(model.header.vertexCount() - 3));
    writeU16LE(&model.animHeader.bytes[2], static_cast<std::uint16_t>(model.animHeader.frameSizeField() - 12));
    for (Frame& frame : model.frames)
        frame.resize(frame.size() - 3);
    return model;
}

SampleModel attributesZeroed(SampleModel model)
{
    for (MeshTriangle& t : model.triangles) {
        t.setPolyType(0);
        t.setMaterialIndex(0);
    }
    return model;
}

struct Files {
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> anim;
};

Files pairBytes(const std::string& stem)
{
    return {fileBytes(stem + "_d.3d"), fileBytes(stem + "_a.3d")};
}

// What `polyvane-cli restore` writes from the same inputs: a copy of the
// target restored in place.
Files restoredByCli(const std::string& folder, const std::string& target, const std::string& reference,
                    RestoreParts what)
{
    const std::string stem = folder + "/by_cli";
    fs::copy_file(target + "_d.3d", stem + "_d.3d");
    fs::copy_file(target + "_a.3d", stem + "_a.3d");
    RestoreOptions options;
    options.target = stem + "_d.3d";
    options.reference = reference;
    options.what = what;
    std::ostringstream out, err;
    EXPECT_EQ(runRestore(options, out, err), 0) << err.str();
    return pairBytes(stem);
}

// The view's picture, drawn now.
// Under Wine the GL drawable of the canvas covers only part of its client
// area, and the weapon triangle lies outside that part.
#ifdef _WIN32
constexpr bool kWholeCanvasDrawn = false;
#else
constexpr bool kWholeCanvasDrawn = true;
#endif

std::vector<unsigned char> pictureOf(CMainDialog& main)
{
    main.viewWindow().DrawScene(false);
    const wxSize size = main.viewWindow().Canvas()->GetClientSize();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

} // namespace

// The menu's file dialog takes every kind of reference; a faces export is
// laid on by face number, with no mirror to choose and no triangle to add.
TEST_F(ShellTest, CopyAttributesFromAFacesExportLaysItOnByFaceNumber)
{
    const std::string folder = testFolder("copy_attributes_faces");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    ASSERT_TRUE(writeSampleFiles(vane, folder, "original"));
    ASSERT_TRUE(writeSampleFiles(attributesZeroed(vane), folder, "target"));
    for (const auto& [format, name] : {std::pair{TableFormat::Csv, "faces.csv"}, std::pair{TableFormat::Json, "faces.json"}}) {
        std::ostringstream out, err;
        ASSERT_EQ(runFaces({folder + "/original_d.3d", format}, out, err), 0) << err.str();
        std::ofstream(folder + "/" + name, std::ios::binary) << out.str();
    }

    CMainDialog& main = startEditor();
    for (const char* name : {"faces.csv", "faces.json"}) {
        SCOPED_TRACE(name);
        openModel(folder + "/target_d.3d");
        prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/" + name));
        ModalDriver driver("Copy Attributes From", [](wxDialog& shown) {
            auto& dialog = dynamic_cast<CCopyAttributesDialog&>(shown);
            EXPECT_EQ(dialog.summaryText(), wxString::FromUTF8("343 of 343 faces matched, 0 unmatched \u2014 selected"));
            EXPECT_TRUE(dialog.mirrorText().empty());
            EXPECT_FALSE(dialog.weaponOffered());
            EXPECT_TRUE(dialog.unmatchedRows().empty());
            dialog.EndModal(wxID_OK);
        });
        sendMenuCommand(main, ID_EDIT_COPY_ATTRIBUTES);
        pumpEvents();
        EXPECT_TRUE(driver.ran());
        EXPECT_TRUE(prompts.fileDialogs.back().wildcard.Contains("*.csv;*.json"));
        EXPECT_TRUE(prompts.fileDialogs.back().wildcard.Contains("*.u;*.utx"));
        EXPECT_EQ(dataFileBytes(records.store), dataFileBytes(vane));
        EXPECT_EQ(main.selectedFaces().size(), 343u);
        records.store.modified = false;
    }

    // An export of another model's faces is refused before anything changes.
    ASSERT_TRUE(writeSampleFiles(withoutWeapon(attributesZeroed(vane)), folder, "fewer"));
    openModel(folder + "/fewer_d.3d");
    const std::size_t shown = prompts.messages.size();
    main.CopyAttributesFrom(folder + "/faces.csv");
    ASSERT_EQ(prompts.messages.size(), shown + 1);
    EXPECT_TRUE(prompts.messages.back().text.StartsWith("The faces export lists 343 faces, the model has 342"))
        << prompts.messages.back().text;
    EXPECT_FALSE(main.editHistory().canUndo());
}

// A package file of one mesh needs no list: its mesh is the reference, and
// gives back the attributes and the weapon triangle the command line does.
TEST_F(ShellTest, CopyAttributesFromAPackageFilesMeshAddsItsWeaponTriangle)
{
    const std::string folder = testFolder("copy_attributes_package");
    const std::string package = folder + "/Vane.u";
    ASSERT_TRUE(writeFileBytes(package, writeVanePackage({})));
    ASSERT_TRUE(writeSampleFiles(attributesZeroed(withoutWeapon(buildWeathervane(AnimLayout::Packed))), folder, "target"));
    const Files byCli = restoredByCli(folder, folder + "/target", package + ":" + kVaneMeshName, {});

    CMainDialog& main = startEditor();
    openModel(folder + "/target_d.3d");
    prompts.fileChoices.push_back(wxString::FromUTF8(package));
    ModalDriver driver("Copy Attributes From", [](wxDialog& shown) {
        auto& dialog = dynamic_cast<CCopyAttributesDialog&>(shown);
        EXPECT_EQ(dialog.summaryText(), wxString::FromUTF8("342 of 342 faces matched, 0 unmatched \u2014 selected"));
        EXPECT_TRUE(dialog.weaponOffered());
        EXPECT_TRUE(dialog.addsWeapon()) << "checked by default";
        EXPECT_EQ(dialog.weaponText(), wxString::FromUTF8("Weapon triangle: reference face 342, the model has none: it "
                                                          "can be added as face 342 on three new vertices"));
        dialog.EndModal(wxID_OK);
    });
    sendMenuCommand(main, ID_EDIT_COPY_ATTRIBUTES);
    pumpEvents();
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(records.store.faceCount(), 343);

    main.OnFileSave();
    EXPECT_EQ(pairBytes(folder + "/target").data, byCli.data);
    EXPECT_EQ(pairBytes(folder + "/target").anim, byCli.anim);
}

// The triangle from a pair: shown at once in the list, the counts and the
// view; Undo takes it back with the attributes, Redo puts both again; Save
// writes both files as `restore --what weapon` does, and the animation file
// is held again.
TEST_F(ShellTest, TheWeaponTriangleAddedIsOneEditWithTheAttributesAndSavedInBothFiles)
{
    const std::string folder = testFolder("copy_attributes_weapon");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    ASSERT_TRUE(writeSampleFiles(vane, folder, "reference"));
    ASSERT_TRUE(writeSampleFiles(withoutWeapon(vane), folder, "target"));
    const Files before = pairBytes(folder + "/target");
    RestoreParts weaponOnly{false, false, false, true};
    const Files byCli = restoredByCli(folder, folder + "/target", folder + "/reference_d.3d", weaponOnly);
    ASSERT_NE(byCli.anim, before.anim);

    CMainDialog& main = startEditor();
    openModel(folder + "/target_d.3d");
    main.viewWindow().OnDisplayResetView();
    const std::vector<unsigned char> unarmed = pictureOf(main);
    // The attributes zeroed in the model only, so that Undo has them to take back too.
    const std::vector<MeshTriangle> original = records.store.triangles;
    for (MeshTriangle& t : records.store.triangles)
        t.setMaterialIndex(0);
    const std::vector<MeshTriangle> zeroed = records.store.triangles;

    CopySource reference;
    ASSERT_TRUE(openReferencePair(reference.model, main, folder + "/reference_a.3d"));
    {
        CCopyAttributesDialog dialog(&main, records.store, reference, 0);
        ASSERT_TRUE(dialog.weaponOffered()) << dialog.weaponText();
        main.ApplyAttributeCopy(dialog.plan(), reference, dialog.addsWeapon());
    }
    pumpEvents();
    EXPECT_EQ(main.selectedFaces().size(), 342u) << "the matched faces";
    const auto showsWeapon = [&](bool shown) {
        const int faces = shown ? 343 : 342;
        // The red of a selection aside, the picture shows the faces the model has.
        main.ClearFaceSelection();
        pumpEvents();
        EXPECT_EQ(records.store.faceCount(), faces);
        EXPECT_EQ(records.store.triangles.size(), static_cast<std::size_t>(faces));
        EXPECT_EQ(records.store.vertexCount(), vane.header.vertexCount() - (shown ? 0 : 3));
        EXPECT_EQ(records.store.frames[0].size(), records.store.vertexCount());
        EXPECT_EQ(main.faceList().GetItemCount(), faces);
        EXPECT_EQ(main.statusBar().FieldText(kStatusFaces), wxString::Format("%d faces", faces));
        EXPECT_EQ(records.frameVertices.size(), faces * kFloatsPerFace);
        if (kWholeCanvasDrawn) {
            EXPECT_EQ(pictureOf(main) == unarmed, !shown);
        }
    };
    showsWeapon(true);
    EXPECT_EQ(records.store.triangles[5].bytes, original[5].bytes);

    sendMenuCommand(main, ID_EDIT_UNDO);
    pumpEvents();
    showsWeapon(false);
    EXPECT_EQ(records.store.triangles[5].bytes, zeroed[5].bytes);
    EXPECT_FALSE(main.GetTitle().StartsWith("*"));

    sendMenuCommand(main, ID_EDIT_REDO);
    pumpEvents();
    showsWeapon(true);
    EXPECT_TRUE(main.GetTitle().StartsWith("*"));

    // Save writes what the command line writes, once the attributes are those the files held.
    for (std::size_t f = 0; f < original.size(); ++f)
        records.store.triangles[f] = original[f];
    main.OnFileSave();
    EXPECT_FALSE(main.GetTitle().StartsWith("*"));
    EXPECT_EQ(pairBytes(folder + "/target").data, byCli.data);
    EXPECT_EQ(pairBytes(folder + "/target").anim, byCli.anim);
    ASSERT_TRUE(records.store.animFile) << "the new animation file is held as after an Open";

    // Undone past the save: the files hold the triangle, so Save takes it off both again.
    sendMenuCommand(main, ID_EDIT_UNDO);
    main.OnFileSave();
    EXPECT_EQ(pairBytes(folder + "/target").anim, before.anim);
    EXPECT_EQ(fileBytes(folder + "/target_d.3d").size(), before.data.size());
}

// Added and undone before any save: Save writes the data file only, and the
// animation file is not touched.
TEST_F(ShellTest, AWeaponTriangleUndoneBeforeSavingLeavesTheAnimationFileAlone)
{
    const std::string folder = testFolder("copy_attributes_undone");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    ASSERT_TRUE(writeSampleFiles(vane, folder, "reference"));
    ASSERT_TRUE(writeSampleFiles(withoutWeapon(vane), folder, "target"));
    const Files before = pairBytes(folder + "/target");
    const auto animWritten = fs::last_write_time(folder + "/target_a.3d");

    CMainDialog& main = startEditor();
    openModel(folder + "/target_d.3d");
    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/reference_d.3d"));
    ModalDriver driver("Copy Attributes From", [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
    sendMenuCommand(main, ID_EDIT_COPY_ATTRIBUTES);
    pumpEvents();
    ASSERT_EQ(records.store.faceCount(), 343);
    sendMenuCommand(main, ID_EDIT_UNDO);
    records.store.triangles[0].setMaterialIndex(9);
    records.store.modified = true;
    main.OnFileSave();

    Files after = pairBytes(folder + "/target");
    EXPECT_EQ(after.anim, before.anim);
    EXPECT_EQ(fs::last_write_time(folder + "/target_a.3d"), animWritten);
    EXPECT_EQ(after.data[48 + 14], 9);
    after.data[48 + 14] = before.data[48 + 14];
    EXPECT_EQ(after.data, before.data);
}

// Save As of a model that gained the triangle writes its own pair; a name
// that gives no animation file of its own is refused before anything is
// written; the box left clear adds nothing.
TEST_F(ShellTest, SaveAsOfAModelWithAnAddedWeaponTriangleWritesANewPair)
{
    const std::string folder = testFolder("copy_attributes_save_as");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    ASSERT_TRUE(writeSampleFiles(vane, folder, "reference"));
    ASSERT_TRUE(writeSampleFiles(withoutWeapon(vane), folder, "target"));
    const Files before = pairBytes(folder + "/target");

    CMainDialog& main = startEditor();
    openModel(folder + "/target_d.3d");
    CopySource reference;
    ASSERT_TRUE(openReferencePair(reference.model, main, folder + "/reference_d.3d"));
    {
        CCopyAttributesDialog dialog(&main, records.store, reference, 0);
        dialog.SetAddWeapon(false);
        main.ApplyAttributeCopy(dialog.plan(), reference, dialog.addsWeapon());
        EXPECT_EQ(records.store.faceCount(), 342) << "the box was cleared";
        sendMenuCommand(main, ID_EDIT_UNDO);
        dialog.SetAddWeapon(true);
        main.ApplyAttributeCopy(dialog.plan(), reference, dialog.addsWeapon());
        EXPECT_EQ(records.store.faceCount(), 343);
    }

    const std::size_t shown = prompts.messages.size();
    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/lonely_a.3d"));
    main.OnFileSaveAs();
    ASSERT_EQ(prompts.messages.size(), shown + 1);
    EXPECT_TRUE(prompts.messages.back().text.StartsWith("The name gives the added weapon triangle no animation file"));
    EXPECT_FALSE(fs::exists(folder + "/lonely_a.3d"));

    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/armed_d.3d"));
    main.OnFileSaveAs();
    EXPECT_EQ(prompts.messages.size(), shown + 1);
    EXPECT_EQ(pairBytes(folder + "/armed").data, dataFileBytes(records.store));
    EXPECT_EQ(pairBytes(folder + "/armed").anim, pairBytes(folder + "/reference").anim);
    EXPECT_EQ(records.store.animPath, folder + "/armed_a.3d");
    EXPECT_EQ(pairBytes(folder + "/target").anim, before.anim);
    EXPECT_EQ(pairBytes(folder + "/target").data, before.data);
}

// A triangle that cannot be added is told as the command line tells it, and
// the rest of the copy still applies.
TEST_F(ShellTest, AWeaponTriangleThatCannotBeAddedIsToldAndTheAttributesStillCopy)
{
    const std::string folder = testFolder("copy_attributes_refused");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    SampleModel fewerFrames = vane;
    fewerFrames.frames.resize(3);
    writeU16LE(&fewerFrames.animHeader.bytes[0], 3);
    ASSERT_TRUE(writeSampleFiles(fewerFrames, folder, "reference"));
    ASSERT_TRUE(writeSampleFiles(attributesZeroed(withoutWeapon(vane)), folder, "target"));

    CMainDialog& main = startEditor();
    openModel(folder + "/target_d.3d");
    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/reference_d.3d"));
    ModalDriver driver("Copy Attributes From", [](wxDialog& shown) {
        auto& dialog = dynamic_cast<CCopyAttributesDialog&>(shown);
        EXPECT_FALSE(dialog.weaponOffered());
        EXPECT_FALSE(dialog.addsWeapon());
        EXPECT_EQ(dialog.weaponText(), wxString::FromUTF8("Weapon triangle: reference face 342, the model has none: not "
                                                          "added, the two animations do not have the same number of frames"));
        dialog.EndModal(wxID_OK);
    });
    sendMenuCommand(main, ID_EDIT_COPY_ATTRIBUTES);
    pumpEvents();
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(records.store.faceCount(), 342);
    EXPECT_EQ(dataFileBytes(records.store), dataFileBytes(withoutWeapon(vane)));
}

// A package file's mesh open in the editor gains the triangle too: the
// package folder it is saved as carries it in its animation file.
TEST_F(ShellTest, APackageMeshThatGainedTheWeaponTriangleIsSavedWithItInItsAnimationFile)
{
    const std::string folder = testFolder("copy_attributes_package_folder");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    const SampleModel unarmed = withoutWeapon(vane);
    const std::string package = folder + "/Unarmed.u";
    ASSERT_TRUE(writeFileBytes(package, writeModelsPackage({{"Unarmed", &unarmed}}, {})));
    ASSERT_TRUE(writeSampleFiles(vane, folder, "reference"));

    CMainDialog& main = startEditor();
    ASSERT_TRUE(main.OpenPackageMesh(package, "Unarmed"));
    ASSERT_TRUE(main.packageModelOpen());
    fs::copy_file(records.store.dataPath, folder + "/extracted_d.3d");
    fs::copy_file(records.store.animPath, folder + "/extracted_a.3d");
    const Files byCli = restoredByCli(folder, folder + "/extracted", folder + "/reference_d.3d", {});

    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/reference_d.3d"));
    ModalDriver driver("Copy Attributes From", [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
    sendMenuCommand(main, ID_EDIT_COPY_ATTRIBUTES);
    pumpEvents();
    ASSERT_EQ(records.store.faceCount(), 343);

    ASSERT_TRUE(main.SavePackageTo(folder + "/Saved", true));
    EXPECT_EQ(pairBytes(folder + "/Saved/Models/Unarmed").data, byCli.data);
    EXPECT_EQ(pairBytes(folder + "/Saved/Models/Unarmed").anim, byCli.anim);
    EXPECT_EQ(records.store.faceCount(), 343) << "the pair written is the model now";

    // And the edit can still be undone there: Save then takes the triangle
    // off the written animation file again.
    main.OnEditUndo();
    EXPECT_EQ(records.store.faceCount(), 342);
    main.OnFileSave();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(records.store.modified);
    EXPECT_EQ(pairBytes(folder + "/Saved/Models/Unarmed").data, pairBytes(folder + "/extracted").data);
    EXPECT_EQ(pairBytes(folder + "/Saved/Models/Unarmed").anim, pairBytes(folder + "/extracted").anim);
}

// A package file of several meshes lists them for the one to take; a
// cancelled list changes nothing and tells nothing.
TEST_F(ShellTest, APackageOfSeveralMeshesListsThemForTheReference)
{
    const std::string folder = testFolder("copy_attributes_two_meshes");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    const SampleModel unarmed = withoutWeapon(vane);
    const std::string package = folder + "/Two.u";
    ASSERT_TRUE(writeFileBytes(package, writeModelsPackage({{"Unarmed", &unarmed}, {"Vane", &vane}}, {})));
    ASSERT_TRUE(writeSampleFiles(attributesZeroed(vane), folder, "target"));

    CMainDialog& main = startEditor();
    openModel(folder + "/target_d.3d");
    const std::size_t shown = prompts.messages.size();
    ModalDriver driver("Meshes in Two.u", [](wxDialog& dialog) {
        EXPECT_EQ(dynamic_cast<CPackageMeshList&>(dialog).list().GetItemCount(), 2);
        dialog.EndModal(wxID_CANCEL);
    });
    main.CopyAttributesFrom(package);
    pumpEvents();
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(prompts.messages.size(), shown);
    EXPECT_FALSE(main.editHistory().canUndo());
}

// "Do you want to save?" Yes saves both files, as Save does.
TEST_F(ShellTest, YesToSaveWritesTheAddedWeaponTriangleIntoBothFiles)
{
    const std::string folder = testFolder("copy_attributes_yes");
    const SampleModel vane = buildWeathervane(AnimLayout::Packed);
    ASSERT_TRUE(writeSampleFiles(vane, folder, "reference"));
    ASSERT_TRUE(writeSampleFiles(withoutWeapon(vane), folder, "target"));

    CMainDialog& main = startEditor();
    openModel(folder + "/target_d.3d");
    prompts.fileChoices.push_back(wxString::FromUTF8(folder + "/reference_a.3d"));
    ModalDriver driver("Copy Attributes From", [](wxDialog& dialog) { dialog.EndModal(wxID_OK); });
    sendMenuCommand(main, ID_EDIT_COPY_ATTRIBUTES);
    pumpEvents();
    ASSERT_EQ(records.store.faceCount(), 343);

    prompts.answers.push_back(wxYES);
    openModel(folder + "/reference_d.3d");
    EXPECT_EQ(pairBytes(folder + "/target").data, pairBytes(folder + "/reference").data);
    EXPECT_EQ(pairBytes(folder + "/target").anim, pairBytes(folder + "/reference").anim);
}
