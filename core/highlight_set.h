#pragma once
// The editor's selection: the faces the user chose, kept here whichever
// window chose them. The face list shows it, the view draws it red, and the
// commands read it; nothing reads it back from a window.

#include <cstddef>
#include <cstdint>
#include <vector>

class HighlightSet {
public:
    void clear();
    void add(std::int32_t face);
    void remove(std::int32_t face);
    // Faces 0 to count - 1, all of them, or each flipped.
    void addAll(std::size_t count);
    void invert(std::size_t count);
    // The selected faces in ascending order.
    const std::vector<std::int32_t>& faces() const;
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Constant time, for drawing and for the list's rows.
    bool contains(std::size_t face) const { return face < marks_.size() && marks_[face] != 0; }

private:
    std::vector<std::uint8_t> marks_;
    std::size_t count_ = 0;
    // Built from the marks when asked for after a change.
    mutable std::vector<std::int32_t> faces_;
    mutable bool facesStale_ = false;
};
