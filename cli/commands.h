#pragma once
// polyvane-cli's commands, each given its parsed options and returning the
// exit status.

#include "attribute_edit.h"
#include "face_selector.h"
#include "face_table.h"
#include "game_profile.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct InfoOptions {
    std::string model;
    bool json = false;
    bool strict = false;
};

struct FacesOptions {
    std::string model;
    TableFormat format = TableFormat::Text;
};

struct SetOptions {
    std::string model;
    FaceSelector faces;
    AttributeEdit edit;
    std::optional<std::string> output;
    bool dryRun = false;
    // A faces export whose style, flags and material columns are laid on
    // row by row, in place of faces and edit.
    std::optional<std::string> from;
};

// The parts of a face a restore may give back.
struct RestoreParts {
    bool style = true;
    bool flags = true;
    bool material = true;
    bool weapon = true;
};

struct RestoreOptions {
    std::string target;
    std::string reference; // a pair, a faces export, or FILE.u:MESH
    int frame = 0;
    bool dryRun = false;
    std::optional<std::string> output;
    RestoreParts what;
    bool mirror = false;
    bool json = false;
};

struct FrameOptions {
    std::string model;
    int frame = 0;
    std::string objPath;
};

// uc needs only the model.
struct ModelOptions {
    std::string model;
};

struct SeqOptions {
    std::string model;
    std::optional<std::string> mesh; // the mesh's sequences; the default mesh's when not given
};

struct CheckOptions {
    std::vector<std::string> paths;
    Game game = Game::Unreal;
    TableFormat format = TableFormat::Text;
    bool strict = false;
};

struct PackageListOptions {
    std::vector<std::string> files;
    bool json = false;
};

struct ExtractOptions {
    std::string file;
    std::vector<std::string> meshes; // all meshes when empty
    std::string outFolder;
    std::vector<std::string> searchFolders; // more package files to find skins in
    bool force = false;
};

int runInfo(const InfoOptions& options, std::ostream& out, std::ostream& err);
int runFaces(const FacesOptions& options, std::ostream& out, std::ostream& err);
int runSet(const SetOptions& options, std::ostream& out, std::ostream& err);
int runRestore(const RestoreOptions& options, std::ostream& out, std::ostream& err);
int runFrame(const FrameOptions& options, std::ostream& out, std::ostream& err);
int runSeq(const SeqOptions& options, std::ostream& out, std::ostream& err);
int runUc(const ModelOptions& options, std::ostream& out, std::ostream& err);
int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err);
int runPackageList(const PackageListOptions& options, std::ostream& out, std::ostream& err);
int runExtract(const ExtractOptions& options, std::ostream& out, std::ostream& err);
