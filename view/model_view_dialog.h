#pragma once
// "View of Model": the 3D view window owned by the main window. It draws the
// frame on show, turns and moves the camera with the mouse, picks faces into
// the main window's list and plays the animation.

#include "frame_geometry.h"
#include "highlight_set.h"
#include "material_pass.h"
#include "model_store.h"
#include "playback.h"
#include "playback_timer.h"
#include "scene_buffers.h"
#include "skin_textures.h"
#include "view_owner.h"
#include "view_state.h"

#include <wx/frame.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class wxGLCanvas;
class wxGLContext;
class wxIdleEvent;
class wxKeyEvent;
class wxMouseEvent;

class CModelViewDialog : public wxFrame {
public:
    CModelViewDialog(ModelStore& store, FrameVertexBuffer& frameVertices, const HighlightSet& highlights,
                     ViewState& viewState);
    ~CModelViewDialog() override;

    // The owned frame (floats on its owner, no taskbar button) titled "View of
    // Model", with its whole menu; not shown yet.
    bool Create(wxWindow* owner, ViewOwner& ownerOps);

    // Draws the whole scene and presents it; withBand adds the rubber band.
    void DrawScene(bool withBand);
    // The picture is out of date: one DrawScene follows once the event loop
    // is idle, however many requests come before.
    void RequestRedraw();
    // A picture was asked for and is not drawn yet.
    bool RedrawPending() const { return redrawPending_; }
    // Fixed GL state and projection for the current client size.
    void InitGlState();
    void StopPlayback();
    void ReleaseGlContext();
    // Loads the view's resources; once at start-up, before any Create.
    static void InitResources();

    // Where "Couldn't Initialize OpenGL Window" goes; a message box unless replaced.
    using MessageSink = std::function<void(const wxString& text)>;
    void SetMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
    // Told each time a picture is presented; for measuring what the user waits for.
    using SwapWatcher = std::function<void()>;
    void SetSwapWatcher(SwapWatcher watcher) { swapWatcher_ = std::move(watcher); }

    // Menu commands, callable directly.
    void OnDisplayWireframe();
    void OnDisplaySolid();
    void OnDisplayBoundingBox();
    void OnDisplayAntialias();
    // Textured and Colour by Material exclude each other: checking one clears the other.
    void OnDisplayTextured();
    void OnDisplayColourByMaterial();
    void OnDisplayFrameModel();
    void OnDisplayResetView();
    void OnAnimPlay();
    void OnAnimPause();
    // Space: Pause while playing, else Play.
    void OnAnimPlayPause();
    void OnAnimStop();
    void OnAnimForward();
    void OnAnimBack();
    // The rate is shown and set; it holds over the chosen sequence's RATE.
    void OnAnimSpeed();
    // index into the package's sequences; -1: every frame. The frame on show
    // goes to the sequence's first; the sequence's RATE, when it has one, is
    // the rate from here on.
    void OnAnimSequence(int index);
    // index into the meshes the package imports the pair as: their
    // sequences, skins and mirroring; every frame again.
    void OnAnimMesh(int index);

    // A model was opened (or failed to): every frame again, the Sequence menu
    // and the skins from its package, the title; the camera frames the frame
    // on show in the three-quarter view (no model: the starting camera).
    void ShowNewModel();
    // The model's files moved (a package file's mesh saved as a package
    // folder): the Mesh menu and the skins from the package found there; the
    // frame on show, the sequence and the camera stay.
    void ShowMovedModel();
    // The sequence Play and the steps keep to; null for every frame.
    const MeshSequence* ChosenSequence() const;

    // Frames a second Play steps at: the chosen sequence's RATE, else the set rate.
    int PlaybackRate() const;
    bool IsPlaying() const { return timer_->IsRunning(); }
    int PlaybackInterval() const { return timer_->Interval(); }
    // Puts in another playback timer (tests: a HandDrivenTimer on this
    // window with PLAYBACK_TIMER_ID); the one in use stops.
    void UsePlaybackTimer(std::unique_ptr<PlaybackTimer> timer);
    wxGLCanvas* Canvas() const { return canvas_; }

private:
    bool CreateGlContext();
    bool MakeCurrent();
    void ReportGlFailure();
    void ToggleDisplay(std::int32_t& field, int commandId);
    void StepAndRedraw(FrameStep step);
    void FillMeshMenu();
    void FillSequenceMenu();
    void UpdateTitle();

    // Frames what is shown for the canvas's aspect; false without a vertex to frame.
    bool FrameShownModel();
    // The canvas in the pixels GL draws and picks in: the toolkit's units
    // scaled where they are not pixels (GTK or macOS at 200 %).
    wxSize PixelSize() const;
    ViewPoint PixelOf(const wxMouseEvent& event) const;

    void OnPaint();
    void OnIdle(wxIdleEvent& event);
    void OnSize();
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnRButtonDown(wxMouseEvent& event);
    void OnRButtonUp(wxMouseEvent& event);
    void OnMButtonDown(wxMouseEvent& event);
    void OnMButtonUp(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnTimer();
    void OnClose(wxCloseEvent& event);
    void PickAt(ViewPoint p);
    void CaptureMouseOnce();
    void ReleaseMouseWhenIdle();

    ModelStore& store_;
    FrameVertexBuffer& frameVertices_;
    const HighlightSet& highlights_;
    ViewState& state_;
    ViewOwner* ownerOps_ = nullptr;

    wxGLCanvas* canvas_ = nullptr;
    wxGLContext* glContext_ = nullptr;
    // The fixed state and projection are due (again) once the context is current
    // on a shown canvas of non-zero height.
    bool glStateStale_ = true;
    bool glFailureReported_ = false;
    bool redrawPending_ = false;
    SwapWatcher swapWatcher_;
    std::vector<std::uint32_t> pickRecords_;
    SkinTextures skins_;
    // The skins are (re)loaded at the first textured drawing after an open.
    bool skinsStale_ = true;
    MaterialPass materialPass_;
    int sequenceIndex_ = -1; // into the package's sequences; -1: every frame
    int sequenceRate_ = 0;   // the chosen sequence's RATE; 0: none, or overridden
    SceneBuffers sceneBuffers_;
    std::unique_ptr<PlaybackTimer> timer_;
    MessageSink messageSink_;
};
