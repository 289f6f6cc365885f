/*
 * Works out what a reference would give the target without changing it, then applies that plan as
 * one history step. Planning matches the faces first, because the search for a missing weapon
 * triangle reads the matching, and then tries the addition on copies. The result is either a
 * growth ready to apply or a refusal text. Applying saves the old attributes, copies the new ones,
 * adds the growth if asked and records all of it together.
 */
#include "copy_plan.h"

#include "anim_file_bytes.h"
#include "attribute_copy.h"
#include "file_error.h"
#include "model_matching.h"
#include "weapon_triangle.h"

#include <cstring>

namespace {

// The growth that adds reference face `face` on three new vertices, or the
// reason it cannot be added, as the command line words it.
void prepareWeapon(const ModelStore& target, const ModelStore& reference, std::uint32_t face, bool mirrored,
                   CopyPlan& plan)
{
    if (reference.isIncomplete() || target.isIncomplete()) {
        plan.weaponRefusal = weaponErrorText(WeaponError::AnimationShort);
        return;
    }
    const HeldAnimFile anim = heldAnimFile(target);
    // Zero and above are error codes here; a negative value means the bytes can be used.
    if (anim.error >= 0) {
        plan.weaponRefusal = fileErrorText(anim.error) + std::string(": ") + target.animPath;
        return;
    }
    // addWeaponTriangle gets these copies to change, so the const target stays as it was and the
    // header before and after can both be kept.
    MeshDataHeader header = target.header;
    std::vector<MeshTriangle> triangles = target.triangles;
    WeaponAdded added;
    const WeaponError error = addWeaponTriangle(
        {header, triangles, anim.bytes, target.animLayout()},
        {reference.triangles[face], reference.frames, reference.animLayout(), reference.vertexCount(), mirrored}, added);
    if (error != WeaponError::None) {
        plan.weaponRefusal = weaponErrorText(error);
        return;
    }
    ModelGrowth growth;
    growth.headerBefore = target.header;
    growth.headerAfter = header;
    growth.animHeaderBefore = target.animHeader;
    // The new header is the first kAnimHeaderSize bytes of the animation file just built.
    std::memcpy(growth.animHeaderAfter.bytes.data(), added.animFile.data(), kAnimHeaderSize);
    growth.faces = {triangles.back()};
    growth.vertexWords = std::move(added.vertexWords);
    plan.weapon = std::move(growth);
}

} // namespace

CopyPlan planCopy(const ModelStore& target, const CopySource& source, std::size_t frame, MirrorChoice choice)
{
    CopyPlan plan;
    // A match by face number was made beforehand and is taken over as it is; no weapon triangle is
    // looked for on this path.
    if (source.byFaceNumber) {
        plan.match = source.faces.match;
        return plan;
    }
    plan.mirrorGiven = choice == MirrorChoice::Mirrored;
    // Without a result plan.match keeps its default value, and the weapon search below still runs
    // on it.
    if (std::optional<MirroredMatching> matched = matchModels(target, source.model, frame, choice))
        plan.match = std::move(*matched);
    plan.missingWeapon = missingWeaponFace(target.triangles, source.model.triangles, plan.match.matching);
    if (plan.missingWeapon)
        prepareWeapon(target, source.model, *plan.missingWeapon, plan.match.mirrored, plan);
    return plan;
}

const std::vector<MeshTriangle>& referenceFaces(const CopySource& source)
{
    return source.byFaceNumber ? source.faces.reference : source.model.triangles;
}

std::vector<int> applyCopyPlan(ModelStore& store, EditHistory& history, const CopyPlan& plan, const CopySource& source,
                               bool addWeapon)
{
    const FaceMatching& matching = plan.match.matching;
    std::vector<int> matched;
    for (std::size_t f = 0; f < matching.faces.size() && f < store.triangles.size(); ++f)
        if (matching.faces[f].kind == MatchKind::Matched)
            matched.push_back(static_cast<int>(f));
    // Must come before copyAttributes, which overwrites the values that history needs as the old
    // state.
    const std::vector<FaceAttributes> before = attributesOf(store.triangles, matched);
    // The empty braces take the defaults of CopiedAttributes: style, flags and material all on.
    copyAttributes(matching, referenceFaces(source), store.triangles, {});
    std::optional<ModelGrowth> growth;
    if (addWeapon && plan.weapon) {
        growth = plan.weapon;
        applyGrowth(store, *growth, true);
    }
    // Recorded last, once store.triangles holds the new attributes and any growth has been
    // applied. Without a growth the last argument is an empty optional.
    history.record(store.triangles, matched, before, std::move(growth));
    return matched;
}
