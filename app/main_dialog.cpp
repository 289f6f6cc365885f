#include "main_dialog.h"

#include "about_dialog.h"
#include "command_ids.h"
#include "display_text.h"
#include "face_list_ctrl.h"
#include "file_error.h"
#include "main_layout.h"
#include "main_status_bar.h"
#include "model_drop_target.h"
#include "model_view_dialog.h"
#include "check_run.h"
#include "package_choice.h"
#include "path_names.h"
#include "platform.h"
#include "recent_menu.h"
#include "settings.h"
#include "shared_shortcuts.h"
#include "shell_prompts.h"
#include "user_guide.h"
#include "view_settings.h"
#include "work_folders.h"
#include "window_places.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdlib>

const char* const kOpenFilter =
    "Unreal Model Files (*_d.3d)|*_d.3d|Unreal Animation Files (*_a.3d)|*_a.3d|All Files (*.*)|*.*";
const char* const kSaveAsFilter = "Unreal Model Files (*_d.3d)|*_d.3d|All Files (*.*)|*.*";
const char* const kPackageFilter = "Package Files (*.u;*.utx)|*.u;*.utx|All Files (*.*)|*.*";

namespace {

constexpr long kMainStyle =
    wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER;
const char* const kLastFolderKey = "Files/LastFolder";

wxString folderOf(const std::string& path)
{
    return wxFileName(wxString::FromUTF8(path)).GetPath();
}

} // namespace

CMainDialog::CMainDialog(EditorRecords& records, ShellPrompts& prompts, Settings& settings)
    : wxFrame(nullptr, wxID_ANY, "Polyvane", wxDefaultPosition, wxDefaultSize, kMainStyle),
      records_(records),
      prompts_(prompts),
      settings_(settings),
      viewWindow_(new CModelViewDialog(records.store, records.frameVertices, records.highlights, records.viewState)),
      appIcon_(wxXmlResource::Get()->LoadIcon("IDR_MAINFRAME"))
{
    OnInitDialog();
}

CMainDialog::~CMainDialog() = default;

