#pragma once
// The main window: menus, the face list and its counts, the Edit flow, the
// Open dialog, and the one close flow that every way of quitting runs. It
// owns the view window and serves the file commands and the view as their UI.

#include "edit_history.h"
#include "editor_records.h"
#include "editor_ui.h"
#include "recent_files.h"
#include "face_fx_dialog.h"
#include "copy_plan.h"
#include "face_matching.h"
#include "select_faces_dialog.h"
#include "model_files.h"
#include "problems_window.h"
#include "package_session.h"
#include "view_owner.h"

#include <wx/frame.h>
#include <wx/icon.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CFaceListCtrl;
class MainLayout;
class MainStatusBar;
class CModelViewDialog;
class Settings;
class ShellPrompts;
class wxFileDialog;
class wxStaticText;

extern const char* const kOpenFilter;   // the Open dialog's filter
extern const char* const kSaveAsFilter; // the Save As dialog's filter
extern const char* const kPackageFilter; // the Open Package dialog's filter

class CMainDialog : public wxFrame, public EditorUi, public ViewOwner, public ProblemsOwner {
public:
    CMainDialog(EditorRecords& records, ShellPrompts& prompts, Settings& settings);
    ~CMainDialog() override;

    // Commands; menus, buttons, keys and tests all go through these.
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Opens the pair of a file dropped on a window, asking to save first as
    // Open does. A pair that cannot be opened is told, and the model held
    // stays, as after every Open. A package file's meshes are listed as Open
    // Package lists them.
    void OpenPickedFile(const std::string& path);
    // The same for the file named on the command line, with one difference:
    // when its pair cannot be opened, the run ends with status 1 once told.
    void OpenCommandLineFile(const std::string& path);
    // File > Open Package...: the package file's meshes in a list, the one chosen opened.
    void OnFileOpenPackage();
    // Opens mesh meshName (any case) of the package file at path, as the
    // list's choice does: asks to save first; true when it opened.
    bool OpenPackageMesh(const std::string& path, const std::string& meshName);
    // Save As of a model opened from a package file: the whole package folder
    // (pair, script, skins) below folder. reopen: the pair written becomes the
    // open model, with its edits, their undo history and the selection. True
    // when written.
    bool SavePackageTo(const std::string& folder, bool reopen);
    // The open model came from a package file and has no file of its own yet.
    bool packageModelOpen() const;
    // File > Recent Files, the index-th entry: a pair, or a package file's
    // mesh opened from the package file; one no longer there (a file gone, a
    // mesh no longer in its package file) is taken off the list.
    void OnFileRecent(std::size_t index);
    void OnFileExit() override;
    // The user guide in the browser.
    void OnHelpContents();
    void OnHelpAbout();
    void OnEditFaces();
    // The Edit flow once its dialog said OK: one step that Undo takes back.
    void ApplyFaceEdit(const FaceEditState& state, const std::vector<int>& faces);
    void OnEditUndo();
    void OnEditRedo();
    void OnEditSelectAll();
    // Every face selected now unselected and the others selected.
    void OnEditInvertSelection();
    // Every face of a material number that a selected face has.
    void OnEditSelectSameMaterial();
    // The Select Faces dialog, then the faces it names.
    void OnEditSelectBy();
    // Model > Check: the Problems window, with the open model's findings.
    void OnModelCheck();
    // Edit > Copy Attributes From...: picks a reference (either file of a
    // pair, a faces export, a package file), then CopyAttributesFrom.
    void OnEditCopyAttributes();
    // Reads the reference at path (a package file's mesh chosen from its
    // list when it holds several), matches the model against it in the
    // frame on show and tells the match; OK applies it with ApplyAttributeCopy.
    void CopyAttributesFrom(const std::string& path);
    // The reference at path, read and, for a faces export, laid on the
    // model; none when it could not be, which was told.
    std::unique_ptr<CopySource> ReadCopySource(const std::string& path);
    // Every matched face takes its reference face's style, flags and
    // material, and with addWeapon the weapon triangle is added, as one
    // step that Undo takes back; the matched faces end up selected.
    void ApplyAttributeCopy(const CopyPlan& plan, const CopySource& source, bool addWeapon);
    void OnCancel();
    void OnClose();

    void RefreshFaceList();
    // The selected faces in ascending order, leaving out rows past the held triangles.
    std::vector<int> selectedFaces() const;
    // Every selected row in ascending order.
    std::vector<int> selectedRows() const;

    void SelectFace(int index) override;
    void DeselectFace(int index) override;
    void ClearFaceSelection() override;
    void SelectOnlyFace(int index) override;
    void EnsureFaceVisible(int index) override;
    void SyncHighlightSet() override;
    void OnClickFaceList();

    // ProblemsOwner
    void SelectFaces(const std::vector<int>& faces) override;
    void RecheckModel() override;

    CModelViewDialog& viewWindow() { return *viewWindow_; }
    // Null until Model > Check first opens it.
    CProblemsWindow* problemsWindow() { return problems_; }
    CFaceListCtrl& faceList() { return *faceList_; }
    const MainStatusBar& statusBar() const { return *statusBar_; }
    const EditHistory& editHistory() const { return history_; }
    // Empty once the close flow has shut the window down.
    wxFileDialog* openDialog() { return openDialog_.get(); }
    const std::string& gameFolder() const { return gameFolder_; }

