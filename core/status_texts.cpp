/*
 * Turns the open model, the selection count and the sequence the view keeps to into one text for
 * each status field. Without an open model only the faces field is filled, and the function
 * returns before it reads anything else from the store. With one, the frame text comes from the
 * sequence helpers, and the skins are described only once a package script was found. A field that
 * is not set stays an empty string.
 */
#include "status_texts.h"

#include "path_names.h"
#include "sequence_steps.h"

namespace {

std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// With two skins, one of them without a path, texture Body and import file Body.pcx, this gives
// "skins: 1 found, 1 missing: Body (Body.pcx)".
std::string skinsText(const PackageInfo& package)
{
    if (package.skins.empty())
        return "no skins named";
    std::size_t found = 0;
    std::string missing;
    for (const MaterialSkin& skin : package.skins) {
        if (!skin.path.empty()) {
            ++found;
            continue;
        }
        missing += missing.empty() ? ": " : ", ";
        missing += skin.texture;
        if (!skin.importFile.empty())
            missing += " (" + std::string(fileNameOf(skin.importFile)) + ")";
    }
    std::string text = "skins: " + std::to_string(found) + " found";
    if (!missing.empty())
        text += ", " + std::to_string(package.skins.size() - found) + " missing" + missing;
    return text;
}

} // namespace

StatusTexts statusTexts(const ModelStore& store, std::size_t selectedCount, const MeshSequence* sequence)
{
    StatusTexts texts;
    if (!store.modelOpen) {
        texts[kStatusFaces] = "No model open";
        return texts;
    }
    texts[kStatusFaces] = counted(store.heldFaceCount(), "face", "faces");
    texts[kStatusSelected] = std::to_string(selectedCount) + " selected";
    texts[kStatusFrame] = framePositionText(store, sequence);
    if (store.package.found()) {
        texts[kStatusScript] = "script: " + std::string(fileNameOf(store.package.scriptPath));
        texts[kStatusSkins] = skinsText(store.package);
    } else {
        texts[kStatusScript] = "no package script found";
    }
    return texts;
}
