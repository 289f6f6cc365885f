#pragma once
// Checking model pairs on disk, one after another, as the command line does
// for every pair a path stands for: each is read (never written), checked
// with its package's scripts, and dropped. A package's scripts are read once
// per run however many of its models are checked.

#include "findings.h"
#include "game_profile.h"
#include "model_checks.h"
#include "model_files.h"
#include "model_store.h"
#include "script_checks.h"

#include <map>
#include <string>
#include <vector>

struct PairCheck {
    PairPaths pair;
    std::vector<Finding> findings;
    // A file of the pair could not be opened or read ("text: path"); the
    // pair was not checked further.
    std::vector<std::string> fileErrors;
};

// The findings of a held model and its mesh's scripts, in table order.
std::vector<Finding> checkHeldModel(const ModelStore& store, const PairSizes& sizes,
                                    const std::vector<ScriptFile>& scripts, const GameProfile& profile);

// The findings of the model the editor holds, as it is held (edits
// included), with its file sizes and its package's scripts read from disk now.
std::vector<Finding> checkOpenModel(const ModelStore& store, const GameProfile& profile);

class CheckRun {
public:
    explicit CheckRun(const GameProfile& profile) : profile_(profile) {}

    PairCheck checkPair(const PairPaths& pair);
    // The scripts of a package folder, read the first time it is asked for.
    const std::vector<ScriptFile>& scriptsOf(const std::string& packageFolder);

private:
    const GameProfile& profile_;
    std::map<std::string, std::vector<ScriptFile>> scripts_;
};
