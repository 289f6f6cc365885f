#include "edit_history.h"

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

void EditHistory::record(const std::vector<MeshTriangle>& triangles, const std::vector<int>& faces,
                         const std::vector<FaceAttributes>& before)
{
    for (std::size_t i = position_; i < steps_.size(); ++i)
        heldChanges_ -= steps_[i].size();
    steps_.resize(position_);
    if (savedPosition_ && *savedPosition_ > position_)
        savedPosition_.reset(); // the saved faces lay on the branch just dropped

    Step step;
    step.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size() && i < before.size(); ++i) {
        const MeshTriangle& triangle = triangles[static_cast<std::size_t>(faces[i])];
        step.push_back({static_cast<std::uint32_t>(faces[i]), before[i], {triangle.polyType(), triangle.materialIndex()}});
    }
    heldChanges_ += step.size();
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    while (heldChanges_ > kMaxHeldChanges && steps_.size() > 1)
        forgetOldest();
}

void EditHistory::forgetOldest()
{
    heldChanges_ -= steps_.front().size();
    steps_.erase(steps_.begin());
    --position_;
    if (savedPosition_)
        savedPosition_ = *savedPosition_ == 0 ? std::optional<std::size_t>() : *savedPosition_ - 1;
}

void EditHistory::put(std::vector<MeshTriangle>& triangles, const Step& step, bool forward)
{
    for (const Change& change : step) {
        if (change.face >= triangles.size())
            continue;
        const FaceAttributes& value = forward ? change.after : change.before;
        MeshTriangle& triangle = triangles[change.face];
        triangle.setPolyType(value.polyType);
        triangle.setMaterialIndex(value.material);
    }
}

bool EditHistory::undo(std::vector<MeshTriangle>& triangles)
{
    if (!canUndo())
        return false;
    --position_;
    put(triangles, steps_[position_], false);
    return true;
}

bool EditHistory::redo(std::vector<MeshTriangle>& triangles)
{
    if (!canRedo())
        return false;
    put(triangles, steps_[position_], true);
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
