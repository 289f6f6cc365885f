#pragma once
// The faces the view draws red: a mirror of the face list's selection.

#include <cstddef>
#include <cstdint>
#include <vector>

class HighlightSet {
public:
    void clear();
    // Faces arrive in ascending order, each once.
    void add(std::int32_t face);
    const std::vector<std::int32_t>& faces() const { return faces_; }
    bool empty() const { return faces_.empty(); }
    // Constant time, for drawing.
    bool contains(std::size_t face) const { return face < marks_.size() && marks_[face] != 0; }

private:
    std::vector<std::int32_t> faces_;
    std::vector<std::uint8_t> marks_;
};
