/*
 * Catches Enter in the dialog's char hook, before the focused control handles it, and sends the OK
 * button a click event in its place.
 */
#include "dialog_keys.h"

#include <wx/dialog.h>
#include <wx/event.h>

void pressDefaultOnEnter(wxDialog& dialog, wxWindow& control)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog, &control](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.HasAnyModifiers() ||
            wxWindow::FindFocus() != &control || !ok || !ok->IsEnabled()) {
            // Without Skip the hook would swallow every other key.
            event.Skip();
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->ProcessWindowEvent(click);
    });
}
