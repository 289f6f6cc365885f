// The main window's part in Edit > Copy Attributes From...: the reference
// picked and read (a pair, a faces export, a package file's mesh), the match
// told in its dialog, and the copy applied as one undoable edit.
#include "main_dialog.h"

#include "copy_attributes_dialog.h"
#include "face_export.h"
#include "face_list_ctrl.h"
#include "match_summary.h"
#include "model_matching.h"
#include "package_reference.h"
#include "path_names.h"

#include <wx/filedlg.h>
#include <wx/stattext.h>

namespace {

// Labels and patterns alternate between the bars. The first entry is the one in force when the
// dialog opens, so it covers all the kinds that ReadCopySource tells apart.
const char* const kCopyAttributesFilter =
    "Models, Faces Exports and Package Files (*_d.3d;*_a.3d;*.csv;*.json;*.u;*.utx)|*_d.3d;*_a.3d;*.csv;*.json;*.u;*.utx|"
    "Unreal Model Files (*_d.3d)|*_d.3d|Unreal Animation Files (*_a.3d)|*_a.3d|"
    "Faces Exports (*.csv;*.json)|*.csv;*.json|Package Files (*.u;*.utx)|*.u;*.utx|All Files (*.*)|*.*";

} // namespace

void CMainDialog::OnEditCopyAttributes()
{
    if (!records_.store.modelOpen)
        return;
    wxFileDialog dialog(this, "Copy Attributes From", ModelFolder(), wxString(), kCopyAttributesFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (const std::optional<wxString> chosen = ChooseFile(dialog))
        CopyAttributesFrom(chosen->utf8_string());
}

bool CMainDialog::ReadPackageReference(const std::string& path, ModelStore& reference)
{
    PackageFile file;
    std::size_t exportIndex = 0;
    // An outcome other than Opened ends the read with no message from here; a chosen mesh that
    // then cannot be read is told below.
    if (ChoosePackageMesh(path, MeshListing::WhenSeveral, file, exportIndex) != OpenOutcome::Opened)
        return false;
    std::string error;
    if (!readPackageReference(file, exportIndex, reference, error)) {
        showFileError(asSentence(error), path);
        return false;
    }
    return true;
}

// The path alone decides how the reference is read: a package name first, then a faces export, and
// anything else is opened as a model pair. Null means there is nothing to compare, and the caller
// then stops without a word of its own.
std::unique_ptr<CopySource> CMainDialog::ReadCopySource(const std::string& path)
{
    auto source = std::make_unique<CopySource>();
    if (isPackageFileName(path)) {
        if (!ReadPackageReference(path, source->model))
            return nullptr;
    } else if (isFaceExportPath(path)) {
        FaceExport faces;
        std::string error;
        if (!readFaceExport(path, faces, error)) {
            showFileError("Not a faces export (" + error + ")", path);
            return nullptr;
        }
        // The rows are matched here, against the open model's triangles as they stand, so the
        // result belongs to this model only.
        if (!matchByFaceNumber(faces, records_.store.triangles, source->faces, error)) {
            showFileError(asSentence(error), path);
            return nullptr;
        }
        source->byFaceNumber = true;
        // Leaves before the frame check: this source matches by face number and its model stays
        // unfilled, so it has no frames to hold.
        return source;
    } else if (!openReferencePair(source->model, *this, path)) {
        return nullptr;
    }
    const auto frame = static_cast<std::size_t>(records_.store.currentFrame);
    // Geometry is compared on the frame on show, so both models must hold it: with frame 12 on
    // show, a reference of 10 frames, 0 to 9, is refused.
    if (frame >= records_.store.heldFrameCount() || frame >= source->model.heldFrameCount()) {
        showFileError("The reference holds no frame " + std::to_string(frame) + ", the frame on show", path);
        return nullptr;
    }
    return source;
}

void CMainDialog::CopyAttributesFrom(const std::string& path)
{
    const std::unique_ptr<CopySource> source = ReadCopySource(path);
    if (!source)
        return;
    // The dialog keeps references to the store and the source, and plan() refers into the dialog,
    // so both locals must live until the copy has been applied.
    CCopyAttributesDialog dialog(this, records_.store, *source, static_cast<std::size_t>(records_.store.currentFrame));
    if (RunModal([&dialog] { return dialog.ShowModal(); }) == wxID_OK)
        ApplyAttributeCopy(dialog.plan(), *source, dialog.addsWeapon());
}

void CMainDialog::ApplyAttributeCopy(const CopyPlan& plan, const CopySource& source, bool addWeapon)
{
    TakeListChanges();
    // The plan describes the store as it was when the dialog last matched, so its faces must not
    // change between that match and this call.
    const std::vector<int> matched = applyCopyPlan(records_.store, history_, plan, source, addWeapon);
    AfterFacesChanged();
    // Comes last, so the faces that were matched end up as the selection once the window has dealt
    // with the change.
    SelectFaces(matched);
}

// Brings the list's length and the two counts in line with the store when the number of faces has
// changed, as an added weapon triangle does. With equal counts it returns at once and leaves the
// selection alone.
void CMainDialog::FitFaceListToModel()
{
    const ModelStore& store = records_.store;
    const long rows = static_cast<long>(store.heldFaceCount());
    if (faceList_->GetItemCount() == rows)
        return;
    TakeListChanges();
    // Has work only when the model has lost faces. Going from 121 rows to 120, row 120 is taken
    // out of the highlights and deselected in the list. This must come before SetItemCount, while
    // the row still exists; otherwise the highlights would go on naming a face that is gone.
    for (long row = rows; row < faceList_->GetItemCount(); ++row)
        if (records_.highlights.contains(static_cast<std::size_t>(row))) {
            records_.highlights.remove(static_cast<std::int32_t>(row));
            faceList_->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        }
    faceList_->SetItemCount(rows);
    polyCountText_->SetLabel(wxString::Format("%u", static_cast<unsigned>(store.heldFaceCount())));
    vertexCountText_->SetLabel(wxString::Format("%u", static_cast<unsigned>(store.vertexCount())));
    ShowStatus();
}