    // EditorUi
    std::optional<std::string> chooseOpenPath() override;
    std::optional<std::string> chooseSavePath() override;
    SaveAnswer askSaveChanges() override;
    bool confirmReplace(const std::string& path) override;
    void showFileError(const std::string& text, const std::string& path) override;
    void setTitle(const std::string& title) override;
    void refreshFaceList() override;
    void stopPlayback() override;

private:
    void OnInitDialog();
    void BindEvents();
    void BindSelectionEvents();
    // Menu items and the title's modified mark, after every command that may change them.
    void UpdateCommandStates();
    // After an edit, Undo or Redo: modified follows the undo position.
    void AfterFacesChanged();
    // Opens a pair other than through the Open dialog, then AfterFileCommand.
    OpenOutcome OpenFiles(const PairPaths& paths, const std::string& titlePath);
    // After a command that may have written the model's file or opened another.
    void AfterFileCommand(bool opened);
    // Where the open model's own file is: a package file's mesh is in the
    // package file's folder, never in the work folder it is held in.
    wxString ModelFolder() const;
    void ShowRecentFiles();
    // Takes the index-th entry off, telling why.
    void TakeOffRecentFiles(std::size_t index, const wxString& why);
    void OpenRecentPackageMesh(std::size_t index, const RecentEntry& entry);
    // Into the settings, and onto the menu.
    void KeepRecentFiles();
    void ShutDown();
    void OnCloseWindow(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // Where the selection last changed: the editor's own record (picks,
    // commands), which the list is then to show, or the list (the user's
    // clicks and keys there), which is then to be read.
    enum class SyncSource { None, Editor, List };
    // A burst of selection changes becomes one sync.
    void ScheduleSync(SyncSource source);
    // A change of the list's own not yet read is read now, before the
    // editor changes its selection or acts on it.
    void TakeListChanges();
    // After an edit, Undo or Redo: the rows on show painted anew, nothing else.
    void RefreshFaceRows();
    // After an edit, Undo or Redo that added faces or took them off: the
    // list's rows and the counts follow, the selection loses faces gone.
    void FitFaceListToModel();
    // A package file's mesh as a reference: the one mesh, or the one chosen
    // from its list. False when none was read, told unless cancelled.
    bool ReadPackageReference(const std::string& path, ModelStore& reference);
    // The faces become the selection (or join it), the first in sight.
    void SelectOnly(const std::vector<int>& faces, bool keepSelected);
    void ShowStatus();
    int RunModal(const std::function<int()>& run);
    // The package file's meshes in a list, the one chosen opened.
    OpenOutcome OpenPackageFile(const std::string& path);
    // Reads the package file and lets the user choose one of its meshes in
    // the mesh list (Always, or only WhenSeveral); Opened when exportIndex
    // is the one chosen, Failed when it was told why there is none.
    enum class MeshListing { Always, WhenSeveral };
    OpenOutcome ChoosePackageMesh(const std::string& path, MeshListing listing, PackageFile& file,
                                  std::size_t& exportIndex);
    OpenOutcome OpenPackageExport(const PackageFile& file, std::size_t exportIndex);
    // OpenPackageMesh without its message for a mesh the package file does
    // not hold: none then, and nothing was asked or opened.
    std::optional<OpenOutcome> OpenPackageMeshNamed(const std::string& path, const std::string& meshName);
    // Asks for a folder, then SavePackageTo.
    bool SavePackageAs(bool reopen);
    std::optional<wxString> ChooseFile(wxFileDialog& dialog);

    EditorRecords& records_;
    ShellPrompts& prompts_;
    Settings& settings_;
    CModelViewDialog* viewWindow_ = nullptr;
    std::unique_ptr<wxFileDialog> openDialog_;
    CFaceFxDialog fxDialog_;
    CFaceListCtrl* faceList_ = nullptr;
    CProblemsWindow* problems_ = nullptr;
    wxStaticText* vertexCountText_ = nullptr;
    wxStaticText* polyCountText_ = nullptr;
    std::unique_ptr<MainStatusBar> statusBar_;
    std::unique_ptr<MainLayout> layout_;
    // What the Select Faces dialog offers first: the last choice.
    SelectFacesChoice selectChoice_;
    wxIcon appIcon_;
    std::string gameFolder_;
    EditHistory history_;
    RecentFiles recent_;
    // The extraction the open model came from, while it has no file of its own.
    std::unique_ptr<PackageSession> packageSession_;
    // The title the file commands set; a "*" goes before it while there are unsaved edits.
    std::string title_ = "Polyvane";

    SyncSource pendingSync_ = SyncSource::None;
    // The row the last SelectFace named: the list's focus goes there.
    int focusRow_ = -1;
    // While a modal run of ours is up, close requests are refused, so the
    // Open dialog is never destroyed while shown and the flow never nests.
    int modalRuns_ = 0;
    bool shutDown_ = false;
};
