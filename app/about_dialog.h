#pragma once
// The About box: version and credit lines, and a picture button that opens
// the game's web page and keeps the box open. A new object for every showing.

class ShellPrompts;
class wxWindow;

extern const char* const gameWebPage; // a build setting

class CAboutDialog {
public:
    explicit CAboutDialog(ShellPrompts& prompts) : prompts_(prompts) {}

    // wxID_OK or wxID_CANCEL; the callers ignore which.
    int DoModal(wxWindow* parent);

private:
    void OnWebButton(wxWindow* box);

    ShellPrompts& prompts_;
};
