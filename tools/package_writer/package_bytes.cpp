/*
 * Appends numbers to one growing byte array, lowest byte first. The wider writers shift the value
 * and pass it on byte by byte, so the result does not depend on the byte order of the machine.
 */
#include "package_bytes.h"

#include <cstring>

void PackageBytes::u16(std::uint16_t value)
{
    u8(static_cast<std::uint8_t>(value));
    u8(static_cast<std::uint8_t>(value >> 8));
}

void PackageBytes::u32(std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        u8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PackageBytes::f32(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    u32(bits);
}

// The first byte holds the sign in 0x80, a continuation mark in 0x40 and six bits of the
// magnitude; later bytes hold seven bits each, with 0x80 as the mark. So -200 becomes C8 03: 200
// is 8 + 3 * 64.
void PackageBytes::compact(std::int32_t value)
{
    // Negating in 64 bits lets the smallest 32-bit value through without overflow.
    std::uint32_t magnitude = value < 0 ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(value))
                                        : static_cast<std::uint32_t>(value);
    std::uint8_t first = static_cast<std::uint8_t>((value < 0 ? 0x80 : 0) | (magnitude & 0x3F));
    magnitude >>= 6;
    if (magnitude)
        first |= 0x40;
    u8(first);
    while (magnitude) {
        std::uint8_t next = static_cast<std::uint8_t>(magnitude & 0x7F);
        magnitude >>= 7;
        if (magnitude)
            next |= 0x80;
        u8(next);
    }
}

void PackageBytes::raw(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

// The four bytes must have been appended before, since patching does not grow the array.
void PackageBytes::patchU32(std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes_[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}
