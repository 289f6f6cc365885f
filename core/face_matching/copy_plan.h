#pragma once
// Edit > Copy Attributes From...: what a reference gives the open model
// before anything changes (the match, the weapon triangle it lacks and
// whether that can be added), and applying it as one undoable edit.

#include "edit_history.h"
#include "face_matching.h"
#include "face_number_match.h"
#include "model_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A reference: a pair or a package file's mesh, matched by geometry, or a
// faces export, laid on by face number.
struct CopySource {
    bool byFaceNumber = false;
    ModelStore model;       // a pair or mesh, every frame held
    FaceNumberMatch faces;  // by face number, against the open model
};

struct CopyPlan {
    MirroredMatching match;
    bool mirrorGiven = false;
    // The reference's weapon triangle, which the model lacks.
    std::optional<std::uint32_t> missingWeapon;
    // What adding it does to the model, or why it cannot be added.
    std::optional<ModelGrowth> weapon;
    std::string weaponRefusal;
};

// Matches target against source: by geometry in frame `frame`, which both
// hold, as choice says, or by face number. The weapon triangle is prepared
// from the animation file as the held frames make it.
CopyPlan planCopy(const ModelStore& target, const CopySource& source, std::size_t frame, MirrorChoice choice);

// The reference faces that the matched faces take their attributes from.
const std::vector<MeshTriangle>& referenceFaces(const CopySource& source);

// Every matched face takes its reference face's style, flags and material,
// and with addWeapon the weapon triangle is added, as one step of history.
// Returns the matched faces, ascending.
std::vector<int> applyCopyPlan(ModelStore& store, EditHistory& history, const CopyPlan& plan, const CopySource& source,
                               bool addWeapon);
