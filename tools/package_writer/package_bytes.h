#pragma once
// Little-endian bytes of a package file as they are written, with the
// engine's compact indices.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PackageBytes {
public:
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void f32(float value);
    void compact(std::int32_t value);
    void raw(const void* data, std::size_t size);
    // Overwrites four bytes at offset, for offsets known only later.
    void patchU32(std::size_t offset, std::uint32_t value);

private:
    std::vector<std::uint8_t> bytes_;
};
