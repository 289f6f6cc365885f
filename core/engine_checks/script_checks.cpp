/*
 * Checks the import directives in a package's class scripts against the model that was read.
 * readScriptFiles turns the scripts into directive lists; checkMeshScripts flattens these into one
 * sequence and runs the import, sequence and texture checks over it for each mesh of the package.
 * The order of that sequence matters, because some rules depend on which line comes first.
 * Findings are appended to one shared list in the order found, and are not sorted here.
 */
#include "script_checks.h"

#include "finding_text.h"
#include "no_case.h"
#include "package_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

// Both pointers reach into the caller's list of scripts, which must stay alive and unchanged while
// these are in use. Findings copy the path and line, so they may outlive it.
struct Located {
    const ScriptFile* script;
    const ScriptDirective* directive;
};

std::vector<Located> inOrder(const std::vector<ScriptFile>& scripts)
{
    // Scripts follow each other in the order given, so a line in an earlier script counts as
    // coming before every line of a later one.
    std::vector<Located> all;
    for (const ScriptFile& script : scripts)
        for (const ScriptDirective& directive : script.directives)
            all.push_back({&script, &directive});
    return all;
}

bool valueIs(const ScriptDirective& directive, std::string_view key, std::string_view expected)
{
    const std::optional<std::string> found = directive.value(key);
    // A directive without the key never matches, so lines that name no mesh are passed over by the
    // checks below.
    return found && equalsNoCase(*found, expected);
}

Finding at(FindingId id, const Located& where, std::string message, std::vector<int> faces = {})
{
    return {id, where.script->path, std::move(faces), where.directive->line, std::move(message)};
}

void checkImports(const std::vector<Located>& directives, const std::string& mesh, std::vector<Finding>& findings)
{
    const Located* first = nullptr;
    for (const Located& where : directives) {
        if (!where.directive->is("MESH", "IMPORT") || !valueIs(*where.directive, "MESH", mesh))
            continue;
        // The first import is only remembered. Each further one gets its own finding that points
        // back to it, so three imports give two findings.
        if (!first) {
            first = &where;
            continue;
        }
        findings.push_back(at(FindingId::MeshImportedTwice, where,
                              "mesh " + mesh + " is imported again (first at " + first->script->path + " line " +
                                  std::to_string(first->directive->line) + "): the later import replaces the earlier"));
    }
}

void checkSequences(const std::vector<Located>& directives, const PackageInfo& package, const ModelStore& store,
                    std::vector<Finding>& findings)
{
    const std::string& mesh = package.meshName;
    const long long frames = store.frameCount();
    // Sequence names seen so far for this mesh. It grows as the lines are walked, which is how a
    // notify can tell whether its sequence came earlier.
    std::vector<std::string> given;
    for (const Located& where : directives) {
        const ScriptDirective& directive = *where.directive;
        if (!valueIs(directive, "MESH", mesh))
            continue;
        const std::string name = directive.value("SEQ").value_or("");
        if (directive.is("MESH", "SEQUENCE")) {
            // Noted before the numbers are looked at, so a notify for a faulty sequence is not
            // reported as well.
            given.push_back(name);
            // A missing STARTFRAME counts as 0 and a missing NUMFRAMES as 1. A value that is given
            // but is not a number leaves the optional empty, and the tests that need it are
            // skipped.
            const std::optional<long long> start = parseScriptNumber<long long>(directive.value("STARTFRAME").value_or("0"));
            const std::optional<long long> count = parseScriptNumber<long long>(directive.value("NUMFRAMES").value_or("1"));
            if (count && *count == 0)
                findings.push_back(at(FindingId::SequenceWithoutFrames, where,
                                      "sequence " + name + " has NUMFRAMES=0: the engine divides by zero when it "
                                                           "plays it; give it at least 1 frame"));
            else if (start && count && *start + *count > frames)
                findings.push_back(at(FindingId::SequencePastEnd, where,
                                      "sequence " + name + " covers frames " + std::to_string(*start) + "-" +
                                          std::to_string(*start + *count - 1) + " but the model has " +
                                          countedText(static_cast<std::size_t>(frames), "frame", "frames") +
                                          ": the animation reads past the last frame"));
        } else if (directive.is("MESH", "NOTIFY")) {
            // True for an empty list too, so a notify ahead of all sequences is caught.
            const bool before = std::none_of(given.begin(), given.end(),
                                             [&](const std::string& seq) { return equalsNoCase(seq, name); });
            if (before)
                findings.push_back(at(FindingId::NotifyBeforeSequence, where,
                                      "the notify for sequence " + name +
                                          " comes before its MESH SEQUENCE line (or there is none): the importer "
                                          "drops it; move it after the sequence"));
        }
    }
}

