/*
 * Lists the findings of a model check and links them back to the main window through
 * ProblemsOwner. ShowFindings replaces the whole list, and a row's number is the index of its
 * finding in findings_. Selecting a row puts its rule in the second status field and has the owner
 * select the faces concerned. Choosing another game asks the owner for a new check. Closing
 * normally just hides the window, so its list and game choice last.
 */
#include "problems_window.h"

#include "display_text.h"
#include "finding_text.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

namespace {

constexpr long kProblemsStyle = wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;
// Runs parallel to kGameLabels: the position chosen in the control indexes this array, so both
// need the same order and length.
const Game kGames[] = {Game::Unreal, Game::Ut, Game::Ut469, Game::Unreal227, Game::DeusEx};
const char* const kGameLabels[] = {"Unreal", "Unreal Tournament", "Unreal Tournament 469", "Unreal 227", "Deus Ex"};

// The values are the list's column numbers and must follow the order of the AppendColumn calls.
enum Column { SeverityColumn, CodeColumn, WhereColumn, MessageColumn };

wxString whereText(const Finding& finding)
{
    // AfterLast returns the whole text when the separator is absent, so either kind of slash
    // works: "a\b/Mesh.uc" becomes "Mesh.uc". A line number is preferred to faces, and the bare
    // file name is left for findings with neither.
    const wxString file = wxString::FromUTF8(displayableUtf8(finding.file)).AfterLast('/').AfterLast('\\');
    if (finding.line > 0)
        return wxString::Format("%s line %d", file, finding.line);
    if (!finding.faces.empty())
        return "faces " + wxString::FromUTF8(numberRanges(finding.faces));
    return file;
}

} // namespace

CProblemsWindow::CProblemsWindow(wxWindow* owner, ProblemsOwner& problemsOwner)
    : wxFrame(owner, wxID_ANY, "Problems", wxDefaultPosition, wxSize(760, 300), kProblemsStyle), owner_(problemsOwner)
{
    auto* panel = new wxPanel(this);
    gameChoice_ = new wxChoice(panel, wxID_ANY);
    for (const char* label : kGameLabels)
        gameChoice_->Append(label);
    // Gives game() a valid choice from the start.
    gameChoice_->SetSelection(0);
    list_ = new wxListCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    list_->AppendColumn("Severity", wxLIST_FORMAT_LEFT, 70);
    list_->AppendColumn("Code", wxLIST_FORMAT_LEFT, 170);
    list_->AppendColumn("Faces or line", wxLIST_FORMAT_LEFT, 130);
    list_->AppendColumn("Problem", wxLIST_FORMAT_LEFT, 900);

    auto* gameRow = new wxBoxSizer(wxHORIZONTAL);
    gameRow->Add(new wxStaticText(panel, wxID_ANY, "&Game:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    gameRow->Add(gameChoice_, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(gameRow, 0, wxALL, 6);
    column->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    panel->SetSizer(column);
    CreateStatusBar(2); // the counts, the chosen finding's rule

    gameChoice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { owner_.RecheckModel(); });
    list_->Bind(wxEVT_LIST_ITEM_SELECTED, &CProblemsWindow::OnItemSelected, this);
    Bind(wxEVT_CLOSE_WINDOW, &CProblemsWindow::OnCloseWindow, this);
}

void CProblemsWindow::ShowFindings(std::vector<Finding> findings, const wxString& modelPath)
{
    // Stored before the rows are built, since later selections look the finding up here by row
    // number.
    findings_ = std::move(findings);
    list_->DeleteAllItems();
    for (std::size_t i = 0; i < findings_.size(); ++i) {
        const Finding& finding = findings_[i];
        const long row = list_->InsertItem(static_cast<long>(i), severityName(finding.severity()));
        list_->SetItem(row, CodeColumn, finding.rule().code);
        list_->SetItem(row, WhereColumn, whereText(finding));
        list_->SetItem(row, MessageColumn, wxString::FromUTF8(displayableUtf8(finding.message)));
    }
    SetTitle("Problems - " + modelPath);
    SetStatusText(StatusText(), 0);
    // Clears the rule of a finding chosen in the former list.
    SetStatusText(wxString(), 1);
}

// Rows outside the list are ignored, -1 included. A finding without faces shows its rule but
// leaves the editor's selection alone.
void CProblemsWindow::ChooseFinding(long row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= findings_.size())
        return;
    const FindingRule& rule = findings_[row].rule();
    SetStatusText(wxString::Format("%s: %s; the game: %s", rule.code, rule.condition, rule.gameDoes), 1);
    if (!findings_[row].faces.empty())
        owner_.SelectFaces(findings_[row].faces);
}

Game CProblemsWindow::game() const
{
    const int chosen = gameChoice_->GetSelection();
    // GetSelection gives -1 when nothing is chosen, which must not index the array.
    return chosen >= 0 ? kGames[chosen] : Game::Unreal;
}

wxString CProblemsWindow::StatusText() const
{
    if (findings_.empty())
        return "No problems found";
    const FindingCounts counts = countFindings(findings_);
    return wxString::FromUTF8(countedText(counts.errors, "error", "errors") + ", " +
                              countedText(counts.warnings, "warning", "warnings") + ", " +
                              countedText(counts.infos, "info", "infos"));
}

void CProblemsWindow::OnItemSelected(wxListEvent& event)
{
    ChooseFinding(event.GetIndex());
}

void CProblemsWindow::OnCloseWindow(wxCloseEvent& event)
{
    // Kept for the next Check; the main window destroys it with itself.
    if (event.CanVeto()) {
        // The veto keeps the window from being destroyed. A close that cannot be vetoed is skipped
        // on to the default handler, which destroys it.
        event.Veto();
        Hide();
        return;
    }
    event.Skip();
}
