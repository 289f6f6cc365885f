/*
 * Turns one mesh export into a model pair, an import script and bitmaps, in three stages.
 * extractMesh() decodes into an ExtractedModel, extractedFiles() takes that model apart into
 * relative paths with their bytes, and writeExtractedFiles() saves those below a folder. The
 * script names the same files that extractedFiles() lays out, so a change to a folder or suffix in
 * one has to be made in the other.
 */
#include "mesh_extract.h"

#include "file_error.h"
#include "file_io.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The shortest text that reads back as the same float, in any locale.
std::string number(double value)
{
    char text[32];
    // Narrowed to float first, as the digits of a double would be longer: 0.1f prints as 0.1, not
    // 0.10000000149011612. to_chars() writes no terminating zero, so the text ends at result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, static_cast<float>(value));
    return std::string(text, result.ptr);
}

std::string line(const std::string& directive, const std::string& rest)
{
    return "#exec " + directive + " " + rest + "\n";
}

} // namespace

bool isFileSafeName(const std::string& name)
{
    if (name.empty() || name.size() > 128)
        return false;
    // Dots, slashes and backslashes are outside the set, so an accepted name can neither leave its
    // folder nor bring an extension of its own. Bytes above 0x7F are refused too, whatever the
    // locale.
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::string extractedScript(const PackageFile& file, const PackageMesh& mesh, const std::vector<ExtractedSkin>& skins)
{
    const std::string& m = mesh.name;
    const std::string packageName = fs::u8path(file.path).filename().u8string();
    std::string s = "//=============================================================================\n"
                    "// " + m + ": extracted from " + packageName + " by Polyvane.\n"
                    "//=============================================================================\n"
                    "class " + m + " extends Actor;\n\n";
    s += line("MESH IMPORT", "MESH=" + m + " ANIVFILE=Models\\" + m + "_a.3d DATAFILE=Models\\" + m +
                                 "_d.3d X=0 Y=0 Z=0 MLOD=" + (mesh.lod ? "1" : "0"));
    // The importer reads the rotation in 1/256 of the engine's units.
    s += line("MESH ORIGIN", "MESH=" + m + " X=" + number(mesh.origin[0]) + " Y=" + number(mesh.origin[1]) +
                                 " Z=" + number(mesh.origin[2]) + " PITCH=" + number(mesh.rotOrigin[0] / 256.0) +
                                 " YAW=" + number(mesh.rotOrigin[1] / 256.0) +
                                 " ROLL=" + number(mesh.rotOrigin[2] / 256.0));
    s += "\n";
    for (const PackageAnimSeq& seq : mesh.sequences) {
        std::string rest = "MESH=" + m + " SEQ=" + seq.name + " STARTFRAME=" + std::to_string(seq.startFrame) +
                           " NUMFRAMES=" + std::to_string(seq.frameCount) + " RATE=" + number(seq.rate);
        // A sequence without a group may hold an empty name or the word None; both leave GROUP
        // out.
        if (!seq.group.empty() && seq.group != "None")
            rest += " GROUP=" + seq.group;
        s += line("MESH SEQUENCE", rest);
    }
    // A second pass, so each NOTIFY line comes after the SEQUENCE line it refers to.
    for (const PackageAnimSeq& seq : mesh.sequences)
        for (const PackageAnimNotify& notify : seq.notifys)
            s += line("MESH NOTIFY", "MESH=" + m + " SEQ=" + seq.name + " TIME=" + number(notify.time) +
                                         " FUNCTION=" + notify.function);
    if (mesh.lod)
        s += line("MESH LODPARAMS", "MESH=" + m + " STRENGTH=" + number(mesh.lodStrength) +
                                        " MINVERTS=" + std::to_string(mesh.lodMinVerts) +
                                        " MORPH=" + number(mesh.lodMorph) + " ZDISP=" + number(mesh.lodZDisplace) +
                                        " HYSTERESIS=" + number(mesh.lodHysteresis));
    s += "\n";
    s += line("MESHMAP NEW", "MESHMAP=" + m + " MESH=" + m);
    s += line("MESHMAP SCALE", "MESHMAP=" + m + " X=" + number(mesh.scale[0]) + " Y=" + number(mesh.scale[1]) +
                                   " Z=" + number(mesh.scale[2]));
    // A skin that was not decoded still gets its SETTEXTURE line, so its slot keeps the texture's
    // name; only the import is replaced by a remark giving the problem.
    for (const ExtractedSkin& skin : skins) {
        s += "\n";
        if (skin.decoded)
            s += line("TEXTURE IMPORT", "NAME=" + skin.texture + " FILE=Textures\\" + skin.texture +
                                            ".bmp GROUP=Skins" + (skin.masked ? " FLAGS=2" : ""));
        else
            s += "// " + skin.texture + " was not extracted: " + skin.problem + "\n";
        s += line("MESHMAP SETTEXTURE", "MESHMAP=" + m + " NUM=" + std::to_string(skin.material) +
                                            " TEXTURE=" + skin.texture);
    }
    return s;
}

PackageError extractMesh(const PackageFile& file, std::size_t exportIndex, SkinFinder& finder, ExtractedModel& out)
{
    out = ExtractedModel{};
    // Checked before any decoding, since this name goes into the script and file paths.
    // exportIndex is used as it is, so the caller has to pass one below exports.size().
    if (!isFileSafeName(file.exports[exportIndex].objectName))
        return PackageError::damagedAt(file.exports[exportIndex].tableOffset);
    PackageMesh mesh;
    if (const PackageError error = readPackageMesh(file, exportIndex, mesh))
        return error;
    // meshPairOf() clears the pair when it fails, so out is still empty on this return.
    if (const PackageError error = meshPairOf(file, mesh, out.pair))
        return error;
    out.meshName = mesh.name;
    for (std::size_t slot = 0; slot < mesh.textures.size(); ++slot) {
        // Reference 0 is an empty slot. The finder is given the slot number, not the place in the
        // list: references 5, 0, 7 are looked up as slots 0 and 2.
        if (mesh.textures[slot] == 0)
            continue;
        ExtractedSkin skin = finder.find(mesh.textures[slot], static_cast<int>(slot));
        // The skin stays in the list as not decoded, so the script can tell why, while
        // extractedFiles() makes no bitmap for it.
        if (skin.decoded && !isFileSafeName(skin.texture)) {
            skin.decoded = false;
            skin.problem = "its name cannot be a file name";
            skin.image = SkinImage{};
        }
        out.skins.push_back(std::move(skin));
    }
    // Comes after the loop because the script depends on each skin's final decoded state.
    out.script = extractedScript(file, mesh, out.skins);
    return {};
}

std::vector<ExtractedFile> extractedFiles(ExtractedModel model)
{
    // Refers into model, so the name has to stay in place while the pair's parts are moved out
    // below.
    const std::string& m = model.meshName;
    std::vector<ExtractedFile> files;
    // The triangle records are the data file's own bytes: they move into it.
    const MeshDataHeader& header = model.pair.header;
    files.push_back({"Models/" + m + "_d.3d", JoinedBytes({header.bytes.begin(), header.bytes.end()},
                                                          SharedBytes::ofRecords(std::move(model.pair.triangles)))});
    files.push_back({"Models/" + m + "_a.3d", std::move(model.pair.animFile)});
    files.push_back({"Classes/" + m + ".uc", std::vector<std::uint8_t>(model.script.begin(), model.script.end())});
    for (const ExtractedSkin& skin : model.skins)
        if (skin.decoded)
            files.push_back({"Textures/" + skin.texture + ".bmp", bmpFileBytes(skin.image)});
    return files;
}

FolderWrite writeExtractedFiles(const std::string& folder, const std::vector<ExtractedFile>& files, bool overwrite)
{
    const fs::path root = fs::u8path(folder);
    std::error_code ec;
    if (!overwrite)
        for (const ExtractedFile& file : files) {
            const fs::path path = root / fs::u8path(file.path);
            // symlink_status() looks at the link itself, so a link whose target is gone still
            // counts as an existing file.
            if (fs::exists(fs::symlink_status(path, ec)))
                return {ErrOpenFailed, path.u8string()};
        }
    std::vector<FileBytes> saves;
    for (const ExtractedFile& file : files) {
        const fs::path path = root / fs::u8path(file.path);
        fs::create_directories(path.parent_path(), ec);
        const JoinedBytes& bytes = file.bytes;
        // Only pointers and sizes are stored here: the bytes stay in files, which has to live
        // until the save is done. Head and tail go separately, so they need not be joined in
        // memory first.
        saves.push_back({path.u8string(), bytes.head.data(), bytes.head.size(), {bytes.tail.data(), bytes.tail.size()}});
    }
    // All or none: a run that fails part-way leaves no half-extracted folder behind.
    const SaveResult saved = saveFilesTogether(saves);
    // Errors are 0 or above, and saved.file then indexes saves, which has the order of files.
    if (saved.error >= 0)
        return {saved.error, saves[saved.file].path};
    return {};
}
