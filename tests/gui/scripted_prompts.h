#pragma once
// ShellPrompts scripted by a test: file choices and message-box answers are
// taken in order, and everything shown is recorded.

#include "shell_prompts.h"

#include <deque>
#include <optional>
#include <vector>

struct ShownMessage {
    wxString text;
    wxString caption;
    long style;
};

struct SeenFileDialog {
    wxString title;
    wxString wildcard;
    wxString directory;
    long style;
};

class ScriptedPrompts : public ShellPrompts {
public:
    // Nothing in a slot means the dialog was cancelled.
    std::deque<std::optional<wxString>> fileChoices;
    std::deque<std::optional<wxString>> folderChoices;
    std::deque<int> answers;

    std::vector<SeenFileDialog> fileDialogs;
    std::vector<ShownMessage> messages;
    std::vector<wxString> webPages;
    // Whether a browser starts for the pages asked for.
    bool browserStarts = true;
    // Writes every message to stderr too, for tests that watch a process die.
    bool echoMessages = false;

    std::optional<wxString> chooseFile(wxFileDialog& dialog) override;
    std::optional<wxString> chooseFolder(wxDirDialog& dialog) override;
    int showMessage(wxWindow* owner, const wxString& text, const wxString& caption, long style) override;
    bool openWebPage(const wxString& address) override;
};
