/*
 * Copies style, flags and material across a finished face matching, and finds out whether the
 * target lacks the reference's weapon triangle. The matching is indexed by target face, and each
 * Matched entry names the reference face to read from.
 */
#include "attribute_copy.h"

#include <algorithm>

std::vector<std::uint32_t> copyAttributes(const FaceMatching& matching, const std::vector<MeshTriangle>& reference,
                                          std::vector<MeshTriangle>& target, CopiedAttributes what)
{
    // Bits set here come from the reference, the rest stay. With style alone the mask is 0x0F, so
    // a target of 0x12 and a reference of 0x28 give 0x18.
    std::uint8_t typeMask = 0;
    if (what.style)
        typeMask |= kStyleMask;
    if (what.flags)
        typeMask |= static_cast<std::uint8_t>(~kStyleMask);
    std::vector<std::uint32_t> changed;
    for (std::size_t t = 0; t < matching.faces.size() && t < target.size(); ++t) {
        const FaceMatch& match = matching.faces[t];
        if (match.kind != MatchKind::Matched)
            continue;
        const MeshTriangle& from = reference[match.reference];
        MeshTriangle& to = target[t];
        // Taken before any write, so that a copy of equal attributes is not reported as a change.
        const MeshTriangle before = to;
        to.setPolyType(static_cast<std::uint8_t>((to.polyType() & ~typeMask) | (from.polyType() & typeMask)));
        if (what.material)
            to.setMaterialIndex(from.materialIndex());
        if (to.bytes != before.bytes)
            changed.push_back(static_cast<std::uint32_t>(t));
    }
    return changed;
}

std::vector<std::uint32_t> weaponFaces(const std::vector<MeshTriangle>& triangles)
{
    std::vector<std::uint32_t> faces;
    for (std::size_t f = 0; f < triangles.size(); ++f)
        if ((triangles[f].polyType() & kStyleMask) == kWeaponStyle)
            faces.push_back(static_cast<std::uint32_t>(f));
    return faces;
}

std::optional<std::uint32_t> missingWeaponFace(const std::vector<MeshTriangle>& target,
                                               const std::vector<MeshTriangle>& reference, const FaceMatching& matching)
{
    const std::vector<std::uint32_t> weapons = weaponFaces(reference);
    if (weapons.empty() || !weaponFaces(target).empty())
        return std::nullopt;
    // The binary search relies on weaponFaces returning ascending indices. A target face matched
    // to any weapon face of the reference counts as having it, whatever style it holds now.
    for (const FaceMatch& m : matching.faces)
        if (m.kind == MatchKind::Matched && std::binary_search(weapons.begin(), weapons.end(), m.reference))
            return std::nullopt;
    return weapons.front();
}
