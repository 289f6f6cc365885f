/*
 * Turns the packed polyType byte into texts for the face list, and folds the attributes of a
 * selection into one FaceEditState and back onto the faces. The bits under kStyleMask hold one
 * style number while flags are separate bits, so styles are compared whole and flags one by one.
 * Merging and applying walk the same flag table, which keeps the two in step.
 */
#include "face_attributes.h"

#include <cstdio>

namespace {

struct FlagField {
    std::uint8_t mask;
    std::int32_t FaceEditState::*field;
};

// Pairs each flag bit with its field. A flag missing here would not be merged, and applying would
// clear its bit.
constexpr FlagField kFlagFields[] = {
    {kFlagUnlit, &FaceEditState::unlit},
    {kFlagFlat, &FaceEditState::flat},
    {kFlagEnvMapped, &FaceEditState::envMapped},
    {kFlagNoSmoothing, &FaceEditState::noSmoothing},
};

int hasFlag(std::uint8_t polyType, std::uint8_t mask)
{
    return (polyType & mask) != 0 ? 1 : 0;
}

} // namespace

const char* styleText(std::uint8_t polyType)
{
    switch (polyType & kStyleMask) {
    case 0:
        return "Normal";
    case 1:
        return "2-Sided";
    case 2:
        return "Translucent 2-Sided";
    case 3:
        return "Masked 2-Sided";
    case 4:
        return "Modulated 2-Sided";
    case 8:
        return "Weapon Triangle";
    // Styles 5-7 and 9-15 share this text, so it cannot be turned back into a number.
    default:
        return "oops...Please mail me that you saw this!";
    }
}

std::string fxText(std::uint8_t polyType)
{
    std::string text;
    if (polyType & kFlagUnlit)
        text += "Unlit ";
    if (polyType & kFlagFlat)
        text += "Flat ";
    if (polyType & kFlagEnvMapped)
        text += "Env. Mapped ";
    if (polyType & kFlagNoSmoothing)
        text += "No Smoothing";
    return text;
}

FaceRowTexts faceRowTexts(int faceIndex, const MeshTriangle& triangle)
{
    // "Face ", ten digits and the terminator fill exactly 16 bytes. Face 7 becomes "Face 007".
    char number[16];
    std::snprintf(number, sizeof number, "Face %03d", faceIndex);
    return {number,
            std::to_string(triangle.vertexA()),
            std::to_string(triangle.vertexB()),
            std::to_string(triangle.vertexC()),
            std::to_string(triangle.materialIndex()),
            styleText(triangle.polyType()),
            fxText(triangle.polyType())};
}

std::optional<int> styleChoice(int style)
{
    switch (style) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return style;
    // The result is a place, not a style: 8 follows straight on 4 as place 5.
    case 8:
        return 5;
    default:
        return std::nullopt;
    }
}

FaceEditState mergeFaceAttributes(const std::vector<MeshTriangle>& triangles, const std::vector<int>& selected)
{
    FaceEditState state;
    const MeshTriangle& first = triangles[static_cast<std::size_t>(selected.front())];
    state.style = first.polyType() & kStyleMask;
    state.materialNumber = first.materialIndex();
    for (const FlagField& flag : kFlagFields)
        state.*flag.field = hasFlag(first.polyType(), flag.mask);

    // Once -1, style and materialNumber stay -1, as no byte value equals it. A flag ends as 1 just
    // when every selected face has it: over faces with 1, 0, 1 it drops to 0 at the second, and
    // the third cannot raise it.
    for (int face : selected) {
        const MeshTriangle& triangle = triangles[static_cast<std::size_t>(face)];
        if ((triangle.polyType() & kStyleMask) != state.style)
            state.style = -1;
        if (triangle.materialIndex() != state.materialNumber)
            state.materialNumber = -1;
        for (const FlagField& flag : kFlagFields)
            if (hasFlag(triangle.polyType(), flag.mask) != state.*flag.field)
                state.*flag.field = 0;
    }
    return state;
}

void applyFaceAttributes(const FaceEditState& state, std::vector<MeshTriangle>& triangles,
                         const std::vector<int>& selected)
{
    for (int face : selected) {
        MeshTriangle& triangle = triangles[static_cast<std::size_t>(face)];
        // The byte is built anew from the style, so a flag whose field is not 1 ends up cleared on
        // the face.
        auto polyType = static_cast<std::uint8_t>(state.style);
        if (state.materialNumber != -1)
            triangle.setMaterialIndex(static_cast<std::uint8_t>(state.materialNumber));
        for (const FlagField& flag : kFlagFields)
            if (state.*flag.field == 1)
                polyType |= flag.mask;
        triangle.setPolyType(polyType);
    }
}
