#pragma once
// Bounded little-endian reading of a package file held in memory. Every read
// is checked against the end of the window being read (the whole file, or one
// object's bytes); the first read that does not fit marks the reader failed at
// its offset, and every later read then gives zero, so a parser may read a
// record through and check once.

#include "byte_order.h"

#include <cstddef>
#include <cstdint>

class ByteReader {
public:
    // Reads data[begin, end); offsets are counted from data, as the file's are.
    ByteReader(const std::uint8_t* data, std::size_t begin, std::size_t end)
        : data_(data), begin_(begin), pos_(begin), end_(end)
    {
    }

    bool ok() const { return !failed_; }
    std::size_t pos() const { return pos_; }
    std::size_t end() const { return end_; }
    std::size_t remaining() const { return failed_ ? 0 : end_ - pos_; }
    // The offset of the first failed read (or of the value refused by fail()).
    std::size_t failedAt() const { return failedAt_; }

    // Marks the reader failed at offset at, unless it failed already.
    void fail(std::size_t at);

    // Inline: meshes are read a field at a time, tens of thousands of them.
    std::uint8_t u8()
    {
        const std::uint8_t* p = take(1);
        return p ? *p : 0;
    }
    std::uint16_t u16()
    {
        const std::uint8_t* p = take(2);
        return p ? readU16LE(p) : 0;
    }
    std::uint32_t u32()
    {
        const std::uint8_t* p = take(4);
        return p ? readU32LE(p) : 0;
    }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    float f32();
    // The engine's compact index: sign and 6 bits, then 7 bits a byte, at most 5 bytes.
    std::int32_t compact();
    // A compact count of elements of at least minElementSize bytes each;
    // fails (and gives 0) when it is negative or the rest cannot hold them.
    std::size_t count(std::size_t minElementSize);
    // The next n bytes, or null (failed) when fewer are left.
    const std::uint8_t* take(std::size_t n)
    {
        if (failed_ || n > end_ - pos_) {
            fail(pos_);
            return nullptr;
        }
        const std::uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    void skip(std::size_t n) { take(n); }
    // Moves to an offset inside the window; fails when it lies outside.
    void seek(std::size_t offset);

private:
    const std::uint8_t* data_;
    std::size_t begin_;
    std::size_t pos_;
    std::size_t end_;
    bool failed_ = false;
    std::size_t failedAt_ = 0;
};
