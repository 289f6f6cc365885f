/*
 * Plays user gestures into the editor's windows as wx events, most of them built here and passed
 * to HandleWindowEvent, which runs the handlers before it returns. The small helpers build single
 * events, and the public functions string them into clicks, drags and key presses. For a modal
 * dialog the answers are drawn first and put in a ModalDriver callback, then the command that
 * opens the dialog is sent, and the driver's ran() is read last. Random choices come from the
 * caller's generator, so the order of draws is part of what makes a run repeatable.
 */
#include "user_actions.h"

#include "command_ids.h"
#include "face_list_ctrl.h"
#include "gui_support.h"
#include "main_dialog.h"
#include "model_view_dialog.h"
#include "playback_speed_dialog.h"
#include "view_ids.h"

#include <wx/checkbox.h>
#include <wx/glcanvas.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>

namespace {

// Indexed by the style drawn in editWithRandomAnswers, whose upper bound of 5 must follow the
// length of this table.
constexpr int kStyleRadios[] = {IDC_TYPE_NORMAL, IDC_TYPE_TWOSIDED, IDC_TYPE_TRANSLUCENT,
                                IDC_TYPE_MASKED, IDC_TYPE_MODULATED, IDC_TYPE_WEAPON};
// Paired by index with the four flips in editWithRandomAnswers.
constexpr int kFlagBoxes[] = {IDC_FX_UNLIT, IDC_FX_FLAT, IDC_FX_ENVMAP, IDC_FX_NOSMOOTH};

bool chance(Random& random, double p)
{
    return std::bernoulli_distribution(p)(random);
}

// Both ends can be drawn, and low must not exceed high.
int between(Random& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Mouse and key events both derive from wxKeyboardState, so one function serves both.
// Modifier::None clears both flags.
void setModifier(wxKeyboardState& state, Modifier modifier)
{
    state.SetControlDown(modifier == Modifier::Ctrl);
    state.SetShiftDown(modifier == Modifier::Shift);
}

// left and right give the buttons held once the event has happened, so a release passes false for
// its own button.
void sendMouse(wxWindow& target, wxEventType type, wxPoint at, bool left, bool right, Modifier modifier)
{
    wxMouseEvent event(type);
    event.SetEventObject(&target);
    event.SetPosition(at);
    event.m_leftDown = left;
    event.m_rightDown = right;
    setModifier(event, modifier);
    target.HandleWindowEvent(event);
}

wxWindow& canvasOf(CMainDialog& main)
{
    return *main.viewWindow().Canvas();
}

// The list's inner window that takes its clicks and keys: of the list's two
// children, the rows rather than the column header above them.
wxWindow& listBody(CMainDialog& main)
{
    wxWindow* body = &main.faceList();
    // Starts below zero so that even a child of no height is taken; a list without children yields
    // the list itself.
    int tallest = -1;
    for (wxWindow* part : main.faceList().GetChildren())
        if (part->GetSize().y > tallest) {
            tallest = part->GetSize().y;
            body = part;
        }
    return *body;
}

void stepSpin(wxSpinButton& spin, int position)
{
    // The control is moved before the event goes out, so a handler reads the same position from
    // either.
    spin.SetValue(position);
    wxSpinEvent event(wxEVT_SPIN, spin.GetId());
    event.SetPosition(position);
    event.SetEventObject(&spin);
    spin.HandleWindowEvent(event);
}

void pressButton(wxDialog& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    // Sent to the button itself; as a command event it propagates up to the dialog if the button
    // leaves it unhandled. The dialog must have a child with this id.
    dialog.FindWindow(id)->HandleWindowEvent(event);
}

} // namespace

void clickListRow(CMainDialog& main, long row, Modifier modifier)
{
    CFaceListCtrl& list = main.faceList();
    // Must come before GetItemRect, because scrolling changes the row's rectangle.
    list.EnsureVisible(row);
    wxRect rect;
    list.GetItemRect(row, rect);
    wxWindow& body = listBody(main);
    // The rectangle is in the list's coordinates; the body sits below the header.
    const wxPoint at(rect.x + 4, rect.y + rect.height / 2 - body.GetPosition().y);
    // For a row at y 50, 20 high, and a body at y 25, the click lands at 50 + 10 - 25 = 35 in the
    // body.
    sendMouse(body, wxEVT_LEFT_DOWN, at, true, false, modifier);
    sendMouse(body, wxEVT_LEFT_UP, at, false, false, modifier);
}

void pressListArrow(CMainDialog& main, bool down, Modifier modifier)
{
    wxWindow& body = listBody(main);
    for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_CHAR, wxEVT_KEY_UP}) {
        wxKeyEvent key(type);
        key.SetEventObject(&body);
        key.m_keyCode = down ? WXK_DOWN : WXK_UP;
        setModifier(key, modifier);
        body.HandleWindowEvent(key);
    }
}

