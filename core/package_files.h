#pragma once
// Finding the package a model pair sits in, reading its import scripts and
// the skins they name. Windows names are matched without regard to case, as
// the game's own tools treat them.

#include "package_script.h"

#include <optional>
#include <string>

// The package facts for the pair at dataPath / animPath: the scripts are
// Classes/*.uc in the data file's folder's parent or in that folder itself.
// Whatever is not found is left empty; nothing here fails.
PackageInfo findPackageInfo(const std::string& dataPath, const std::string& animPath);

// relative (separated by '/' or '\', any case) under folder, as the file
// system spells it; nothing when no such file or folder exists.
std::optional<std::string> findPathNoCase(const std::string& folder, const std::string& relative);
