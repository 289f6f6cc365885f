// The main window's part in the editor's selection: the commands that
// change it, the list showing it, the user's changes in the list read into
// it, and the status bar that counts it.
#include "main_dialog.h"

#include "face_filter.h"
#include "face_list_ctrl.h"
#include "main_status_bar.h"
#include "model_view_dialog.h"
#include "select_faces_dialog.h"

#include <algorithm>

void CMainDialog::BindSelectionEvents()
{
    // The user's own changes in the list; those the list makes while it
    // shows the editor's selection are not.
    auto listSelectionEvent = [this](wxListEvent&) {
        if (!faceList_->ShowingSelection())
            ScheduleSync(SyncSource::List);
    };
    faceList_->Bind(wxEVT_LIST_ITEM_SELECTED, listSelectionEvent);
    faceList_->Bind(wxEVT_LIST_ITEM_DESELECTED, listSelectionEvent);
    // The list's own inner windows take the clicks and keys; a range chosen
    // with Shift, or a plain click's clearing, sends no event per row, so
    // read the list when either ends.
    auto syncAfterClick = [this](wxMouseEvent& event) {
        event.Skip();
        CallAfter(&CMainDialog::OnClickFaceList);
    };
    auto syncAfterKey = [this](wxKeyEvent& event) {
        event.Skip();
        ScheduleSync(SyncSource::List);
    };
    for (wxWindow* part : faceList_->GetChildren()) {
        part->Bind(wxEVT_LEFT_UP, syncAfterClick);
        part->Bind(wxEVT_KEY_UP, syncAfterKey);
    }
    faceList_->Bind(wxEVT_LEFT_UP, syncAfterClick);
    faceList_->Bind(wxEVT_KEY_UP, syncAfterKey);
}

void CMainDialog::OnEditSelectAll()
{
    TakeListChanges();
    if (faceList_->GetItemCount() == 0)
        return;
    records_.highlights.addAll(static_cast<std::size_t>(faceList_->GetItemCount()));
    ScheduleSync(SyncSource::Editor);
}

void CMainDialog::OnEditInvertSelection()
{
    TakeListChanges();
    records_.highlights.invert(records_.store.heldFaceCount());
    ScheduleSync(SyncSource::Editor);
}

void CMainDialog::OnEditSelectSameMaterial()
{
    TakeListChanges();
    SelectOnly(facesSharingMaterials(selectedFaces(), records_.store.triangles, records_.store.heldFaceCount()),
               false);
}

void CMainDialog::OnEditSelectBy()
{
    if (!records_.store.modelOpen)
        return;
    if (RunModal([this] { return showSelectFacesDialog(this, selectChoice_); }) != wxID_OK)
        return;
    SelectOnly(facesMatching(selectChoice_.filter, records_.store.triangles, records_.store.heldFaceCount()),
               selectChoice_.addToSelection);
}

void CMainDialog::SelectFaces(const std::vector<int>& faces)
{
    // A finding's faces, shown at once with the first in sight and focused.
    SelectOnly(faces, false);
    if (!faces.empty())
        focusRow_ = faces.front();
    SyncHighlightSet();
}

void CMainDialog::SelectOnly(const std::vector<int>& faces, bool keepSelected)
{
    TakeListChanges();
    if (!keepSelected)
        records_.highlights.clear();
    for (int face : faces)
        records_.highlights.add(face);
    if (!faces.empty())
        faceList_->EnsureVisible(faces.front());
    ScheduleSync(SyncSource::Editor);
}

void CMainDialog::ShowStatus()
{
    if (statusBar_ && !shutDown_)
        statusBar_->Show(
            statusTexts(records_.store, selectedFaces().size(), viewWindow_->ChosenSequence()));
}

std::vector<int> CMainDialog::selectedRows() const
{
    const std::vector<std::int32_t>& faces = records_.highlights.faces();
    return std::vector<int>(faces.begin(), faces.end());
}

std::vector<int> CMainDialog::selectedFaces() const
{
    std::vector<int> faces = selectedRows();
    const std::size_t held = records_.store.triangles.size();
    faces.erase(std::remove_if(faces.begin(), faces.end(),
                               [held](int row) { return static_cast<std::size_t>(row) >= held; }),
                faces.end());
    return faces;
}

void CMainDialog::SelectFace(int index)
{
    TakeListChanges();
    records_.highlights.add(index);
    focusRow_ = index;
    ScheduleSync(SyncSource::Editor);
}

void CMainDialog::DeselectFace(int index)
{
    TakeListChanges();
    records_.highlights.remove(index);
    ScheduleSync(SyncSource::Editor);
}

void CMainDialog::ClearFaceSelection()
{
    TakeListChanges();
    records_.highlights.clear();
    ScheduleSync(SyncSource::Editor);
}

void CMainDialog::SelectOnlyFace(int index)
{
    ClearFaceSelection();
    SelectFace(index);
}

void CMainDialog::EnsureFaceVisible(int index)
{
    faceList_->EnsureVisible(index);
}

void CMainDialog::SyncHighlightSet()
{
    // A sync now makes any scheduled one needless.
    const SyncSource source = pendingSync_;
    pendingSync_ = SyncSource::None;
    if (source == SyncSource::List) {
        faceList_->ReadSelection(records_.highlights);
        viewWindow_->RequestRedraw();
    } else {
        faceList_->ShowSelection(records_.highlights);
        if (focusRow_ >= 0 && focusRow_ < faceList_->GetItemCount())
            faceList_->SetItemState(focusRow_, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        // A pick or a command: the view's picture first. The status bar's
        // new text has the toolkit paint this window at once, the list's
        // rows included, which would otherwise come before the picture.
        viewWindow_->DrawScene(false);
    }
    focusRow_ = -1;
    ShowStatus();
}

void CMainDialog::OnClickFaceList()
{
    pendingSync_ = SyncSource::List;
    SyncHighlightSet();
}

void CMainDialog::ScheduleSync(SyncSource source)
{
    // Neither side's change is lost: the editor's reach the list before the
    // list is read (a shortcut's key-up comes after its command), and the
    // list's are read before the editor changes the selection (TakeListChanges).
    if (pendingSync_ == SyncSource::Editor && source == SyncSource::List)
        SyncHighlightSet();
    if (pendingSync_ == SyncSource::None)
        CallAfter([this] {
            if (pendingSync_ != SyncSource::None)
                SyncHighlightSet();
        });
    pendingSync_ = source;
}

void CMainDialog::TakeListChanges()
{
    if (pendingSync_ == SyncSource::List)
        SyncHighlightSet();
}