void clickView(CMainDialog& main, int x, int y, Modifier modifier)
{
    wxWindow& canvas = canvasOf(main);
    sendMouse(canvas, wxEVT_LEFT_DOWN, wxPoint(x, y), true, false, modifier);
    sendMouse(canvas, wxEVT_LEFT_UP, wxPoint(x, y), false, false, modifier);
}

void bandInView(CMainDialog& main, int x1, int y1, int x2, int y2, Modifier modifier)
{
    wxWindow& canvas = canvasOf(main);
    sendMouse(canvas, wxEVT_LEFT_DOWN, wxPoint(x1, y1), true, false, modifier);
    // A stop halfway gives the drag an intermediate position: from (10, 10) to (21, 30) it is (15,
    // 20), as integer division drops the half.
    sendMouse(canvas, wxEVT_MOTION, wxPoint((x1 + x2) / 2, (y1 + y2) / 2), true, false, modifier);
    sendMouse(canvas, wxEVT_MOTION, wxPoint(x2, y2), true, false, modifier);
    sendMouse(canvas, wxEVT_LEFT_UP, wxPoint(x2, y2), false, false, modifier);
}

void dragRightInView(CMainDialog& main, int x1, int y1, int x2, int y2, bool leftToo)
{
    wxWindow& canvas = canvasOf(main);
    const Modifier none = Modifier::None;
    sendMouse(canvas, wxEVT_RIGHT_DOWN, wxPoint(x1, y1), false, true, none);
    // The left press nests inside the right one: it goes down second and comes up first, while the
    // right button is still reported as held.
    if (leftToo)
        sendMouse(canvas, wxEVT_LEFT_DOWN, wxPoint(x1, y1), true, true, none);
    sendMouse(canvas, wxEVT_MOTION, wxPoint(x2, y2), leftToo, true, none);
    if (leftToo)
        sendMouse(canvas, wxEVT_LEFT_UP, wxPoint(x2, y2), false, true, none);
    sendMouse(canvas, wxEVT_RIGHT_UP, wxPoint(x2, y2), false, false, none);
}

FxAnswers editWithRandomAnswers(CMainDialog& main, Random& random, bool byEnter)
{
    FxAnswers answers;
    // Drawn before the dialog shows, so the run does not depend on when it does.
    const int style = between(random, -1, 5);
    bool flips[4];
    for (bool& flip : flips)
        flip = chance(random, 0.3);
    // -1 leaves the material alone. The second draw happens only when the first succeeds, so the
    // number of values taken from the generator varies.
    const int material = chance(random, 0.4) ? between(random, 0, 9) : -1;
    answers.accepted = chance(random, 0.7);

    // The driver has to exist before the dialog is opened below. Its callback holds references to
    // the locals above, which outlive it because they are declared earlier.
    ModalDriver driver("F/X", [&](wxDialog& dialog) {
        if (style >= 0)
            clickControl(*dialog.FindWindow(kStyleRadios[style]));
        for (int i = 0; i < 4; ++i)
            if (flips[i])
                clickControl(*dialog.FindWindow(kFlagBoxes[i]));
        if (material >= 0)
            stepSpin(*static_cast<wxSpinButton*>(dialog.FindWindow(IDC_MATERIAL_SPIN)), material);
        // Comes last because it ends the dialog.
        pressButton(dialog, answers.accepted ? wxID_OK : wxID_CANCEL);
    });
    if (byEnter)
        sendCharHook(main.faceList(), WXK_RETURN);
    else
        clickControl(*main.FindWindow(IDC_EDIT_FACES));
    pumpEvents();
    // accepted was drawn in advance and is set even if the dialog never came up, so it means
    // something only when shown is true.
    answers.shown = driver.ran();
    return answers;
}

SpeedAnswers changeSpeed(CMainDialog& main, Random& random)
{
    SpeedAnswers answers;
    answers.position = between(random, 1, 60);
    answers.accepted = chance(random, 0.7);
    ModalDriver driver("Playback Speed", [&](wxDialog& dialog) {
        // The cast is unchecked: the dialog handed over must be a CPlaybackSpeedDialog.
        auto& speed = static_cast<CPlaybackSpeedDialog&>(dialog);
        stepSpin(*speed.fpsSpin(), answers.position);
        pressButton(dialog, answers.accepted ? wxID_OK : wxID_CANCEL);
    });
    viewMenu(main, ID_ANIM_SPEED);
    pumpEvents();
    answers.shown = driver.ran();
    return answers;
}

void mainMenu(CMainDialog& main, int id)
{
    sendMenuCommand(main, id);
}

void viewMenu(CMainDialog& main, int id)
{
    sendMenuCommand(main.viewWindow(), id);
}

// The trailing space lets the name stand directly before an action's name, and no modifier adds
// nothing.
std::string modifierName(Modifier modifier)
{
    switch (modifier) {
    case Modifier::Ctrl:
        return "ctrl ";
    case Modifier::Shift:
        return "shift ";
    case Modifier::None:
        break;
    }
    return "";
}
