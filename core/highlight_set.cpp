/*
 * Keeps one mark byte per face, a running count, and a sorted face list rebuilt on demand. Each
 * change to the marks must also update count_ and set facesStale_, or size() and faces() would
 * disagree with contains().
 */
#include "highlight_set.h"

#include <algorithm>

void HighlightSet::clear()
{
    if (count_ == 0)
        return;
    // The marks keep their length, so selecting again needs no new memory.
    std::fill(marks_.begin(), marks_.end(), 0);
    count_ = 0;
    facesStale_ = true;
}

void HighlightSet::add(std::int32_t face)
{
    if (face < 0)
        return;
    const auto index = static_cast<std::size_t>(face);
    if (index >= marks_.size())
        marks_.resize(index + 1, 0);
    // Adding a selected face again must not count it twice.
    if (marks_[index] != 0)
        return;
    marks_[index] = 1;
    ++count_;
    facesStale_ = true;
}

void HighlightSet::remove(std::int32_t face)
{
    if (face < 0 || !contains(static_cast<std::size_t>(face)))
        return;
    marks_[static_cast<std::size_t>(face)] = 0;
    --count_;
    facesStale_ = true;
}

void HighlightSet::addAll(std::size_t count)
{
    if (marks_.size() < count)
        marks_.resize(count, 0);
    std::fill(marks_.begin(), marks_.begin() + static_cast<std::ptrdiff_t>(count), 1);
    // Counted over all marks, since faces at or beyond count keep theirs: with face 9 selected,
    // addAll(4) gives 5.
    count_ = static_cast<std::size_t>(std::count(marks_.begin(), marks_.end(), 1));
    facesStale_ = true;
}

void HighlightSet::invert(std::size_t count)
{
    if (marks_.size() < count)
        marks_.resize(count, 0);
    for (std::size_t face = 0; face < count; ++face)
        marks_[face] = marks_[face] != 0 ? 0 : 1;
    count_ = static_cast<std::size_t>(std::count(marks_.begin(), marks_.end(), 1));
    facesStale_ = true;
}

const std::vector<std::int32_t>& HighlightSet::faces() const
{
    // Walking the marks by index gives ascending order. The returned reference stays, but its
    // content changes at the first call after a change.
    if (facesStale_) {
        faces_.clear();
        faces_.reserve(count_);
        for (std::size_t face = 0; face < marks_.size(); ++face)
            if (marks_[face] != 0)
                faces_.push_back(static_cast<std::int32_t>(face));
        facesStale_ = false;
    }
    return faces_;
}