// The mesh map of the mesh's own name, and those MESHMAP NEW ties to it.
std::vector<std::string> meshMapsOf(const std::vector<Located>& directives, const std::string& mesh)
{
    // Collected in a pass of its own, so a map still counts when its MESHMAP NEW line comes after
    // the SETTEXTURE lines that use it.
    std::vector<std::string> maps{mesh};
    for (const Located& where : directives)
        if (where.directive->is("MESHMAP", "NEW") && valueIs(*where.directive, "MESH", mesh))
            if (const std::optional<std::string> map = where.directive->value("MESHMAP"))
                maps.push_back(*map);
    return maps;
}

void checkTextures(const std::vector<Located>& directives, const PackageInfo& package, const ModelStore& store,
                   std::vector<Finding>& findings)
{
    // Face indexes grouped by texture number. The number is used as an index without a test, so
    // materialIndex() has to stay below 256. Faces are added in ascending order, as a finding's
    // face list requires.
    std::array<std::vector<int>, 256> facesOf;
    for (std::size_t t = 0; t < store.heldFaceCount(); ++t)
        facesOf[store.triangles[t].materialIndex()].push_back(static_cast<int>(t));

    const std::vector<std::string> maps = meshMapsOf(directives, package.meshName);
    // The mesh's first import line. A texture number that is missing has no line of its own, so
    // its finding is placed here, and without an import line none is made.
    const Located* import = nullptr;
    for (const Located& where : directives) {
        const ScriptDirective& directive = *where.directive;
        if (!import && directive.is("MESH", "IMPORT") && valueIs(directive, "MESH", package.meshName))
            import = &where;
        if (!directive.is("MESHMAP", "SETTEXTURE"))
            continue;
        const std::optional<std::string> map = directive.value("MESHMAP");
        // Leaves out textures set for other meshes' maps, whose numbers say nothing about these
        // faces.
        if (!map || std::none_of(maps.begin(), maps.end(), [&](const std::string& m) { return equalsNoCase(m, *map); }))
            continue;
        const std::optional<long long> number = parseScriptNumber<long long>(directive.value("NUM"));
        // The range is tested before the index is used; a NUM that is missing, unreadable or
        // outside 0-255 is skipped without a finding.
        if (number && *number >= 0 && *number < 256 && facesOf[static_cast<std::size_t>(*number)].empty())
            findings.push_back(at(FindingId::TextureSlotUnused, where,
                                  "texture number " + std::to_string(*number) +
                                      " is given a texture but no face uses it: it is loaded for nothing"));
    }

    // A script that sets no texture at all leaves the skins to the actor's
    // properties on purpose.
    if (import && !package.skins.empty())
        for (std::size_t material = 0; material < facesOf.size(); ++material)
            if (!facesOf[material].empty() && !package.skinFor(static_cast<int>(material)))
                findings.push_back(at(FindingId::TextureSlotMissing, *import,
                                      countedText(facesOf[material].size(), "face uses", "faces use") +
                                          " texture number " + std::to_string(material) +
                                          ", which no MESHMAP SETTEXTURE gives: they show whatever skin the actor "
                                          "has, or the default texture",
                                      facesOf[material]));

    for (const MaterialSkin& skin : package.skins) {
        // An import file with no path is one that was named but not located; the other skins need
        // no finding.
        if (skin.importFile.empty() || !skin.path.empty())
            continue;
        const Located* line = nullptr;
        for (const Located& where : directives)
            if (where.directive->is("TEXTURE", "IMPORT") && where.directive->value("FILE") == skin.importFile)
                line = &where;
        if (line)
            findings.push_back(at(FindingId::SkinFileMissing, *line,
                                  "skin " + skin.importFile + " of texture number " + std::to_string(skin.material) +
                                      " is not on disk: the texture cannot be imported and its faces get no skin"));
    }
}

} // namespace

std::vector<ScriptFile> readScriptFiles(const std::string& packageFolder)
{
    std::vector<ScriptFile> files;
    // The path is kept beside the directives because findings name the script they concern.
    for (const ScriptText& script : readClassScripts(packageFolder))
        files.push_back({script.path, listScriptDirectives(script.text)});
    return files;
}

std::vector<Finding> checkMeshScripts(const std::vector<ScriptFile>& scripts, const ModelStore& store)
{
    std::vector<Finding> findings;
    const std::vector<Located> directives = inOrder(scripts);
    // Each mesh is checked against all the directives, and the checks pick out its lines by name.
    // A store without package meshes gives an empty list.
    for (const PackageInfo& package : store.packageMeshes) {
        checkImports(directives, package.meshName, findings);
        checkSequences(directives, package, store, findings);
        checkTextures(directives, package, store, findings);
    }
    return findings;
}
