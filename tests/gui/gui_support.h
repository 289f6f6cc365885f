#pragma once
// Running the real windows from a test: pumping events, sending keys and
// commands, and acting inside a modal dialog while its ShowModal runs.

#include <wx/dialog.h>
#include <wx/string.h>

#include <functional>

class wxWindow;

// Lets queued events, CallAfter calls and pending deletions run.
void pumpEvents();
// After real input (wxUIActionSimulator through the X server): pumps until done() holds, giving up only after a long
// while (a loaded machine is slow, not wrong); returns done(). Where input
// may change nothing, follow it with input that shows, and wait for that.
bool waitForInput(const std::function<bool()>& done);

void sendCharHook(wxWindow& window, int keyCode);
void sendMenuCommand(wxWindow& window, int id);
// The click of a button, check box or radio button, after setting its state.
void clickControl(wxWindow& control);

// Runs action on the modal dialog titled title once it is shown; the action
// must end it. A dialog that never shows is a test failure, and any other
// modal dialog found meanwhile is cancelled so the test cannot hang.
class ModalDriver {
public:
    ModalDriver(const wxString& title, std::function<void(wxDialog&)> action);
    ~ModalDriver();
    bool ran() const { return ran_; }

private:
    class Poll;
    Poll* poll_;
    bool ran_ = false;
};

template <typename Control>
Control& controlOf(wxWindow& parent, int id)
{
    return *static_cast<Control*>(parent.FindWindow(id));
}
