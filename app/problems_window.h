#pragma once
// Model > Check's window: the engine checks' findings of the open model and
// its package's scripts, one row each, the game whose rules apply, and the
// counts in its status bar. Choosing a row selects the faces it names.

#include "findings.h"
#include "game_profile.h"

#include <wx/frame.h>

#include <vector>

class wxChoice;
class wxListCtrl;
class wxListEvent;

// What the window asks of the main window.
class ProblemsOwner {
public:
    virtual ~ProblemsOwner() = default;
    // Makes these the selected faces, in the face list and the view.
    virtual void SelectFaces(const std::vector<int>& faces) = 0;
    // Runs the checks again, under the game now chosen.
    virtual void RecheckModel() = 0;
};

class CProblemsWindow : public wxFrame {
public:
    CProblemsWindow(wxWindow* owner, ProblemsOwner& problemsOwner);

    void ShowFindings(std::vector<Finding> findings, const wxString& modelPath);
    // What choosing row does: the faces it names become the selection, and
    // the status bar tells its rule.
    void ChooseFinding(long row);

    Game game() const;
    wxChoice& gameChoice() { return *gameChoice_; }
    wxListCtrl& list() { return *list_; }
    // The counts as the status bar shows them.
    wxString StatusText() const;

private:
    void OnItemSelected(wxListEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    ProblemsOwner& owner_;
    wxChoice* gameChoice_ = nullptr;
    wxListCtrl* list_ = nullptr;
    std::vector<Finding> findings_;
};
