#pragma once
// The engine checks of what a package's import scripts say of one mesh:
// its sequences and notifies, its texture slots, its skins and its imports.

#include "findings.h"
#include "model_store.h"
#include "package_script.h"

#include <string>
#include <vector>

struct ScriptFile {
    std::string path;
    std::vector<ScriptDirective> directives;
};

// The package folder's Classes/*.uc, in the order the package reader takes them.
std::vector<ScriptFile> readScriptFiles(const std::string& packageFolder);

// What the scripts say wrong of each mesh the package makes of the held
// model (store.packageMeshes); nothing when the model sits in no package.
// Each finding names its script line.
std::vector<Finding> checkMeshScripts(const std::vector<ScriptFile>& scripts, const ModelStore& store);
