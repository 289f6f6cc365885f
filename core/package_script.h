#pragma once
// What a package's import scripts say about one model: each mesh they import
// it as, that mesh's named sequences, the mesh map's scale, the origin, and
// the skin of each material number. Modders keep a model in a package
// folder, the scripts in Classes/*.uc and the skins beside the model files.

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

struct MeshSequence {
    MeshSequence(std::string name = {}, int firstFrame = 0, int frameCount = 0, std::string rate = {},
                 std::string group = {})
        : name(std::move(name)), firstFrame(firstFrame), frameCount(frameCount), rate(std::move(rate)),
          group(std::move(group))
    {
    }

    std::string name;
    int firstFrame = 0;
    int frameCount = 0;
    std::string rate;  // RATE= as written (a number); empty when not given
    std::string group; // GROUP= as written; empty when not given

    // The last frame it covers, in wide arithmetic (a script may give any
    // number); firstFrame - 1 for a sequence of no frames.
    std::int64_t lastFrame() const { return std::int64_t{firstFrame} + frameCount - 1; }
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

// One mesh that the package imports the pair as.
struct PackageInfo {
    std::string scriptPath;    // the script with the pair's MESH IMPORT; empty when none was found
    std::string packageFolder; // the folder holding Classes/
    std::string meshName;
    std::string dataFile;      // DATAFILE= and ANIVFILE= as written
    std::string animFile;
    bool unmirror = false;     // UNMIRROR=1: the game shows the mesh mirrored in X
    std::vector<MeshSequence> sequences; // in script order, one per name
    bool hasOrigin = false;
    MeshOrigin origin;
    bool hasScale = false;
    MeshScale scale;
    std::vector<MaterialSkin> skins; // ascending material number, one each

    bool found() const { return !scriptPath.empty(); }
    // The skin slot of a material number; null when the script sets none.
    const MaterialSkin* skinFor(int material) const;
};

// A script as the package reader keeps it: only its directive lines (see
// scriptDirectiveLines), not the whole text.
struct ScriptText {
    std::string path;
    std::string text;
};

// How a MESH IMPORT's DATAFILE and ANIVFILE (empty when not given) fit the
// opened pair: not at all, by the data file alone, or by both files.
enum class ImportFit { None, DataFile, BothFiles };
using ImportFitter = std::function<ImportFit(const std::string& dataFile, const std::string& animFile)>;

// The most meshes one pair is listed as; the rest are passed over.
constexpr std::size_t kMaxPackageMeshes = 32;

// Every mesh the scripts import the pair as, those whose import names both
// files first, then in script order; one per mesh name. For each, what every
// script says of that mesh and its textures. Lines that do not parse are
// passed over. Leaves packageFolder and the skins' paths to the caller.
std::vector<PackageInfo> readPackageMeshes(const std::vector<ScriptText>& scripts, const ImportFitter& fit);

// DATAFILE= and ANIVFILE= of every MESH IMPORT that gives both, in script order.
struct ImportedFiles {
    std::string dataFile;
    std::string animFile;
};
std::vector<ImportedFiles> meshImportFiles(const std::vector<ScriptText>& scripts);

// The text of a script file as characters: UTF-8 with or without its byte
// order mark, or UTF-16 with one (the directives are ASCII; other characters
// become '?').
std::string scriptCharacters(std::string bytes);

// Of a script's text, only the #exec lines that tell of meshes, mesh maps and
// textures, comments taken out, one per line; the rest of a script is code
// the package reader has no use for.
std::string scriptDirectiveLines(std::string_view text);

// One #exec line of a script as the package reader parses it, with its line
// number, for tools that point at the line.
struct ScriptDirective {
    int line = 0;                   // from 1
    std::vector<std::string> words; // the bare words, e.g. MESH SEQUENCE
    std::vector<std::pair<std::string, std::string>> values; // KEY=value, quotes removed

    // Whether the first two words are these (any case).
    bool is(std::string_view first, std::string_view second) const;
    // The last value given for key (any case); none when not given.
    std::optional<std::string> value(std::string_view key) const;
};

// Every #exec line of a script's text, in order, comments passed over.
std::vector<ScriptDirective> listScriptDirectives(std::string_view text);

// A number as a script writes it (decimal, an optional '+'); none when text
// is missing, is not a whole number of that type or does not fit it.
template <class Number>
std::optional<Number> parseScriptNumber(std::optional<std::string_view> text)
{
    if (!text)
        return std::nullopt;
    const char* first = text->data();
    const char* last = first + text->size();
    if (first != last && *first == '+')
        ++first;
    Number value{};
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}
