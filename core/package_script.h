#pragma once
// What a package's import script says about one model: the mesh it imports,
// its named sequences, the mesh map's scale, the origin, and the skin of each
// material number. Modders keep a model in a package folder, the script in
// Classes/*.uc and the skins beside the model files.

#include <string>
#include <vector>

struct MeshSequence {
    std::string name;
    int firstFrame = 0;
    int frameCount = 0;
};

struct MeshOrigin {
    double x = 0, y = 0, z = 0;
    double pitch = 0, yaw = 0, roll = 0;
};

struct MeshScale {
    double x = 1, y = 1, z = 1;
};

struct MaterialSkin {
    int material = 0;        // NUM= of the SETTEXTURE line
    std::string texture;     // the texture's name, without a package or group
    std::string importFile;  // FILE= of its TEXTURE IMPORT as written; empty when none names it
    std::string path;        // the skin file found on disk (UTF-8); empty when missing
};

struct PackageInfo {
    std::string scriptPath;    // the script with the pair's MESH IMPORT; empty when none was found
    std::string packageFolder; // the folder holding Classes/
    std::string meshName;
    std::string dataFile;      // DATAFILE= and ANIVFILE= as written
    std::string animFile;
    std::vector<MeshSequence> sequences; // in script order
    bool hasOrigin = false;
    MeshOrigin origin;
    bool hasScale = false;
    MeshScale scale;
    std::vector<MaterialSkin> skins; // ascending material number, one each

    bool found() const { return !scriptPath.empty(); }
    // The skin slot of a material number; null when the script sets none.
    const MaterialSkin* skinFor(int material) const;
};

struct ScriptText {
    std::string path;
    std::string text;
};

// Reads the scripts for the MESH IMPORT whose DATAFILE or ANIVFILE file name
// is dataFileName or animFileName (any case) and gathers what every script
// says of that mesh and its textures. Lines that do not parse are passed
// over. Leaves packageFolder and the skins' paths to the caller.
PackageInfo readPackageScripts(const std::vector<ScriptText>& scripts, const std::string& dataFileName,
                               const std::string& animFileName);