void CMainDialog::OnInitDialog()
{
    SetMenuBar(wxXmlResource::Get()->LoadMenuBar("IDR_MAIN_MENU"));
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(this, "IDD_MAIN");
    faceList_ = XRCCTRL(*panel, "IDC_FACE_LIST", CFaceListCtrl);
    vertexCountText_ = XRCCTRL(*panel, "IDC_VERTEX_COUNT", wxStaticText);
    polyCountText_ = XRCCTRL(*panel, "IDC_POLY_COUNT", wxStaticText);
    faceList_->Attach(records_.store);
    // At least the template's area, wide enough for every column's text;
    // larger as the user likes: the list takes what the window gains. The
    // template's places are taken before the status bar comes, which on
    // some systems lays the frame out at once.
    layout_ = std::make_unique<MainLayout>(*panel, *faceList_);
    statusBar_ = std::make_unique<MainStatusBar>(*this);
    SetClientSize(layout_->StartSize());
    SetMinSize(GetSize());

    addAboutToSystemMenu(*this, ID_HELP_ABOUT);
    SetIcon(appIcon_);

    loadDisplayToggles(settings_, records_.viewState);
    viewWindow_->Create(this, *this);
    loadPlaybackRate(settings_, records_.viewState);
    viewWindow_->SetIcon(appIcon_);

    // What editors that were killed left in the temporary folder; never a
    // folder that a running one holds.
    removeStaleWorkFolders(workFolderBase());
    gameFolder_ = lookUpGameFolder();
    // The folder of the model last opened or saved, while it is there; else the game's.
    wxString startFolder = settings_.readText(kLastFolderKey);
    if (!wxFileName::DirExists(startFolder))
        startFolder = wxString::FromUTF8(gameFolder_);
    openDialog_ = std::make_unique<wxFileDialog>(this, "Open", startFolder, wxString(), kOpenFilter,
                                                 wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    recent_ = loadRecentFiles(settings_);
    ShowRecentFiles();

    BindEvents();
    SetDropTarget(new ModelDropTarget(*this));
    viewWindow_->SetDropTarget(new ModelDropTarget(*this));

    // The two windows open side by side, centred together on the screen.
    const wxSize screen = wxGetDisplaySize();
    const wxSize mainSize = GetSize();
    const wxSize viewSize = viewWindow_->GetSize();
    const int gap = 8;
    const int left = std::max(0, (screen.x - mainSize.x - gap - viewSize.x) / 2);
    const int top = std::max(0, (screen.y - mainSize.y) / 2);
    Move(left, top);
    viewWindow_->Move(std::min(left + mainSize.x + gap, std::max(0, screen.x - viewSize.x)), top);
    restoreWindowPlace(settings_, "Main", *this);
    restoreWindowPlace(settings_, "View", *viewWindow_);
    viewWindow_->Show();
    // A window manager places an owned window as it is mapped, over any
    // place given before: the view's place is given again once it is shown.
    CallAfter([this] {
        if (!shutDown_)
            restoreWindowPlace(settings_, "View", *viewWindow_);
    });
    // Showing the view activated it; the keys belong to the list.
    Raise();
    faceList_->SetFocus();
    UpdateCommandStates();
}

void CMainDialog::BindEvents()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileOpen(); }, ID_FILE_OPEN);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileOpenPackage(); }, ID_FILE_OPEN_PACKAGE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileExit(); }, ID_FILE_EXIT);
    Bind(wxEVT_CLOSE_WINDOW, &CMainDialog::OnCloseWindow, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileSaveAs(); }, ID_FILE_SAVEAS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileSave(); }, ID_FILE_SAVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditFaces(); }, IDC_EDIT_FACES);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnHelpContents(); }, ID_HELP_CONTENTS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnHelpAbout(); }, ID_HELP_ABOUT);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) { OnFileRecent(static_cast<std::size_t>(event.GetId() - ID_FILE_RECENT_FIRST)); },
        ID_FILE_RECENT_FIRST, ID_FILE_RECENT_FIRST + static_cast<int>(RecentFiles::kMaxEntries) - 1);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditUndo(); }, ID_EDIT_UNDO);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditRedo(); }, ID_EDIT_REDO);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditSelectAll(); }, ID_EDIT_SELECT_ALL);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnModelCheck(); }, ID_MODEL_CHECK);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditCopyAttributes(); }, ID_EDIT_COPY_ATTRIBUTES);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditInvertSelection(); }, ID_EDIT_INVERT_SELECTION);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditSelectSameMaterial(); }, ID_EDIT_SELECT_SAME_MATERIAL);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditSelectBy(); }, ID_EDIT_SELECT_BY);
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        ShowStatus();
    });
    Bind(wxEVT_CHAR_HOOK, &CMainDialog::OnCharHook, this);
    // The view goes and comes back with its owner.
    Bind(wxEVT_ICONIZE, [this](wxIconizeEvent& event) {
        event.Skip();
        viewWindow_->Show(!event.IsIconized());
    });

    BindSelectionEvents();
}

void CMainDialog::OnFileOpen()
{
    AfterFileCommand(openPair(records_.store, *this) == OpenOutcome::Opened);
}

void CMainDialog::OnFileSave()
{
    // A model from a package file has no file of its own to go back to.
    if (packageModelOpen()) {
        OnFileSaveAs();
        return;
    }
    saveModel(records_.store, *this);
    AfterFileCommand(false);
}

void CMainDialog::OnFileSaveAs()
{
    if (packageModelOpen()) {
        SavePackageAs(true);
        return;
    }
    saveModelAs(records_.store, *this);
    AfterFileCommand(false);
}

void CMainDialog::OpenPickedFile(const std::string& path)
{
    // A drop while a dialog of ours is up waits for nothing: the flows never nest.
    if (modalRuns_ > 0 || shutDown_)
        return;
    if (isPackageFileName(path)) {
        OpenPackageFile(path);
        return;
    }
    OpenFiles(derivePairPaths(path), path);
}

void CMainDialog::OpenCommandLineFile(const std::string& path)
{
    // Nothing is open yet that the user could lose.
    const OpenOutcome outcome =
        isPackageFileName(path) ? OpenPackageFile(path) : OpenFiles(derivePairPaths(path), path);
    if (outcome == OpenOutcome::Failed)
        std::_Exit(1);
}

