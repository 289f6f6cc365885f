/*
 * Adds one reference face to a target pair by checking first, building the new animation bytes
 * apart, and writing to the target last. The checks cover the target's animation header, frame
 * lengths and 16-bit counts, then the reference's corner numbers. The corner positions of each
 * source frame are then decoded, mirrored if asked, and encoded again in the target's layout.
 * Triangles and header change only after the last return that reports an error, so a refused call
 * leaves the pair as it was.
 */
#include "weapon_triangle.h"

#include "anim_file_bytes.h"
#include "face_matching.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kNewVertices = 3;

} // namespace

const char* weaponErrorText(WeaponError error)
{
    switch (error) {
    case WeaponError::None:
        return "";
    case WeaponError::FrameCountsDiffer:
        return "the two animations do not have the same number of frames";
    case WeaponError::AnimationShort:
        return "the animation file does not hold every frame its header counts";
    case WeaponError::FramesOverlap:
        return "the animation file's frames overlap (its frame size is smaller than its vertices)";
    case WeaponError::TooManyFaces:
        return "the model already has the most faces a data file can count";
    case WeaponError::TooManyVertices:
        return "three more vertices would not fit in the model's vertex count or frame size";
    case WeaponError::MissingVertex:
        return "the reference's weapon triangle names a vertex its frames do not hold";
    case WeaponError::LayoutWouldChange:
        return "three more vertices would make the animation file's frames read as the other layout";
    }
    // The switch has no default, so a value outside the enumerators ends here with the same empty
    // text as None.
    return "";
}

WeaponError addWeaponTriangle(WeaponTarget target, const WeaponSource& source, WeaponAdded& out)
{
    if (target.animFile.size() < kAnimHeaderSize)
        return WeaponError::AnimationShort;
    AnimHeader header;
    std::memcpy(header.bytes.data(), target.animFile.data(), kAnimHeaderSize);
    const std::size_t frameCount = header.frameCount();
    if (source.frames.size() != frameCount)
        return WeaponError::FrameCountsDiffer;
    const std::size_t vertexCount = target.header.vertexCount();
    // The bytes of a frame's vertices alone; the header's frame-size field may be larger, and the
    // difference is padding.
    const std::size_t frameBytes = vertexSize(target.layout) * vertexCount;
    const std::size_t field = header.frameSizeField();
    // Frames can overlap only when there are at least two, so a single frame passes whatever its
    // field says.
    if (frameCount > 1 && field < frameBytes)
        return WeaponError::FramesOverlap;
    if (heldFramesIn(target.animFile.size(), header.frameSizeField(), frameBytes, header.frameCount()) < frameCount)
        return WeaponError::AnimationShort;
    // One more face would wrap the 16-bit count from 65535 to 0.
    if (target.header.faceCount() == 0xFFFF)
        return WeaponError::TooManyFaces;
    const std::size_t added = kNewVertices * vertexSize(target.layout);
    // 65532 vertices can still grow to 65535, but 65533 would need 65536. The frame-size field
    // grows by the same three vertices in bytes and has the same limit.
    if (vertexCount + kNewVertices > 0xFFFF || field + added > 0xFFFF)
        return WeaponError::TooManyVertices;

    // The check, the positions and the new record all use this one face, so corner k means the
    // same vertex in each of them.
    const MeshTriangle face = source.mirrored ? mirroredTriangle(source.triangle) : source.triangle;
    // Each frame is asked, since a frame may hold fewer vertices than the reference's count;
    // decoding below relies on this check.
    for (int k = 0; k < 3; ++k)
        for (const Frame& frame : source.frames)
            if (face.vertex(k) >= frameVertexCount(frame, source.layout, source.vertexCount))
                return WeaponError::MissingVertex;

    // One entry per frame, corners in order 0, 1, 2; the new record's numbers depend on that
    // order.
    std::vector<Frame> words(frameCount);
    for (std::size_t f = 0; f < frameCount; ++f)
        for (int k = 0; k < 3; ++k) {
            Vec3f p = decodeFrameVertex(source.frames[f], source.layout, face.vertex(k));
            if (source.mirrored)
                p.x = -p.x;
            appendEncodedVertex(words[f], target.layout, p);
        }
    std::optional<std::vector<std::uint8_t>> anim = resizedAnimFile(target.animFile, frameBytes, frameBytes, words);
    if (!anim)
        return WeaponError::AnimationShort;
    // The layout is told by the counts and frame 0's pad words: padding that
    // grows to exactly 16-bit's frame size would have the file read as 16-bit.
    const std::size_t grownVertices = vertexCount + kNewVertices;
    // Frame 0 is measured as 16-bit vertices but cut to the bytes the file has, so the pad check
    // stays inside the buffer. Example: 10 packed vertices with a frame size of 92 become 13 with
    // 104, which is 13 * 8, the 16-bit size.
    const std::size_t frameZero = std::min(anim->size() - kAnimHeaderSize, kInt16VertexSize * grownVertices);
    if (frameCount > 0 &&
        animLayoutOf(static_cast<std::uint16_t>(grownVertices), readU16LE(&(*anim)[2]),
                     int16PadsClear(anim->data() + kAnimHeaderSize, frameZero)) != target.layout)
        return WeaponError::LayoutWouldChange;

    // The copy keeps the reference's flags, skin coordinates and material; just the first six
    // bytes are renumbered. With 100 vertices before, the corners become 100, 101 and 102.
    MeshTriangle record = face;
    for (int k = 0; k < 3; ++k)
        writeU16LE(&record.bytes[2 * static_cast<std::size_t>(k)], static_cast<std::uint16_t>(vertexCount + static_cast<std::size_t>(k)));
    // The record goes in before the counts, so if the vector cannot grow, the header still matches
    // the records.
    target.triangles.push_back(record);
    writeU16LE(&target.header.bytes[0], static_cast<std::uint16_t>(target.header.faceCount() + 1));
    writeU16LE(&target.header.bytes[2], static_cast<std::uint16_t>(vertexCount + kNewVertices));
    out = {std::move(*anim), std::move(words)};
    return WeaponError::None;
}
