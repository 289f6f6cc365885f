#pragma once
// Bytes held once and shared without copies: a package file's whole
// content, and the stretches of it an extracted file is made of. Whoever
// holds a stretch keeps the whole alive, so no stretch outlives its bytes;
// the bytes never change once they are shared.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class SharedBytes {
public:
    SharedBytes() = default;
    // Takes bytes[0, size) over.
    SharedBytes(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size);
    // Takes the vector over, as it stands.
    explicit SharedBytes(std::vector<std::uint8_t> bytes);
    // Takes over records that are held as their bytes and nothing else
    // (MeshTriangle): the bytes of one after the other.
    template <typename Record>
    static SharedBytes ofRecords(std::vector<Record> records)
    {
        static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) == sizeof(Record::bytes),
                      "a record must be its bytes");
        auto owner = std::make_shared<const std::vector<Record>>(std::move(records));
        SharedBytes shared;
        shared.data_ = reinterpret_cast<const std::uint8_t*>(owner->data());
        shared.size_ = owner->size() * sizeof(Record);
        shared.owner_ = std::move(owner);
        return shared;
    }

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    const std::uint8_t* begin() const { return data_; }
    const std::uint8_t* end() const { return data_ + size_; }
    const std::uint8_t& operator[](std::size_t i) const { return data_[i]; }

    // Bytes [offset, offset + size) of these, which the caller has checked
    // lie inside them; shared, not copied.
    SharedBytes slice(std::size_t offset, std::size_t size) const;

private:
    std::shared_ptr<const void> owner_;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// A file's bytes in two pieces: a head of its own (a header the file was
// given), then a tail shared from bytes held elsewhere (the frames as the
// package file holds them, the face records rebuilt from it). Written one
// after the other; no copy joins them.
struct JoinedBytes {
    JoinedBytes() = default;
    JoinedBytes(std::vector<std::uint8_t> head, SharedBytes tail = {}) : head(std::move(head)), tail(std::move(tail)) {}

    std::size_t size() const { return head.size() + tail.size(); }
    std::uint8_t operator[](std::size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
    // The pieces as one, for a holder that must not keep the tail's whole alive.
    std::vector<std::uint8_t> joined() const;

    std::vector<std::uint8_t> head;
    SharedBytes tail;
};

bool operator==(const JoinedBytes& a, const std::vector<std::uint8_t>& b);
