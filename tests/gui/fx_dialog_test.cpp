/*
 * Opens the face F/X dialog modally and checks what it shows and what it leaves in editState. Each
 * test builds a ModalDriver before calling DoModal; the driver's timer runs the test's action
 * inside the modal loop, so the action has to end the dialog, and locals captured by reference
 * carry what it saw out to the checks. The table-driven test sends synthetic events that are
 * handled at once, while the two arrow tests use real input and must wait for it to arrive. In a
 * state, -1 stands for a value on which the selected faces differ.
 */
#include "command_ids.h"
#include "face_fx_dialog.h"
#include "face_fx_rules.h"
#include "gui_support.h"
#include "pointer_input.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstring>
#include <functional>

namespace {

constexpr int kRadios[] = {IDC_TYPE_NORMAL, IDC_TYPE_TWOSIDED, IDC_TYPE_TRANSLUCENT,
                           IDC_TYPE_MASKED, IDC_TYPE_MODULATED, IDC_TYPE_WEAPON};

// The radio button shown selected, or 0 for none.
int checkedRadio(wxDialog& dialog)
{
    // Once one button is found, a further selected one makes the result -1, and it stays -1
    // because -1 also tests as true. Two selected buttons are therefore never reported as either
    // of them.
    int found = 0;
    for (int id : kRadios)
        if (controlOf<wxRadioButton>(dialog, id).GetValue())
            found = found ? -1 : id;
    return found;
}

// Imitates an arrow step without the pointer. SetValue sends no spin event of its own, so one is
// built with the same position and processed at once; a handler sees the same number whether it
// reads the control or the event.
void stepSpin(wxDialog& dialog, int position)
{
    auto& spin = controlOf<wxSpinButton>(dialog, IDC_MATERIAL_SPIN);
    spin.SetValue(position);
    wxSpinEvent event(wxEVT_SPIN, IDC_MATERIAL_SPIN);
    event.SetPosition(position);
    event.SetEventObject(&spin);
    spin.GetEventHandler()->ProcessEvent(event);
}

// One run of the arrows: the material the dialog opens with, the clicks as a string of '+' and '-'
// sent in order, and the text the field must show after the last one.
struct ArrowCase {
    int material;
    const char* clicks;
    const char* shown;
};

// One round trip through the dialog: opened goes in through editState, materialShown and
// radioShown are checked as they were before change ran, and expected is compared with editState
// after OK.
struct FxCase {
    const char* name;
    FaceEditState opened;
    const char* materialShown;
    int radioShown;
    std::function<void(wxDialog&)> change;
    FaceEditState expected;
};

// flat and noSmoothing keep the defaults of FaceEditState. Both opened and expected are built
// here, so the rows also demand that OK hands those two back unchanged.
FaceEditState state(int style, int material, int unlit = 0, int envMapped = 0)
{
    FaceEditState s;
    s.style = style;
    s.materialNumber = material;
    s.unlit = unlit;
    s.envMapped = envMapped;
    return s;
}

const auto nothing = [](wxDialog&) {};

class FxDecisionTest : public testing::TestWithParam<FxCase> {};

// Styles are not the digits in the button labels: the weapon button, labelled 5, gives style 8.
// Style 5 has no button, so it opens with none selected and OK turns it into 0.
const FxCase kFxCases[] = {
    {"MixedMaterialShowsUndefinedAndStaysMixed", state(0, -1), "Undefined", IDC_TYPE_NORMAL, nothing, state(0, -1)},
    {"SharedTwelveStaysTwelve", state(1, 12), "12", IDC_TYPE_TWOSIDED, nothing, state(1, 12)},
    {"MaskedSelectsItsRadio", state(3, 0), "0", IDC_TYPE_MASKED, nothing, state(3, 0)},
    {"StyleFiveOpensWithNoRadioAndGivesNormal", state(5, 4), "4", 0, nothing, state(0, 4)},
    {"MixedStylesThenWeaponGivesEight", state(-1, 2), "2", 0,
     [](wxDialog& d) { clickControl(controlOf<wxRadioButton>(d, IDC_TYPE_WEAPON)); }, state(8, 2)},
    {"AStepFromUndefinedSetsTheMaterial", state(0, -1), "Undefined", IDC_TYPE_NORMAL,
     [](wxDialog& d) { stepSpin(d, 3); }, state(0, 3)},
    {"ATypedMaterialAboveNineIsTaken", state(0, 1), "1", IDC_TYPE_NORMAL,
     [](wxDialog& d) { controlOf<wxTextCtrl>(d, IDC_MATERIAL_EDIT).SetValue("200"); }, state(0, 200)},
    {"TheArrowsStepOnFromATypedMaterial", state(0, 1), "1", IDC_TYPE_NORMAL,
     [](wxDialog& d) {
         // SetValue, unlike ChangeValue, sends a text event, so the dialog hears of the number as
         // if it had been typed.
         controlOf<wxTextCtrl>(d, IDC_MATERIAL_EDIT).SetValue("254");
         // The position is read back after the typing. If 254 had not reached the arrows, the step
         // would start from the old 1 and give 2 instead of 255.
         stepSpin(d, controlOf<wxSpinButton>(d, IDC_MATERIAL_SPIN).GetValue() + 1);
     },
     state(0, 255)},
    {"AMaterialPastTheFilesRangeIsCutTo255", state(0, 1), "1", IDC_TYPE_NORMAL,
     [](wxDialog& d) { controlOf<wxTextCtrl>(d, IDC_MATERIAL_EDIT).SetValue("9999"); }, state(0, 255)},
    {"AnEmptyMaterialLeavesEachFacesOwn", state(0, 1), "1", IDC_TYPE_NORMAL,
     [](wxDialog& d) { controlOf<wxTextCtrl>(d, IDC_MATERIAL_EDIT).SetValue(""); }, state(0, -1)},
    {"FlagsOpenAsMergedAndReadBack", state(2, 7, 1, 0), "7", IDC_TYPE_TRANSLUCENT,
     [](wxDialog& d) {
         // Each click toggles its box, so one row covers both directions: unlit goes from 1 to 0
         // and envMapped from 0 to 1.
         clickControl(controlOf<wxCheckBox>(d, IDC_FX_UNLIT));
         clickControl(controlOf<wxCheckBox>(d, IDC_FX_ENVMAP));
     },
     state(2, 7, 0, 1)},
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const FxCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

TEST_P(FxDecisionTest, OpensShowsAndReadsBack)
{
    const FxCase& c = GetParam();
    CFaceFxDialog fx;
    fx.editState = c.opened;
    wxString materialShown;
    // Neither the 0 nor the -1 of checkedRadio, so an action that never ran cannot pass for a
    // dialog with no button selected.
    int radioShown = -2;
    bool unlitShown = false;
    ModalDriver driver("F/X", [&](wxDialog& dialog) {
        materialShown = controlOf<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT).GetValue();
        radioShown = checkedRadio(dialog);
        unlitShown = controlOf<wxCheckBox>(dialog, IDC_FX_UNLIT).GetValue();
        // What the dialog showed had to be copied before this, since change alters it; OK comes
        // last because it ends the modal loop.
        c.change(dialog);
        clickControl(*dialog.FindWindow(wxID_OK));
    });
    // Blocks until the action has pressed OK, so the driver must exist by now and the comparisons
    // have to come after.
    ASSERT_EQ(fx.DoModal(nullptr), wxID_OK);
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(materialShown, c.materialShown);
    EXPECT_EQ(radioShown, c.radioShown);
    EXPECT_EQ(unlitShown, c.opened.unlit != 0);
    EXPECT_EQ(fx.editState.style, c.expected.style);
    EXPECT_EQ(fx.editState.materialNumber, c.expected.materialNumber);
    EXPECT_EQ(fx.editState.unlit, c.expected.unlit);
    EXPECT_EQ(fx.editState.envMapped, c.expected.envMapped);
    EXPECT_EQ(fx.editState.flat, c.expected.flat);
    EXPECT_EQ(fx.editState.noSmoothing, c.expected.noSmoothing);
}

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Cases, FxDecisionTest, testing::ValuesIn(kFxCases),
                         [](const testing::TestParamInfo<FxCase>& info) { return std::string(info.param.name); });

