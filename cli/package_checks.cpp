/*
 * Turns the package part of a finished ModelReport into warnings and words the frame range of a
 * sequence. checkPackage reads the package and the frame count from the report and appends at most
 * three warnings to it, so both must be filled in before the call. Each warning gathers its
 * offenders in a list first, then prints their number and the first few names.
 */
#include "package_checks.h"

#include <cstdint>
#include <string>

namespace {

// Keeps a warning short: six items give four names and "and 2 more", while exactly four give no
// tail.
constexpr std::size_t kNamedAtMost = 4;

// "a, b, c and 2 more"
std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < kNamedAtMost; ++i)
        text += (i == 0 ? "" : ", ") + items[i];
    if (items.size() > kNamedAtMost)
        text += " and " + std::to_string(items.size() - kNamedAtMost) + " more";
    return text;
}

std::string skinText(const MaterialSkin& skin)
{
    // An empty importFile means the script never names a source for the texture; otherwise the
    // file it names is shown, so the modder knows what to look for.
    return "material " + std::to_string(skin.material) + " (" +
           (skin.importFile.empty() ? "no TEXTURE IMPORT names " + skin.texture : skin.importFile) + ")";
}

} // namespace

std::string sequenceFramesText(const MeshSequence& sequence)
{
    // Zero and negative counts end here, so a range is printed only for two frames or more.
    if (sequence.frameCount <= 0)
        return "no frames";
    if (sequence.frameCount == 1)
        return "frame " + std::to_string(sequence.firstFrame);
    return "frames " + std::to_string(sequence.firstFrame) + "-" + std::to_string(sequence.lastFrame());
}

void checkPackage(ModelReport& report)
{
    const PackageInfo& package = report.package;
    if (!package.found())
        return;
    std::vector<std::string> missing;
    // An empty path marks a skin that was not found.
    for (const MaterialSkin& skin : package.skins)
        if (skin.path.empty())
            missing.push_back(skinText(skin));
    if (!missing.empty())
        report.warnings.push_back(
            {"missingSkins", std::to_string(missing.size()) + (missing.size() == 1 ? " skin" : " skins") +
                                 " that the script sets cannot be found: " + listed(missing)});

    std::vector<std::string> past;
    std::vector<std::string> empty;
    for (const MeshSequence& sequence : package.sequences) {
        // A sequence of no frames goes only into the second list. Frames count from 0: with 30
        // frames, a last frame of 29 fits and 30 is past the end.
        if (sequence.frameCount == 0)
            empty.push_back(sequence.name);
        else if (sequence.lastFrame() >= std::int64_t{report.frameCount})
            past.push_back(sequence.name + " (" + sequenceFramesText(sequence) + ")");
    }
    if (!past.empty())
        report.warnings.push_back({"sequencePastFrames", std::to_string(past.size()) +
                                                             (past.size() == 1 ? " sequence runs" : " sequences run") +
                                                             " past the model's " + std::to_string(report.frameCount) +
                                                             " frames: " + listed(past)});
    if (!empty.empty())
        report.warnings.push_back({"emptySequence", std::to_string(empty.size()) +
                                                        (empty.size() == 1 ? " sequence has" : " sequences have") +
                                                        " NUMFRAMES=0: " + listed(empty)});
}
