/*
 * Answers the editor's dialogs from queues filled by the test, so no call waits for a user; an
 * empty queue fails the test and answers as a cancel.
 */
#include "scripted_prompts.h"

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include <cstdio>

std::optional<wxString> ScriptedPrompts::chooseFile(wxFileDialog& dialog)
{
    // Recorded before the queue is looked at, so a cancelled or unexpected dialog counts too.
    fileDialogs.push_back({dialog.GetTitle(), dialog.GetWildcard(), dialog.GetDirectory(), dialog.GetWindowStyle()});
    if (fileChoices.empty()) {
        ADD_FAILURE() << "an unexpected file dialog: " << dialog.GetTitle();
        return std::nullopt;
    }
    std::optional<wxString> choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
}

std::optional<wxString> ScriptedPrompts::chooseFolder(wxDirDialog& dialog)
{
    if (folderChoices.empty()) {
        ADD_FAILURE() << "an unexpected folder dialog: " << dialog.GetMessage();
        return std::nullopt;
    }
    std::optional<wxString> choice = folderChoices.front();
    folderChoices.pop_front();
    return choice;
}

int ScriptedPrompts::showMessage(wxWindow*, const wxString& text, const wxString& caption, long style)
{
    messages.push_back({text, caption, style});
    if (echoMessages)
        std::fprintf(stderr, "MESSAGE[%s|%s]\n", caption.utf8_str().data(), text.utf8_str().data());
    // A box with only an OK button takes nothing from the queue. Tests script answers just for
    // boxes with Yes and No or Cancel, and an extra one would go to the next question.
    if ((style & (wxYES_NO | wxCANCEL)) == 0)
        return wxOK;
    if (answers.empty()) {
        ADD_FAILURE() << "an unexpected question: " << text;
        return wxCANCEL;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedPrompts::openWebPage(const wxString& address)
{
    webPages.push_back(address);
    return browserStarts;
}
