#pragma once
// Undo and Redo of face edits. A step keeps, for each face it touched, the
// attribute bytes (style and flags, material number) before and after, so
// many steps over tens of thousands of faces stay small; a step may also add
// faces on vertices of their own at the end of the model, which Undo takes
// off again. The model counts as modified whenever the undo position is not
// the one last saved.

#include "anim_format.h"
#include "mesh_format.h"
#include "model_store.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct FaceAttributes {
    std::uint8_t polyType = 0;
    std::uint8_t material = 0;
};

// The attribute bytes of the faces, in their order.
std::vector<FaceAttributes> attributesOf(const std::vector<MeshTriangle>& triangles, const std::vector<int>& faces);

// Faces added at the end of the model on new vertices at the end of every
// frame, with both headers as they were before and are after.
struct ModelGrowth {
    MeshDataHeader headerBefore;
    MeshDataHeader headerAfter;
    AnimHeader animHeaderBefore;
    AnimHeader animHeaderAfter;
    std::vector<MeshTriangle> faces;
    std::vector<Frame> vertexWords; // each frame's new vertices, in its layout
};

// Puts the growth on the model (forward) or takes it off again.
void applyGrowth(ModelStore& store, const ModelGrowth& growth, bool forward);

class EditHistory {
public:
    // Past this many face changes held in all, the oldest steps are forgotten.
    static constexpr std::size_t kMaxHeldChanges = std::size_t{4} << 20;

    // One edit, done already: the faces held `before` ahead of it and hold
    // what triangles shows now; growth, when given, was applied after them.
    // Steps that were undone are forgotten.
    void record(const std::vector<MeshTriangle>& triangles, const std::vector<int>& faces,
                const std::vector<FaceAttributes>& before, std::optional<ModelGrowth> growth = std::nullopt);
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    // Each returns false, changing nothing, when there is no step to take.
    bool undo(ModelStore& store);
    bool redo(ModelStore& store);

    // The faces as they are now were just written to the model's file.
    void markSaved() { savedPosition_ = position_; }
    bool modified() const { return savedPosition_ != position_; }
    // A model newly read: nothing to undo or redo, and as saved.
    void clear();

private:
    struct Change {
        std::uint32_t face;
        FaceAttributes before;
        FaceAttributes after;
    };
    struct Step {
        std::vector<Change> changes;
        std::optional<ModelGrowth> growth;
        std::size_t size() const { return changes.size() + (growth ? growth->vertexWords.size() + 1 : 0); }
    };

    static void put(ModelStore& store, const Step& step, bool forward);
    void forgetOldest();

    std::vector<Step> steps_;
    std::size_t position_ = 0; // steps before it are done, those from it on undone
    // Empty once the saved position was forgotten or undone and then replaced.
    std::optional<std::size_t> savedPosition_ = 0;
    std::size_t heldChanges_ = 0;
};