OpenOutcome CMainDialog::OpenFiles(const PairPaths& paths, const std::string& titlePath)
{
    const OpenOutcome outcome = openPairFiles(records_.store, *this, paths, titlePath);
    AfterFileCommand(outcome == OpenOutcome::Opened);
    return outcome;
}

void CMainDialog::OnFileRecent(std::size_t index)
{
    if (index >= recent_.entries().size())
        return;
    const RecentEntry entry = recent_.entries()[index];
    if (entry.isPackageMesh()) {
        OpenRecentPackageMesh(index, entry);
        return;
    }
    wxString missing;
    for (const std::string& path : {entry.dataPath, entry.animPath})
        if (!wxFileName::FileExists(wxString::FromUTF8(path)))
            missing += "\n" + wxString::FromUTF8(path);
    if (!missing.empty()) {
        TakeOffRecentFiles(index, "The model is no longer there:" + missing);
        return;
    }
    OpenFiles({entry.dataPath, entry.animPath}, entry.dataPath);
}

void CMainDialog::TakeOffRecentFiles(std::size_t index, const wxString& why)
{
    recent_.remove(index);
    KeepRecentFiles();
    RunModal([this, &why] {
        return prompts_.showMessage(this, why + "\nIt was taken off the recent files.", "Polyvane",
                                    wxOK | wxICON_INFORMATION);
    });
}

void CMainDialog::ShowRecentFiles()
{
    fillRecentMenu(*GetMenuBar()->FindItem(ID_FILE_RECENT), recent_, ID_FILE_RECENT_FIRST);
}

void CMainDialog::KeepRecentFiles()
{
    saveRecentFiles(settings_, recent_);
    ShowRecentFiles();
}

void CMainDialog::AfterFileCommand(bool opened)
{
    ModelStore& store = records_.store;
    if (opened)
        history_.clear();
    else if (!store.modified)
        history_.markSaved(); // written, or asked to be saved and then written
    // The extraction lives as long as the model opened from it.
    if (packageSession_ && !packageModelOpen())
        packageSession_.reset();
    // The settings hold text: a path or name that is not UTF-8 is opened, not remembered.
    if (packageModelOpen()) {
        const RecentEntry entry =
            recordedPackageMesh(packageSession_->packagePath(), packageSession_->meshName());
        if (isValidUtf8(entry.packagePath) && isValidUtf8(entry.meshName)) {
            settings_.writeText(kLastFolderKey, ModelFolder());
            recent_.add(entry);
            KeepRecentFiles();
        }
    } else if (store.modelOpen && isValidUtf8(store.dataPath) && isValidUtf8(store.animPath)) {
        settings_.writeText(kLastFolderKey, ModelFolder());
        recent_.add(recordedPair(store.dataPath, store.animPath));
        KeepRecentFiles();
    }
    if (opened)
        RecheckModel();
    UpdateCommandStates();
}

wxString CMainDialog::ModelFolder() const
{
    return folderOf(packageModelOpen() ? packageSession_->packagePath() : records_.store.dataPath);
}

void CMainDialog::UpdateCommandStates()
{
    wxMenuBar* menu = GetMenuBar();
    const bool open = records_.store.modelOpen;
    menu->Enable(ID_FILE_SAVE, open);
    menu->Enable(ID_FILE_SAVEAS, open);
    menu->Enable(ID_EDIT_UNDO, history_.canUndo());
    menu->Enable(ID_EDIT_REDO, history_.canRedo());
    menu->Enable(ID_MODEL_CHECK, open);
    menu->Enable(ID_EDIT_COPY_ATTRIBUTES, open);
    SetTitle(wxString::FromUTF8(displayableUtf8((records_.store.modified ? "*" : "") + title_)));
}

void CMainDialog::OnFileExit()
{
    OnClose();
}

