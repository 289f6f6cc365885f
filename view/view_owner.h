#pragma once
// What the view window asks of the main window that owns it: the face list's
// selection after a pick, the highlight sync, and closing.

class ViewOwner {
public:
    virtual ~ViewOwner() = default;

    // The row becomes selected and focused.
    virtual void SelectFace(int index) = 0;
    // The row loses selection and focus.
    virtual void DeselectFace(int index) = 0;
    // Every row loses its selection; the focus stays.
    virtual void ClearFaceSelection() = 0;
    virtual void SelectOnlyFace(int index) = 0;
    // The list scrolls, if need be, so the row is in sight.
    virtual void EnsureFaceVisible(int index) = 0;
    // Rebuilds the HighlightSet from the list's selection and asks the view
    // for a redraw.
    virtual void SyncHighlightSet() = 0;
    // The view's close box: the main window's close flow.
    virtual void OnFileExit() = 0;
};
