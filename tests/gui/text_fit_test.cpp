// Every text the windows show fits or can be read whole; the suite runs at
// the normal display scale and again at 200 % (GDK_SCALE=2).
#include "shell_fixture.h"

#include "about_dialog.h"
#include "command_ids.h"
#include "face_fx_dialog.h"
#include "playback_speed_dialog.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Labelled controls as wide as their texts need, as tall as a line of them, and inside their window.
void expectLabelsFit(wxWindow& window)
{
    const wxRect area(window.GetClientSize());
    for (wxWindow* child : window.GetChildren()) {
        const bool labelled = dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxCheckBox*>(child) ||
                              dynamic_cast<wxRadioButton*>(child) ||
                              (dynamic_cast<wxButton*>(child) && !dynamic_cast<wxBitmapButton*>(child));
        if (labelled) {
            EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << child->GetLabel();
            EXPECT_GE(child->GetSize().y, child->GetTextExtent(wxControl::RemoveMnemonics(child->GetLabel())).y) << child->GetLabel();
            EXPECT_TRUE(area.Contains(child->GetRect())) << child->GetLabel() << " lies outside its window";
        }
        if (!child->IsTopLevel())
            expectLabelsFit(*child);
    }
}

} // namespace

TEST_F(ShellTest, TextsFitInTheDialogs)
{
    CMainDialog& main = startEditor();
    {
        SCOPED_TRACE("main window");
        expectLabelsFit(*main.GetChildren().front());
    }
    {
        SCOPED_TRACE("Playback Speed");
        CPlaybackSpeedDialog speed;
        ASSERT_TRUE(speed.Create(&main));
        expectLabelsFit(speed);
    }
    {
        ModalDriver about("About Polyvane...", [](wxDialog& dialog) {
            SCOPED_TRACE("About");
            expectLabelsFit(dialog);
            dialog.EndModal(wxID_OK);
        });
        sendMenuCommand(main, ID_HELP_ABOUT);
        EXPECT_TRUE(about.ran());
    }

    CFaceFxDialog fx;
    fx.editState.materialNumber = -1; // "Undefined", the widest material text
    ModalDriver driver("F/X", [](wxDialog& dialog) {
        SCOPED_TRACE("F/X");
        expectLabelsFit(dialog);
        auto& material = controlOf<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT);
        EXPECT_EQ(material.GetValue(), "Undefined");
        EXPECT_GE(material.GetSize().x, material.GetSizeFromTextSize(material.GetTextExtent("Undefined")).x);
        dialog.EndModal(wxID_CANCEL);
    });
    fx.DoModal(&main);
    EXPECT_TRUE(driver.ran());
}

TEST_F(ShellTest, FaceListColumnsHoldTheirWidestTexts)
{
    CMainDialog& main = startEditor();
    // A nameless style with every effect: the longest Style and FX texts.
    openModel(writeModelPair(testFolder("widest_texts"), "wide", {{0, 1, 2, 0xF7, 255}}, 3));
    CFaceListCtrl& list = main.faceList();
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(column, heading);
        EXPECT_GE(list.GetColumnWidth(column), list.CellTextWidth(heading.GetText())) << heading.GetText();
        const wxString cell = list.GetItemText(0, column);
        EXPECT_GE(list.GetColumnWidth(column), list.CellTextWidth(cell)) << cell;
    }
    EXPECT_EQ(list.GetItemText(0, 6), "Unlit Flat Env. Mapped No Smoothing");
}

TEST_F(ShellTest, ACutCellShowsItsTextAsATooltip)
{
#ifdef _WIN32
    GTEST_SKIP() << "it moves the mouse over the generic list control's rows window; the Windows list is the native control, which has none";
#endif
    CMainDialog& main = startEditor();
    openModel(writeModelPair(testFolder("cut_cell"), "cut", {{0, 1, 2, 0xF7, 3}, {0, 1, 2, 0, 3}}, 3));
    CFaceListCtrl& list = main.faceList();
    list.SetColumnWidth(6, list.CellTextWidth("Unlit"));
    pumpEvents();

    // The mouse over row 0's FX cell, sent to the window that takes the mouse.
    wxWindow& inner = *list.GetChildren().front();
    auto moveTo = [&](int column) {
        wxRect cell;
        ASSERT_TRUE(list.GetSubItemRect(0, column, cell));
        const wxPoint inList = cell.GetPosition() + wxPoint(4, cell.height / 2);
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(inner.ScreenToClient(list.ClientToScreen(inList)));
        move.SetEventObject(&inner);
        inner.GetEventHandler()->ProcessEvent(move);
    };
    moveTo(6);
    EXPECT_EQ(inner.GetToolTipText(), "Unlit Flat Env. Mapped No Smoothing");

    // Over a cell whose text fits, no tooltip.
    moveTo(4);
    EXPECT_EQ(inner.GetToolTipText(), "");
}