TEST(FxDialog, HoldsItsControlsWithTheirIdsAndLabels)
{
    struct Row {
        int id;
        const char* label;
    };
    // A single & marks the access key and && is a literal ampersand. GetLabel returns the text
    // with these marks in place, so the rows spell them out.
    const Row rows[] = {
        {wxID_OK, "&OK"},
        {wxID_CANCEL, "&Cancel"},
        {IDC_TYPE_NORMAL, "&0 - Normal"},
        {IDC_TYPE_TWOSIDED, "&1 - 2-Sided"},
        {IDC_TYPE_TRANSLUCENT, "&2 - Translucent && 2-Sided"},
        {IDC_TYPE_MASKED, "&3 - Masked && 2-Sided"},
        {IDC_TYPE_MODULATED, "&4 - Modulated && 2-Sided"},
        {IDC_TYPE_WEAPON, "&5 - Weapon Triangle"},
        {IDC_FX_UNLIT, "&6 - Unlit"},
        {IDC_FX_FLAT, "&7 - Flat"},
        {IDC_FX_ENVMAP, "&8 - Environ. Mapped"},
        {IDC_FX_NOSMOOTH, "&9 - No Smoothing"},
    };
    CFaceFxDialog fx;
    fx.editState.style = 0;
    ModalDriver driver("F/X", [&](wxDialog& dialog) {
        for (const Row& row : rows) {
            wxWindow* control = dialog.FindWindow(row.id);
            // A failed ASSERT leaves just this lambda. The driver then sees the fatal failure and
            // cancels the dialog, so DoModal still returns.
            ASSERT_NE(control, nullptr) << row.label;
            EXPECT_EQ(control->GetLabel(), row.label);
        }
        auto& edit = controlOf<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT);
        EXPECT_TRUE(edit.IsEditable());
        auto& spin = controlOf<wxSpinButton>(dialog, IDC_MATERIAL_SPIN);
        EXPECT_EQ(spin.GetMin(), 0);
        EXPECT_EQ(spin.GetMax(), 255);
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(fx.DoModal(nullptr), wxID_CANCEL);
    EXPECT_TRUE(driver.ran());
}

// The arrows step from the number shown; "Undefined" sits just below 0.
TEST(FxDialog, RealArrowsStepFromTheNumberShown)
{
    // At a limit a click changes nothing: from 0, "-+" stays at 0 and then reaches 1; from 255,
    // "+-" stays at 255 and then reaches 254. The second click shows that the first one was not
    // remembered. From "Undefined", "+" gives 0 and a following "-" leads back to "Undefined".
    const ArrowCase cases[] = {
        {3, "+", "4"}, {3, "-", "2"}, {0, "+", "1"}, {0, "-+", "1"}, {9, "+", "10"},
        {12, "-", "11"}, {12, "+-", "12"}, {255, "+-", "254"}, {-1, "+", "0"}, {-1, "-+", "0"},
        {-1, "+-", "Undefined"},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "material " << c.material << ", clicks " << c.clicks);
        CFaceFxDialog fx;
        fx.editState = state(0, c.material);
        wxString shown;
        ModalDriver driver("F/X", [&](wxDialog& dialog) {
            auto& edit = controlOf<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT);
            auto& spin = controlOf<wxSpinButton>(dialog, IDC_MATERIAL_SPIN);
            // A button's release comes after its press has stepped.
            std::size_t releases = 0;
            // Only counts the releases; Skip passes the event on so that the control still gets it
            // and finishes its own handling of the click.
            spin.Bind(wxEVT_LEFT_UP, [&](wxMouseEvent& event) {
                ++releases;
                event.Skip();
            });
            for (const char* click = c.clicks; *click; ++click)
                ASSERT_TRUE(clickArrow(spin, *click)) << "the pointer reached the arrows";
            // The clicks arrive through the event loop, so reading the field at once could catch a
            // sequence half done. For "+-" this waits for two releases.
            EXPECT_TRUE(waitForInput([&] { return releases == std::strlen(c.clicks); }))
                << "the clicks reached the arrows";
            shown = edit.GetValue();
            clickControl(*dialog.FindWindow(wxID_OK));
        });
        ASSERT_EQ(fx.DoModal(nullptr), wxID_OK);
        ASSERT_TRUE(driver.ran());
        EXPECT_EQ(shown, wxString(c.shown));
        // readMaterial turns the expected text into a number, so one column of the table checks
        // both the field and the state after OK.
        EXPECT_EQ(fx.editState.materialNumber, readMaterial(c.shown));
    }
}

