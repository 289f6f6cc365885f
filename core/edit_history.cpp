/*
 * Keeps edits as a row of steps with position_ as the cursor: undo puts back the step before it,
 * redo the step at it, and record cuts off what lies after it. Attribute changes are put by face
 * number, growth by lengthening or shortening the ends of the lists, so steps must be taken
 * strictly in order.
 */
#include "edit_history.h"

#include <algorithm>

// Face numbers index triangles unchecked, so each must be that of a held face.
std::vector<FaceAttributes> attributesOf(const std::vector<MeshTriangle>& triangles, const std::vector<int>& faces)
{
    std::vector<FaceAttributes> attributes;
    attributes.reserve(faces.size());
    for (int face : faces) {
        const MeshTriangle& triangle = triangles[static_cast<std::size_t>(face)];
        attributes.push_back({triangle.polyType(), triangle.materialIndex()});
    }
    return attributes;
}

void applyGrowth(ModelStore& store, const ModelGrowth& growth, bool forward)
{
    const std::size_t frames = std::min(store.frames.size(), growth.vertexWords.size());
    if (forward) {
        store.triangles.insert(store.triangles.end(), growth.faces.begin(), growth.faces.end());
        for (std::size_t f = 0; f < frames; ++f)
            store.frames[f].insert(store.frames[f].end(), growth.vertexWords[f].begin(), growth.vertexWords[f].end());
    } else {
        // The min keeps the unsigned subtraction from wrapping when fewer faces are held than the
        // step added.
        store.triangles.resize(store.triangles.size() - std::min(store.triangles.size(), growth.faces.size()));
        for (std::size_t f = 0; f < frames; ++f)
            store.frames[f].resize(store.frames[f].size() - std::min(store.frames[f].size(), growth.vertexWords[f].size()));
    }
    store.header = forward ? growth.headerAfter : growth.headerBefore;
    store.animHeader = forward ? growth.animHeaderAfter : growth.animHeaderBefore;
    // Set on undo too, as taking vertices off changes the frames just as adding them does.
    store.framesEdited = true;
}

void EditHistory::record(const std::vector<MeshTriangle>& triangles, const std::vector<int>& faces,
                         const std::vector<FaceAttributes>& before, std::optional<ModelGrowth> growth)
{
    for (std::size_t i = position_; i < steps_.size(); ++i)
        heldChanges_ -= steps_[i].size();
    steps_.resize(position_);
    // With a save at 3 and the cursor undone to 1, a new edit means position 3 no longer stands
    // for the saved faces; a save at 1 stays valid.
    if (savedPosition_ && *savedPosition_ > position_)
        savedPosition_.reset(); // the saved faces lay on the branch just dropped

    Step step;
    step.changes.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size() && i < before.size(); ++i) {
        const MeshTriangle& triangle = triangles[static_cast<std::size_t>(faces[i])];
        step.changes.push_back(
            {static_cast<std::uint32_t>(faces[i]), before[i], {triangle.polyType(), triangle.materialIndex()}});
    }
    step.growth = std::move(growth);
    heldChanges_ += step.size();
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    // The newest step stays even when it alone is over the limit, so the last edit can still be
    // undone.
    while (heldChanges_ > kMaxHeldChanges && steps_.size() > 1)
        forgetOldest();
}

// record calls this with position_ at the end and at least two steps held, so position_ cannot
// wrap. Positions shift down by one: a save at 3 becomes 2, while a save at 0 can no longer be
// reached and is emptied.
void EditHistory::forgetOldest()
{
    heldChanges_ -= steps_.front().size();
    steps_.erase(steps_.begin());
    --position_;
    if (savedPosition_)
        savedPosition_ = *savedPosition_ == 0 ? std::optional<std::size_t>() : *savedPosition_ - 1;
}

void EditHistory::put(ModelStore& store, const Step& step, bool forward)
{
    // The faces a step added come after the faces it changed, and go before them.
    if (step.growth && !forward)
        applyGrowth(store, *step.growth, false);
    std::vector<MeshTriangle>& triangles = store.triangles;
    for (const Change& change : step.changes) {
        if (change.face >= triangles.size())
            continue;
        const FaceAttributes& value = forward ? change.after : change.before;
        MeshTriangle& triangle = triangles[change.face];
        triangle.setPolyType(value.polyType);
        triangle.setMaterialIndex(value.material);
    }
    if (step.growth && forward)
        applyGrowth(store, *step.growth, true);
}

bool EditHistory::undo(ModelStore& store)
{
    if (!canUndo())
        return false;
    // position_ drops first because the step to undo is the one before it; redo puts its step
    // first, then advances.
    --position_;
    put(store, steps_[position_], false);
    return true;
}

bool EditHistory::redo(ModelStore& store)
{
    if (!canRedo())
        return false;
    put(store, steps_[position_], true);
    ++position_;
    return true;
}

void EditHistory::clear()
{
    steps_.clear();
    position_ = 0;
    savedPosition_ = 0;
    heldChanges_ = 0;
}