void CMainDialog::OnHelpContents()
{
    const wxString guide = findUserGuide();
    if (guide.empty()) {
        RunModal([this] {
            return prompts_.showMessage(this, "The user guide (user-guide.html) was not installed with the editor.",
                                        "Polyvane", wxOK | wxICON_INFORMATION);
        });
        return;
    }
    RunModal([this, &guide] {
        showWebPage(prompts_, this, wxFileName::FileNameToURL(wxFileName(guide)));
        return 0;
    });
}

void CMainDialog::OnHelpAbout()
{
    RunModal([this] {
        CAboutDialog about(prompts_);
        return about.DoModal(this);
    });
}

void CMainDialog::OnEditFaces()
{
    TakeListChanges();
    std::vector<int> faces = selectedFaces();
    if (faces.empty())
        return;
    fxDialog_.editState = mergeFaceAttributes(records_.store.triangles, faces);
    if (RunModal([this] { return fxDialog_.DoModal(this); }) != wxID_OK)
        return;
    ApplyFaceEdit(fxDialog_.editState, selectedFaces());
}

void CMainDialog::ApplyFaceEdit(const FaceEditState& state, const std::vector<int>& faces)
{
    std::vector<MeshTriangle>& triangles = records_.store.triangles;
    const std::vector<FaceAttributes> before = attributesOf(triangles, faces);
    applyFaceAttributes(state, triangles, faces);
    history_.record(triangles, faces, before);
    AfterFacesChanged();
}

void CMainDialog::OnEditUndo()
{
    if (history_.undo(records_.store))
        AfterFacesChanged();
}

void CMainDialog::OnEditRedo()
{
    if (history_.redo(records_.store))
        AfterFacesChanged();
}

void CMainDialog::AfterFacesChanged()
{
    records_.store.modified = history_.modified();
    FitFaceListToModel();
    RefreshFaceRows();
    RecheckModel();
    UpdateCommandStates();
}

void CMainDialog::OnModelCheck()
{
    if (!records_.store.modelOpen)
        return;
    if (!problems_)
        problems_ = new CProblemsWindow(this, *this);
    problems_->Show();
    RecheckModel();
}

void CMainDialog::RecheckModel()
{
    // Only a window on show is kept up to date.
    if (!problems_ || !problems_->IsShown())
        return;
    problems_->ShowFindings(checkOpenModel(records_.store, gameProfile(problems_->game())),
                            wxString::FromUTF8(displayableUtf8(records_.store.dataPath)));
}

void CMainDialog::OnCancel()
{
    OnClose();
}

void CMainDialog::OnClose()
{
    if (modalRuns_ > 0 || shutDown_)
        return;
    if (confirmDropModel(records_.store, *this))
        ShutDown();
}

void CMainDialog::ShutDown()
{
    shutDown_ = true;
    saveViewSettings(settings_, records_.viewState);
    saveWindowPlace(settings_, "Main", *this);
    saveWindowPlace(settings_, "View", *viewWindow_);
    settings_.flush();
    releaseModel(records_.store);
    // Once the model has let go of its files: Windows removes no file that is open.
    packageSession_.reset();
    viewWindow_->ReleaseGlContext();
    openDialog_.reset();
    // The view is our child and goes with us; the last window gone ends the run.
    Destroy();
}

void CMainDialog::OnCloseWindow(wxCloseEvent& event)
{
    if (!event.CanVeto()) {
        ShutDown();
        return;
    }
    event.Veto();
    OnClose();
}

void CMainDialog::OnCharHook(wxKeyEvent& event)
{
    // Keys of the view window bubble up here too: only this window's
    // shortcuts are ours to run there.
    auto* origin = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (origin && wxGetTopLevelParent(origin) != this) {
        if (wxGetTopLevelParent(origin) != viewWindow_ || !runShortcut(*GetMenuBar(), *this, event))
            event.Skip();
        return;
    }
    // While a menu is open its keys come from the menu bar: Escape closes the
    // menu, and only that.
    if (origin == GetMenuBar()) {
        event.Skip();
        return;
    }
    // And the view's shortcuts work here too, but for the keys the list
    // moves with.
    if (!isListKey(event) && runShortcut(*viewWindow_->GetMenuBar(), *viewWindow_, event))
        return;
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        OnEditFaces();
        break;
    case WXK_ESCAPE:
        OnCancel();
        break;
    default:
        event.Skip();
    }
}

