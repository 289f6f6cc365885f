#pragma once
// Finding the package folder a model pair sits in, reading its import
// scripts and the skins they name. Windows names are matched without regard
// to case, as the game's own tools treat them.

#include "pair_finding.h"
#include "package_script.h"

#include <optional>
#include <string>
#include <vector>

// Every mesh the package imports the pair at dataPath / animPath as, the
// default first; empty outside a package. The package folder is the nearest
// one, walking up from the data file's folder, whose Classes/*.uc holds a
// MESH IMPORT whose DATAFILE (and ANIVFILE, when given) resolve from that
// folder to the pair's files. Nothing here fails.
std::vector<PackageInfo> findPackageMeshes(const std::string& dataPath, const std::string& animPath);

// The pair a package script makes of picked: the nearest MESH IMPORT, walking
// up from its folder, that names the picked file as its DATAFILE or its
// ANIVFILE, with the other file there too.
std::optional<PairPaths> findScriptPair(const std::string& pickedPath);

// relative (separated by '/' or '\', any case) under folder, as the file
// system spells it; nothing when no such file or folder exists.
std::optional<std::string> findPathNoCase(const std::string& folder, const std::string& relative);

// The whole texts of a package folder's Classes/*.uc, read as the package
// reader reads them (bounded, in name order), for tools that point at lines;
// empty when there are none.
std::vector<ScriptText> readClassScripts(const std::string& packageFolder);
