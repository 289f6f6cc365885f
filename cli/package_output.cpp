/*
 * Shows the package side of a model report twice, as aligned text and as JSON. Both printers take
 * the chosen mesh, all meshes of the pair and the face count per material, and both get their skin
 * rows from the same material list, so they agree on which materials appear. When no script was
 * found, the text stops after one line and the JSON is null. Nothing is changed or looked up on
 * disk here; the paths were settled before.
 */
#include "package_output.h"

#include "package_checks.h"

#include <iomanip>
#include <string>
#include <vector>

namespace {

// The materials the faces use and those the script gives a skin, ascending.
std::vector<int> listedMaterials(const PackageInfo& package, const MaterialCounts& facesPerMaterial)
{
    // Faces using 0 and 2 and a script setting 1 and 2 give 0, 1, 2. The scan covers 0 to 255, the
    // size of the count array.
    std::vector<int> materials;
    for (int material = 0; material < static_cast<int>(facesPerMaterial.size()); ++material)
        if (facesPerMaterial[material] != 0 || package.skinFor(material))
            materials.push_back(material);
    return materials;
}

// Gives the path of a found skin, or else which step failed: no import names the texture, or the
// named file was not found.
std::string skinFileText(const MaterialSkin& skin)
{
    if (!skin.path.empty())
        return skin.path;
    if (skin.importFile.empty())
        return "missing: no TEXTURE IMPORT names it";
    return "missing: " + skin.importFile;
}

std::string meshText(const PackageInfo& mesh)
{
    return mesh.meshName + (mesh.unmirror ? " (UNMIRROR=1: the game shows it mirrored in X)" : "");
}

// Empty text stands for a value that was not given, and null tells a script so more clearly than
// "".
nlohmann::ordered_json nullOr(const std::string& text)
{
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(text);
}

} // namespace

// frameCount serves only to mark sequences that run past the model; the other numbers come from
// the package and the face counts.
void printPackageText(std::ostream& out, const PackageInfo& package, const std::vector<PackageInfo>& meshes,
                      const MaterialCounts& facesPerMaterial, unsigned frameCount)
{
    // The longest label has 15 characters, so a width of 16 lines up the values with one space to
    // spare. This line comes before the early return, so that "none found" is still told.
    out << std::left << std::setw(16) << "Package script:" << (package.found() ? package.scriptPath : "none found")
        << '\n';
    if (!package.found())
        return;
    out << std::left << std::setw(16) << "Mesh:" << meshText(package) << '\n';
    // A single mesh is already on the line above; the list starts at two and repeats the chosen
    // one.
    if (meshes.size() > 1) {
        out << "Meshes of the pair:\n";
        for (const PackageInfo& mesh : meshes)
            out << "  " << meshText(mesh) << ", " << mesh.scriptPath << '\n';
    }
    // Scale and origin are decided by their flags and not by their values, since an origin of 0 0
    // 0 can be given on purpose.
    if (package.hasScale)
        out << std::left << std::setw(16) << "Scale:" << package.scale.x << ' ' << package.scale.y << ' '
            << package.scale.z << '\n';
    if (package.hasOrigin)
        out << std::left << std::setw(16) << "Origin:" << package.origin.x << ' ' << package.origin.y << ' '
            << package.origin.z << ", pitch " << package.origin.pitch << " yaw " << package.origin.yaw << " roll "
            << package.origin.roll << '\n';
    out << "Sequences:\n";
    for (const MeshSequence& sequence : package.sequences) {
        out << "  " << std::left << std::setw(14) << sequence.name << sequenceFramesText(sequence);
        // The test for a positive count keeps this note off a sequence already shown as "no
        // frames". With 30 frames, a last frame of 30 gets the note and 29 does not.
        if (sequence.frameCount > 0 && sequence.lastFrame() >= std::int64_t{frameCount})
            out << " (past the model's " << frameCount << " frames)";
        if (!sequence.rate.empty())
            out << ", rate " << sequence.rate;
        if (!sequence.group.empty())
            out << ", group " << sequence.group;
        out << '\n';
    }
    out << "Skins:\n";
    for (const int material : listedMaterials(package, facesPerMaterial)) {
        out << "  " << std::right << std::setw(3) << material << "  ";
        // A material that faces use but the script gives no skin is still listed, so the gap can
        // be seen.
        if (const MaterialSkin* skin = package.skinFor(material))
            out << std::left << std::setw(14) << skin->texture << ' ' << skinFileText(*skin) << '\n';
        else
            out << "no texture set\n";
    }
}

// Every key is present whenever a script was found, with null for what is not given, so readers
// need not test for missing keys.
nlohmann::ordered_json packageJson(const PackageInfo& package, const std::vector<PackageInfo>& meshes,
                                   const MaterialCounts& facesPerMaterial)
{
    if (!package.found())
        return nullptr;
    nlohmann::ordered_json sequences = nlohmann::ordered_json::array();
    for (const MeshSequence& sequence : package.sequences)
        sequences.push_back({{"name", sequence.name},
                             {"firstFrame", sequence.firstFrame},
                             {"frameCount", sequence.frameCount},
                             {"rate", nullOr(sequence.rate)},
                             {"group", nullOr(sequence.group)}});
    nlohmann::ordered_json skins = nlohmann::ordered_json::array();
    for (const int material : listedMaterials(package, facesPerMaterial)) {
        const MaterialSkin* skin = package.skinFor(material);
        nlohmann::ordered_json entry{{"material", material}, {"faces", facesPerMaterial[material]}};
        // The string is wrapped as JSON by hand: beside a plain std::string, the nullptr branch
        // would be turned into a string built from a null pointer.
        entry["texture"] = skin ? nlohmann::ordered_json(skin->texture) : nullptr;
        entry["importFile"] = skin && !skin->importFile.empty() ? nlohmann::ordered_json(skin->importFile) : nullptr;
        entry["path"] = skin && !skin->path.empty() ? nlohmann::ordered_json(skin->path) : nullptr;
        // Repeats the test behind "path", so found is true exactly when path is not null.
        entry["found"] = skin && !skin->path.empty();
        skins.push_back(entry);
    }
    nlohmann::ordered_json json{{"script", package.scriptPath}, {"folder", package.packageFolder},
                                {"mesh", package.meshName},     {"dataFile", package.dataFile},
                                {"animFile", package.animFile}, {"unmirror", package.unmirror},
                                {"sequences", sequences}};
    // ordered_json keeps the order of insertion, so origin, scale, skins and meshes follow the
    // keys set above in the order of these assignments.
    json["origin"] = package.hasOrigin ? nlohmann::ordered_json{{"x", package.origin.x},         {"y", package.origin.y},
                                                                {"z", package.origin.z},         {"pitch", package.origin.pitch},
                                                                {"yaw", package.origin.yaw},     {"roll", package.origin.roll}}
                                       : nullptr;
    json["scale"] = package.hasScale
                        ? nlohmann::ordered_json{{"x", package.scale.x}, {"y", package.scale.y}, {"z", package.scale.z}}
                        : nullptr;
    json["skins"] = skins;
    // Unlike the text, the JSON lists the meshes even when there is just one.
    nlohmann::ordered_json listed = nlohmann::ordered_json::array();
    for (const PackageInfo& mesh : meshes)
        listed.push_back({{"mesh", mesh.meshName},
                          {"script", mesh.scriptPath},
                          {"dataFile", mesh.dataFile},
                          {"animFile", mesh.animFile},
                          {"unmirror", mesh.unmirror}});
    json["meshes"] = listed;
    return json;
}