void CMainDialog::RefreshFaceList()
{
    ModelStore& store = records_.store;
    records_.highlights.clear();
    buildShownFrame(store, records_.frameVertices);
    viewWindow_->RequestRedraw();

    faceList_->DeleteAllItems();
    // The faces read, which the list shows: fewer than the header says when the data file stops early.
    polyCountText_->SetLabel(wxString::Format("%u", static_cast<unsigned>(store.heldFaceCount())));
    vertexCountText_->SetLabel(wxString::Format("%u", static_cast<unsigned>(store.vertexCount())));
    faceList_->SetItemCount(static_cast<long>(store.heldFaceCount()));
    faceList_->Refresh();
    ShowStatus();
}

void CMainDialog::RefreshFaceRows()
{
    // The same faces with new attributes: the list keeps its rows, its
    // selection and its scroll position, and paints the rows on show anew.
    buildShownFrame(records_.store, records_.frameVertices);
    viewWindow_->RequestRedraw();
    faceList_->Refresh();
}

int CMainDialog::RunModal(const std::function<int()>& run)
{
    ++modalRuns_;
    const int result = run();
    --modalRuns_;
    return result;
}

std::optional<wxString> CMainDialog::ChooseFile(wxFileDialog& dialog)
{
    ++modalRuns_;
    std::optional<wxString> path = prompts_.chooseFile(dialog);
    --modalRuns_;
    return path;
}

std::optional<std::string> CMainDialog::chooseOpenPath()
{
    if (!openDialog_)
        return std::nullopt;
    if (records_.store.modelOpen)
        openDialog_->SetDirectory(ModelFolder());
    const std::optional<wxString> path = ChooseFile(*openDialog_);
    if (!path)
        return std::nullopt;
    return path->utf8_string();
}

std::optional<std::string> CMainDialog::chooseSavePath()
{
    wxFileDialog dialog(this, "Save As", folderOf(records_.store.dataPath), wxString(), kSaveAsFilter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const std::optional<wxString> chosen = ChooseFile(dialog);
    if (!chosen)
        return std::nullopt;
    wxString path = *chosen;
    if (!wxFileName(path).HasExt()) {
        path += ".3d";
        // The dialog asked about the name as typed, not about this one.
        if (wxFileExists(path) && !confirmReplace(path.utf8_string()))
            return std::nullopt;
    }
    return path.utf8_string();
}

bool CMainDialog::confirmReplace(const std::string& path)
{
    const wxString question = wxString::FromUTF8(path) + " already exists.\nDo you want to replace it?";
    return RunModal([this, &question] {
        return prompts_.showMessage(this, question, "Save As", wxYES_NO | wxICON_EXCLAMATION);
    }) == wxYES;
}

SaveAnswer CMainDialog::askSaveChanges()
{
    switch (RunModal([this] {
        return prompts_.showMessage(this, "Do you want to save?", "Polyvane", wxYES_NO | wxCANCEL | wxICON_QUESTION);
    })) {
    case wxYES:
        // Saved here as a package folder; the flow that asked then drops the model.
        if (packageModelOpen())
            return SavePackageAs(false) ? SaveAnswer::No : SaveAnswer::Cancel;
        return SaveAnswer::Yes;
    case wxNO:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

void CMainDialog::showFileError(const std::string& text, const std::string& path)
{
    // The path on a line of its own: the pairing rule may have looked for a
    // partner the user did not expect.
    const std::string message = path.empty() ? text : text + "\n" + path;
    RunModal([this, &message] {
        return prompts_.showMessage(this, wxString::FromUTF8(displayableUtf8(message)), "Polyvane Error",
                                    wxOK | wxICON_EXCLAMATION);
    });
}

void CMainDialog::setTitle(const std::string& title)
{
    title_ = title;
    UpdateCommandStates();
}

void CMainDialog::refreshFaceList()
{
    viewWindow_->ShowNewModel();
    RefreshFaceList();
}

void CMainDialog::stopPlayback()
{
    viewWindow_->StopPlayback();
}
