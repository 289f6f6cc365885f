/*
 * Builds the larger reads on u8() and u32(), so running past the window shows up as the reader's
 * lasting failure and a zero.
 */
#include "byte_reader.h"

#include <cstring>

void ByteReader::fail(std::size_t at)
{
    if (!failed_) {
        failed_ = true;
        failedAt_ = at;
    }
}

float ByteReader::f32()
{
    const std::uint32_t bits = u32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::int32_t ByteReader::compact()
{
    const std::size_t at = pos_;
    const std::uint8_t first = u8();
    const bool negative = (first & 0x80) != 0;
    std::int64_t value = first & 0x3F;
    bool more = (first & 0x40) != 0;
    int shift = 6;
    // The bytes 0x41 0x02 give 1 + (2 << 6) = 129. A fifth byte adds all its 8 bits at shift 27,
    // which can pass 31 bits, hence the 64-bit sum.
    for (int i = 1; more && i < 5; ++i) {
        const std::uint8_t next = u8();
        value |= static_cast<std::int64_t>(i < 4 ? next & 0x7F : next) << shift;
        more = i < 4 && (next & 0x80) != 0;
        shift += 7;
    }
    if (!ok())
        return 0;
    if (value > 0x7FFFFFFF) {
        fail(at);
        return 0;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::size_t ByteReader::count(std::size_t minElementSize)
{
    const std::size_t at = pos_;
    const std::int32_t n = compact();
    if (!ok())
        return 0;
    // Dividing avoids a product that could overflow: with 10 bytes left and 4 an element, 3 is
    // refused.
    if (n < 0 || (minElementSize > 0 && static_cast<std::size_t>(n) > remaining() / minElementSize)) {
        fail(at);
        return 0;
    }
    return static_cast<std::size_t>(n);
}

void ByteReader::seek(std::size_t offset)
{
    if (failed_)
        return;
    if (offset < begin_ || offset > end_) {
        fail(pos_);
        return;
    }
    pos_ = offset;
}