TEST(FxDialog, EnterOnTheArrowsPressesOk)
{
#ifdef _WIN32
    GTEST_SKIP() << "under Wine on Xvfb the simulated keyboard does not reach the dialog, "
                    "and the toolkit's key hook sees no posted keys";
#endif
    CFaceFxDialog fx;
    fx.editState = state(0, 3);
    bool focused = false;
    bool endedByEnter = false;
    ModalDriver driver("F/X", [&](wxDialog& dialog) {
        auto& spin = controlOf<wxSpinButton>(dialog, IDC_MATERIAL_SPIN);
        auto& edit = controlOf<wxTextCtrl>(dialog, IDC_MATERIAL_EDIT);
        ASSERT_TRUE(clickArrow(spin, '+'));
        // 3 turning into 4 proves that the click has landed before the key is sent. The 4 checked
        // at the end then shows that Enter accepted the stepped number.
        ASSERT_TRUE(waitForInput([&] { return edit.GetValue() == "4"; }));
        spin.SetFocus();
        // A simulated key goes to whichever window has the focus, so the arrows must hold it
        // before Enter is sent.
        focused = waitForInput([&] { return wxWindow::FindFocus() == &spin; });
        wxUIActionSimulator().Char(WXK_RETURN);
        endedByEnter = waitForInput([&] { return !dialog.IsModal(); });
        // If Enter did nothing, the dialog is still up and DoModal would not return; cancelling
        // lets the test go on and report the failure.
        if (!endedByEnter)
            dialog.EndModal(wxID_CANCEL);
    });
    const int answer = fx.DoModal(nullptr);
    ASSERT_TRUE(driver.ran());
    ASSERT_TRUE(focused) << "the arrows took the focus";
    EXPECT_TRUE(endedByEnter);
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(fx.editState.materialNumber, 4);
}
