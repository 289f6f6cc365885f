#pragma once
// What the view window asks of the main window that owns it: changes of the
// editor's selection after a pick, showing them, and closing.

class ViewOwner {
public:
    virtual ~ViewOwner() = default;

    // The face becomes selected; its row gets the list's focus.
    virtual void SelectFace(int index) = 0;
    // The face is selected no more.
    virtual void DeselectFace(int index) = 0;
    // No face stays selected; the list's focus stays where it was.
    virtual void ClearFaceSelection() = 0;
    virtual void SelectOnlyFace(int index) = 0;
    // The list scrolls, if need be, so the row is in sight.
    virtual void EnsureFaceVisible(int index) = 0;
    // The selection changed: the face list and the view show it.
    virtual void SyncHighlightSet() = 0;
    // The view's close box: the main window's close flow.
    virtual void OnFileExit() = 0;
};
