#include "highlight_set.h"

void HighlightSet::clear()
{
    for (std::int32_t face : faces_)
        marks_[static_cast<std::size_t>(face)] = 0;
    faces_.clear();
}

void HighlightSet::add(std::int32_t face)
{
    if (face < 0)
        return;
    const auto index = static_cast<std::size_t>(face);
    if (index >= marks_.size())
        marks_.resize(index + 1, 0);
    if (marks_[index] != 0)
        return;
    marks_[index] = 1;
    faces_.push_back(face);
}
