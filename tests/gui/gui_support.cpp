/*
 * Drives real wx windows from test code that shares their one thread: it pumps the event loop,
 * sends synthetic key, menu and click events, and acts inside modal dialogs. Synthetic events are
 * handled before the sending call returns; real input needs waitForInput. ModalDriver rests on a
 * timer because ShowModal blocks its caller yet still delivers timer events, so it must be built
 * before the dialog opens.
 */
#include "gui_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <chrono>
#include <thread>

void pumpEvents()
{
    // Handlers run in one round may queue more work for the next. The count is fixed so that
    // windows that keep posting events cannot hold the test here.
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

bool waitForInput(const std::function<bool()>& done)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        pumpEvents();
    }
    return done();
}

void sendCharHook(wxWindow& window, int keyCode)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(key);
}

void sendMenuCommand(wxWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(command);
}

void clickControl(wxWindow& control)
{
    wxEventType type = wxEVT_BUTTON;
    int state = 0;
    if (auto* radio = dynamic_cast<wxRadioButton*>(&control)) {
        // SetValue sends no event, so the state is set first and the event is then built by hand
        // to carry it. Any other control gets a plain button event.
        radio->SetValue(true);
        type = wxEVT_RADIOBUTTON;
        state = 1;
    } else if (auto* box = dynamic_cast<wxCheckBox*>(&control)) {
        box->SetValue(!box->GetValue());
        type = wxEVT_CHECKBOX;
        state = box->GetValue() ? 1 : 0;
    }
    wxCommandEvent click(type, control.GetId());
    click.SetEventObject(&control);
    click.SetInt(state);
    control.GetEventHandler()->ProcessEvent(click);
}

class ModalDriver::Poll : public wxTimer {
public:
    Poll(ModalDriver& owner, const wxString& title, std::function<void(wxDialog&)> action)
        : owner_(owner), title_(title), action_(std::move(action))
    {
        Start(20);
    }

    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            // On Windows a dialog the action ended stays modal until its
            // ShowModal returns; it must not be taken for an unexpected one.
            if (!dialog || !dialog->IsModal() || dialog == handled_)
                continue;
            if (dialog->GetTitle() == title_ && !owner_.ran_) {
                // Set before the action runs: an action that pumps events, as waitForInput does,
                // lets this timer fire again, and a nested tick must not start it twice.
                owner_.ran_ = true;
                handled_ = dialog;
                action_(*dialog);
                // An action stopped by a failed ASSERT must not leave the dialog up.
                if (testing::Test::HasFatalFailure() && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
            } else {
                ADD_FAILURE() << "an unexpected modal dialog: " << dialog->GetTitle();
                dialog->EndModal(wxID_CANCEL);
            }
            // Ending a dialog can change wxTopLevelWindows, so the loop must not go on after
            // handling one.
            return;
        }
        // Only ticks that found no dialog to handle get here; at 20 ms each, 501 of them take
        // about 10 seconds.
        if (++ticks_ > 500) {
            Stop();
            if (!owner_.ran_)
                ADD_FAILURE() << "the dialog \"" << title_ << "\" never showed";
        }
    }

private:
    ModalDriver& owner_;
    wxString title_;
    std::function<void(wxDialog&)> action_;
    int ticks_ = 0;
    const wxDialog* handled_ = nullptr;
};

ModalDriver::ModalDriver(const wxString& title, std::function<void(wxDialog&)> action)
    : poll_(new Poll(*this, title, std::move(action)))
{
}

ModalDriver::~ModalDriver()
{
    // Destroying the timer stops it, so no tick can reach a driver that is gone.
    delete poll_;
}
