#pragma once
// What a restore found and did, as text or JSON.

#include "face_matching.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct RestoreReport {
    std::string target;
    std::string reference;
    bool fromFaceExport = false;
    bool fromPackage = false;
    int frame = 0;
    std::size_t faces = 0;
    MirroredMatching match; // from a faces export: by face number, never mirrored
    bool mirrorGiven = false;
    std::vector<std::string> what; // the attributes copied, in order
    std::vector<std::uint32_t> changed;
    // Lines of the faces export that could not be read or laid on.
    std::vector<std::string> notes;
    // The reference's weapon triangle when the target has none.
    std::optional<std::uint32_t> missingWeapon;
    std::optional<std::uint32_t> addedWeaponFace;
    std::string weaponRefusal;
    bool dryRun = false;
    std::vector<std::string> written;
};

void printRestoreText(std::ostream& out, const RestoreReport& report);
void printRestoreJson(std::ostream& out, const RestoreReport& report);
