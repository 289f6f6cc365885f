/*
 * Rebuilds an animation file in memory with vertices added to or taken off the end of every frame.
 * heldAnimFile reads the file with animReadLimit as the bound, takes the words the file lacks from
 * the store's frames and hands both to resizedAnimFile, which splices them in and sets the new
 * frame-size field. Nothing is written to disk here: the caller gets the bytes and whether they
 * differ from the file, or an error code.
 */
#include "anim_file_bytes.h"

#include "file_error.h"
#include "file_io.h"

#include <algorithm>

std::optional<std::vector<std::uint8_t>> resizedAnimFile(const std::vector<std::uint8_t>& file,
                                                         std::size_t fileVertexBytes, std::size_t keptBytes,
                                                         const std::vector<Frame>& appended)
{
    if (file.size() < kAnimHeaderSize || keptBytes > fileVertexBytes)
        return std::nullopt;
    const std::uint16_t frameCount = readU16LE(&file[0]);
    const std::size_t field = readU16LE(&file[2]);
    // Frames that overlap share bytes and cannot each grow on their own, so a field below the
    // vertex bytes is refused. A single frame has no next one to overlap, so that test is left out
    // for it.
    if (appended.size() != frameCount || (frameCount > 1 && field < fileVertexBytes) ||
        heldFramesIn(file.size(), static_cast<std::uint16_t>(field), fileVertexBytes, frameCount) < frameCount)
        return std::nullopt;
    const std::size_t addedBytes = appended.empty() ? 0 : appended.front().size() * sizeof(std::uint32_t);
    for (const Frame& words : appended)
        if (words.size() * sizeof(std::uint32_t) != addedBytes)
            return std::nullopt;
    // The padding beyond each frame's vertices stays: the field changes as the vertices do.
    if (field + keptBytes + addedBytes < fileVertexBytes || field + keptBytes + addedBytes - fileVertexBytes > 0xFFFF)
        return std::nullopt;
    // Adding before subtracting keeps the unsigned sum from wrapping when frames shrink. Field 40
    // with 32 vertex bytes, 24 kept and none added gives 32: the 8 padding bytes stay.
    const std::size_t newField = field + keptBytes + addedBytes - fileVertexBytes;

    const auto at = [&file](std::size_t offset) { return file.begin() + static_cast<std::ptrdiff_t>(offset); };
    std::vector<std::uint8_t> out(file.begin(), at(kAnimHeaderSize));
    out.reserve(file.size() + frameCount * addedBytes);
    writeU16LE(&out[2], static_cast<std::uint16_t>(newField));
    for (std::size_t f = 0; f < frameCount; ++f) {
        const std::size_t start = kAnimHeaderSize + f * field;
        out.insert(out.end(), at(start), at(start + keptBytes));
        for (std::uint32_t word : appended[f]) {
            std::uint8_t bytes[4];
            writeU32LE(bytes, word);
            out.insert(out.end(), bytes, bytes + 4);
        }
        // The padding up to the next frame; after the last, whatever the file holds.
        const std::size_t end = f + 1 < frameCount ? start + field : file.size();
        // Copying resumes after all fileVertexBytes, not after keptBytes, which is what drops the
        // vertices taken off.
        out.insert(out.end(), at(start + fileVertexBytes), at(end));
    }
    // Without frames the loop copies nothing, so what follows the header is carried over here.
    if (frameCount == 0)
        out.insert(out.end(), at(kAnimHeaderSize), file.end());
    return out;
}

std::size_t animReadLimit(const ModelStore& store)
{
    const std::size_t frameSpan = std::max<std::size_t>(store.animHeader.frameSizeField(), store.frameBytes());
    return kAnimHeaderSize + std::size_t{store.frameCount()} * frameSpan + (std::size_t{16} << 20);
}

HeldAnimFile heldAnimFile(const ModelStore& store)
{
    HeldAnimFile held;
    if (store.isIncomplete() || store.frames.size() < store.frameCount()) {
        held.error = ErrIncompleteModel;
        return held;
    }
    const std::optional<std::string> file = readWholeFile(store.animPath, animReadLimit(store));
    if (!file) {
        held.error = ErrReadFailed;
        return held;
    }
    const std::vector<std::uint8_t> bytes(file->begin(), file->end());
    // The vertices both the file and the store hold are the file's; the rest are the store's.
    const std::size_t vertexBytes = vertexSize(store.animLayout());
    const std::size_t words = wordsPerVertex(store.animLayout());
    // A file of 100 vertices and a store of 102 keep 100 and append 2 to each frame. Only words
    // past kept come from the store, so a change there to a vertex the file also holds does not
    // reach the bytes.
    const std::size_t kept = std::min<std::size_t>(store.animFileVertexCount, store.vertexCount());
    std::vector<Frame> appended;
    appended.reserve(store.frameCount());
    for (std::size_t f = 0; f < store.frameCount(); ++f) {
        const Frame& frame = store.frames[f];
        if (frame.size() < store.frameWords()) {
            held.error = ErrIncompleteModel;
            return held;
        }
        appended.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(kept * words),
                              frame.begin() + static_cast<std::ptrdiff_t>(store.frameWords()));
    }
    std::optional<std::vector<std::uint8_t>> resized =
        resizedAnimFile(bytes, store.animFileVertexCount * vertexBytes, kept * vertexBytes, appended);
    if (!resized) {
        held.error = ErrUnexpectedEnd;
        return held;
    }
    // Compared before the move, which takes the contents out of resized.
    held.differsFromFile = *resized != bytes;
    held.bytes = std::move(*resized);
    return held;
}
