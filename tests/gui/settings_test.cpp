#include "shell_fixture.h"

#include "model_view_dialog.h"
#include "view_ids.h"

#include <wx/menu.h>

namespace {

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
    settings.writeText("Group/Text", wxString::FromUTF8("/models/r\xc3\xb6\x62ot_d.3d"));
    settings.writeInt("Group/Huge", 1000);
    settings.writeText("Group/Edited", "yes");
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
        view.OnDisplaySolid();
        view.OnDisplayAntialias();
        view.OnDisplayColourByMaterial();
        records.viewState.framesPerSecond = 12;
        main.Move(40, 50);
        view.SetSize(500, 60, 300, 240);
        pumpEvents();
        main.OnClose();
        pumpEvents();
        ASSERT_FALSE(editorAlive());
    }
    // A new run: new records, the same configuration file.
    records.viewState = ViewState();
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
