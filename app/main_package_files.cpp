// The main window's part in package files: File > Open Package... and its
// mesh list, a package mesh opened by name or from File > Recent Files, and
// Save As of such a model as a whole package folder.
#include "main_dialog.h"

#include "file_error.h"
#include "model_view_dialog.h"
#include "no_case.h"
#include "package_mesh_list.h"
#include "shell_prompts.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

// An active session is not enough: the store must also hold that session's data file. A model
// opened from elsewhere while the session still exists therefore does not count as a package
// model.
bool CMainDialog::packageModelOpen() const
{
    return packageSession_ && packageSession_->active() && records_.store.modelOpen &&
           records_.store.dataPath == packageSession_->pair().dataPath;
}

void CMainDialog::OnFileOpenPackage()
{
    wxFileDialog dialog(this, "Open Package", openDialog_ ? openDialog_->GetDirectory() : wxString(), wxString(),
                        kPackageFilter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    const std::optional<wxString> path = ChooseFile(dialog);
    if (path)
        OpenPackageFile(path->utf8_string());
}

OpenOutcome CMainDialog::OpenPackageFile(const std::string& path)
{
    PackageFile file;
    std::size_t exportIndex = 0;
    // Always shows the list, even for a single mesh. A failure or a cancel is passed on as it is,
    // and file and exportIndex are used only after Opened.
    const OpenOutcome chosen = ChoosePackageMesh(path, MeshListing::Always, file, exportIndex);
    return chosen == OpenOutcome::Opened ? OpenPackageExport(file, exportIndex) : chosen;
}

// Opened means here that a mesh was chosen and exportIndex is set; no model is loaded yet.
// Failures have been shown to the user by the time this returns.
OpenOutcome CMainDialog::ChoosePackageMesh(const std::string& path, MeshListing listing, PackageFile& file,
                                           std::size_t& exportIndex)
{
    if (const PackageError error = readPackageFile(path, file)) {
        showFileError(packageErrorText(error), path);
        return OpenOutcome::Failed;
    }
    const std::vector<ExportSummary> rows = meshRows(listExports(file));
    if (rows.empty()) {
        showFileError("The package file holds no vertex mesh", path);
        return OpenOutcome::Failed;
    }
    // A sole mesh needs no question when the caller asks for the list just when there are several:
    // one row with exportIndex 7 gives 7 at once. If that row has a problem, the problem is shown
    // as an error, since the list would offer nothing to open.
    if (rows.size() == 1 && listing == MeshListing::WhenSeveral) {
        if (!rows.front().problem.empty()) {
            showFileError(rows.front().name + ": " + rows.front().problem, path);
            return OpenOutcome::Failed;
        }
        exportIndex = rows.front().exportIndex;
        return OpenOutcome::Opened;
    }
    CPackageMeshList list(this, wxFileName(wxString::FromUTF8(path)).GetFullName(), rows);
    // OK without an openable row counts as a cancel, so the dereference below has a value.
    if (RunModal([&list] { return list.ShowModal(); }) != wxID_OK || !list.chosenExport())
        return OpenOutcome::Cancelled;
    exportIndex = *list.chosenExport();
    return OpenOutcome::Opened;
}

bool CMainDialog::OpenPackageMesh(const std::string& path, const std::string& meshName)
{
    const std::optional<OpenOutcome> outcome = OpenPackageMeshNamed(path, meshName);
    // Only a missing name is still unreported here. An empty outcome also compares unequal to
    // Opened, so the result is then false.
    if (!outcome)
        showFileError("The package file holds no vertex mesh named " + meshName, path);
    return outcome == OpenOutcome::Opened;
}

// An empty result means that the file was read but has no mesh of that name, and leaves the
// wording to the caller. A file that cannot be read has been reported and gives Failed.
std::optional<OpenOutcome> CMainDialog::OpenPackageMeshNamed(const std::string& path, const std::string& meshName)
{
    PackageFile file;
    if (const PackageError error = readPackageFile(path, file)) {
        showFileError(packageErrorText(error), path);
        return OpenOutcome::Failed;
    }
    // The first match in table order wins, ignoring case. Exports that are not meshes are passed
    // over even when their name matches.
    for (std::size_t i = 0; i < file.exports.size(); ++i)
        if (meshClassOf(file, i) != MeshClass::None && equalsNoCase(file.exports[i].objectName, meshName))
            return OpenPackageExport(file, i);
    return std::nullopt;
}

void CMainDialog::OpenRecentPackageMesh(std::size_t index, const RecentEntry& entry)
{
    const wxString path = wxString::FromUTF8(entry.packagePath);
    if (!wxFileName::FileExists(path)) {
        TakeOffRecentFiles(index, "The model is no longer there:\n" + path);
        return;
    }
    // Just the missing name takes the entry off the list. A failed or cancelled open gives a
    // value, so the entry stays for another try.
    if (!OpenPackageMeshNamed(entry.packagePath, entry.meshName))
        TakeOffRecentFiles(index, "The package file no longer holds a vertex mesh named " +
                                      wxString::FromUTF8(entry.meshName) + ":\n" + path);
}

OpenOutcome CMainDialog::OpenPackageExport(const PackageFile& file, std::size_t exportIndex)
{
    // The open model's own extraction stays until the model is dropped: a
    // "Yes, save" on the way still writes it.
    auto next = std::make_unique<PackageSession>();
    if (const PackageError error = next->open(file, exportIndex, {})) {
        showFileError(packageErrorText(error), file.path);
        return OpenOutcome::Failed;
    }
    const OpenOutcome outcome = openPairFiles(records_.store, *this, next->pair(), next->titlePath());
    // The old session is replaced only once the new pair is open. On a failure or a cancel, next
    // is destroyed on return and packageSession_ stays as it was.
    if (outcome == OpenOutcome::Opened)
        packageSession_ = std::move(next);
    AfterFileCommand(outcome == OpenOutcome::Opened);
    return outcome;
}

bool CMainDialog::SavePackageAs(bool reopen)
{
    wxDirDialog dialog(this, "Save the package folder in", wxString(), wxDD_DEFAULT_STYLE);
    // The count stays raised exactly while the folder dialog runs, and is back down before any
    // file is written.
    ++modalRuns_;
    const std::optional<wxString> folder = prompts_.chooseFolder(dialog);
    --modalRuns_;
    return folder && SavePackageTo(folder->utf8_string(), reopen);
}

bool CMainDialog::SavePackageTo(const std::string& folder, bool reopen)
{
    if (!packageModelOpen())
        return false;
    ModelStore& store = records_.store;
    FolderWrite written = packageSession_->saveTo(store, folder, false);
    // The first try passes false. If it fails to open a path where a file already exists, the user
    // is asked about that file, and a yes repeats the whole save with true. Other errors go
    // straight to the report below.
    if (written.error == ErrOpenFailed && wxFileExists(wxString::FromUTF8(written.path))) {
        if (!confirmReplace(written.path))
            return false;
        written = packageSession_->saveTo(store, folder, true);
    }
    // Codes from 0 up are errors and a negative one means success. The test covers whichever try
    // came last.
    if (written.error >= 0) {
        reportFileError(*this, written.error, written.path);
        return false;
    }
    // Cleared only after a complete write, so a failed or declined save leaves the flag as it was.
    store.modified = false;
    if (reopen) {
        // From now on the model is the pair written, like any other, and its
        // edits can still be undone; the work folder goes.
        adoptWrittenPair(store, *this, packageSession_->pairIn(folder));
        viewWindow_->ShowMovedModel();
        AfterFileCommand(false);
        RecheckModel();
    }
    return true;
}
