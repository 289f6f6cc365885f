/*
 * Keeps byte blocks alive through shared ownership while slices point into them, and joins or
 * compares two-piece contents.
 */
#include "shared_bytes.h"

#include <algorithm>

SharedBytes::SharedBytes(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size)
    : data_(bytes.get()), size_(size)
{
    owner_ = std::shared_ptr<const std::uint8_t[]>(std::move(bytes));
}

SharedBytes::SharedBytes(std::vector<std::uint8_t> bytes)
{
    // The pointer is taken from the vector in its final place, which the owner then keeps alive.
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    data_ = owner->data();
    size_ = owner->size();
    owner_ = std::move(owner);
}

SharedBytes SharedBytes::slice(std::size_t offset, std::size_t size) const
{
    SharedBytes part;
    part.owner_ = owner_;
    part.data_ = data_ + offset;
    part.size_ = size;
    return part;
}

std::vector<std::uint8_t> JoinedBytes::joined() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size());
    bytes.insert(bytes.end(), head.begin(), head.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

bool operator==(const JoinedBytes& a, const std::vector<std::uint8_t>& b)
{
    // Sizes are compared first, as std::equal would otherwise read past the end of b.
    return a.size() == b.size() && std::equal(a.head.begin(), a.head.end(), b.begin()) &&
           std::equal(a.tail.begin(), a.tail.end(), b.begin() + static_cast<std::ptrdiff_t>(a.head.size()));
}
