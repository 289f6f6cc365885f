/*
 * Turns the text of import scripts into mesh descriptions in two stages. First scriptCharacters
 * makes plain characters of the raw bytes and scriptDirectiveLines reduces them to the #exec lines
 * of known kinds, with comments blanked. Then readPackageMeshes or meshImportFiles splits that
 * reduced text into Line entries and parses each one again where its values are needed. Parsing
 * works on views into the script text, so the scripts must outlive the Lines and Directives made
 * from them; results are copied into strings before they are returned. listScriptDirectives is a
 * separate path that takes a whole text and counts its lines.
 */
#include "package_script.h"

#include "no_case.h"
#include "path_names.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

// The parsed form of one line. Its views point into that line's characters, so a Directive must
// not be kept longer than the text it was parsed from.
struct Directive {
    std::vector<std::string_view> words; // the bare words, e.g. MESH SEQUENCE
    std::vector<std::pair<std::string_view, std::string_view>> values; // KEY=value, quotes removed

    // Compares the first two bare words and ignores further ones. KEY=value pairs do not count as
    // words, so they may stand before or between the two.
    bool is(std::string_view first, std::string_view second) const
    {
        return words.size() >= 2 && equalsNoCase(words[0], first) && equalsNoCase(words[1], second);
    }

    // The last value given for key; a later key of the same name wins.
    std::optional<std::string_view> value(std::string_view key) const
    {
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            if (equalsNoCase(it->first, key))
                return it->second;
        return std::nullopt;
    }

    // A missing key and an empty value both come back as "". Use value() where the difference
    // matters.
    std::string text(std::string_view key) const { return std::string(value(key).value_or("")); }
};

// '\n' is left out because callers split the text at it first. '\r' counts as space, so a line
// ending in CR LF parses like one ending in LF.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// One token: a quoted text or a run up to white space or '='.
std::string_view readToken(std::string_view line, std::size_t& at)
{
    if (at < line.size() && line[at] == '"') {
        // A quote that is never closed takes the rest of the line as its token, and at then stands
        // at the end of the line.
        const std::size_t close = line.find('"', at + 1);
        const std::size_t end = close == std::string_view::npos ? line.size() : close;
        const std::string_view token = line.substr(at + 1, end - at - 1);
        at = close == std::string_view::npos ? end : end + 1;
        return token;
    }
    // The token is empty when at already stands on '=' or at the end. A quote that is not the
    // first character is an ordinary part of the token.
    const std::size_t start = at;
    while (at < line.size() && !isSpace(line[at]) && line[at] != '=')
        ++at;
    return line.substr(start, at - start);
}

void skipSpace(std::string_view line, std::size_t& at)
{
    while (at < line.size() && isSpace(line[at]))
        ++at;
}

// The words and KEY=value pairs after "#exec"; spaces around '=' are allowed.
// Stops once wordLimit bare words are read.
Directive parseDirective(std::string_view line, std::size_t at,
                         std::size_t wordLimit = std::numeric_limits<std::size_t>::max())
{
    Directive directive;
    // Each turn moves at forward: a '=' is stepped over, and after skipSpace another character
    // starts a token of at least one character or a quoted text. Without that progress the loop
    // would not end.
    while (directive.words.size() < wordLimit) {
        skipSpace(line, at);
        if (at >= line.size())
            break;
        if (line[at] == '=') { // a value without a key
            ++at;
            skipSpace(line, at);
            readToken(line, at);
            continue;
        }
        const std::string_view word = readToken(line, at);
        // Looks past the spaces with a second index, because only a following '=' makes the token
        // a key. In "MESH IMPORT X = 5" the first two tokens become words, and X is paired with 5.
        std::size_t after = at;
        skipSpace(line, after);
        if (after < line.size() && line[after] == '=') {
            at = after + 1;
            skipSpace(line, at);
            directive.values.emplace_back(word, readToken(line, at));
        } else {
            directive.words.push_back(word);
        }
    }
    return directive;
}

// Where the directive after "#exec" starts in a line of code; npos when the
// line is no #exec line.
std::size_t execStart(std::string_view line)
{
    std::size_t at = 0;
    skipSpace(line, at);
    // The character after "#exec" must be white space or the end of the line, so "#execute" is
    // refused. A bare "#exec" is accepted and yields the line's length, which parses to an empty
    // directive.
    if (!equalsNoCase(line.substr(at, 5), "#exec") || (at + 5 < line.size() && !isSpace(line[at + 5])))
        return std::string_view::npos;
    return at + 5;
}

enum class Kind { Other, MeshImport, MeshSequence, MeshOrigin, MapNew, MapScale, MapTexture, TextureImport };

Kind kindOf(const Directive& directive)
{
    if (directive.is("MESH", "IMPORT"))
        return Kind::MeshImport;
    if (directive.is("MESH", "SEQUENCE"))
        return Kind::MeshSequence;
    if (directive.is("MESH", "ORIGIN"))
        return Kind::MeshOrigin;
    if (directive.is("MESHMAP", "NEW"))
        return Kind::MapNew;
    if (directive.is("MESHMAP", "SCALE"))
        return Kind::MapScale;
    if (directive.is("MESHMAP", "SETTEXTURE"))
        return Kind::MapTexture;
    if (directive.is("TEXTURE", "IMPORT"))
        return Kind::TextureImport;
    return Kind::Other;
}

// The kind told by the first two bare words after "#exec", without
// gathering the rest of the line.
Kind kindOfLine(std::string_view line, std::size_t at)
{
    // Two words are enough because kindOf looks at no more than the first two, so the answer is
    // the same as for a full parse.
    return kindOf(parseDirective(line, at, 2));
}

// Calls each(line) for every line of the text with its comments blanked
// out; string literals, which hold "//" in web addresses, are kept. A
// literal never runs past the end of its line; a block comment may.
template <class Each>
void forEachCodeLine(std::string_view text, Each each)
{
    std::string line;
    // Lives outside the loop because a block comment may span lines, while inString starts afresh
    // on each line.
    bool inBlock = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(start, end - start);
        // Steps over the '\n'. Empty lines in the middle still reach each(), but a final '\n' adds
        // no extra line: "a\n\nb\n" gives three calls. listScriptDirectives relies on this for its
        // count.
        start = end + 1;
        // Most lines hold no comment: they are their own code.
        if (!inBlock && raw.find('/') == std::string_view::npos) {
            while (!raw.empty() && isSpace(raw.back()))
                raw.remove_suffix(1);
            // This view points into the text, but the one passed at the end of the loop points
            // into a buffer that the next line overwrites. A callback must therefore copy what it
            // wants to keep.
            each(raw);
            continue;
        }
        line.clear();
        bool inString = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
            if (inBlock) {
                if (c == '*' && next == '/') {
                    inBlock = false;
                    ++i;
                }
                line += ' ';
            } else if (!inString && c == '/' && next == '/') {
                break;
            } else if (!inString && c == '/' && next == '*') {
                inBlock = true;
                line += ' ';
                ++i;
            } else {
                // Reached only outside comments, so a quote inside a comment does not start a
                // string.
                if (c == '"')
                    inString = !inString;
                line += c;
            }
        }
        while (!line.empty() && isSpace(line.back())) // a CR of CR LF, which an unclosed quote would keep
            line.pop_back();
        each(std::string_view(line));
    }
}

// A texture named with its package and group ("Pkg.Skins.Name") is the
// texture its last part names.
std::string_view shortTextureName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// A TEXTURE IMPORT without NAME= names the texture after its file.
std::string_view importedTextureName(const Directive& import)
{
    if (const std::optional<std::string_view> name = import.value("NAME"))
        return shortTextureName(*name);
    const std::string_view file = fileNameOf(import.value("FILE").value_or(""));
    // Cuts at the last dot: "Skin.v2.pcx" gives "Skin.v2". Without a dot, rfind returns npos and
    // substr keeps the whole name.
    return file.substr(0, file.rfind('.'));
}


// The fallback stands in for a missing key and equally for a value that does not parse as a
// number.
double numberOr(const Directive& directive, std::string_view key, double fallback)
{
    return parseScriptNumber<double>(directive.value(key)).value_or(fallback);
}

// Makes the key under which names are stored and looked up, so that sets and maps match names in
// any ASCII case. Insertions and lookups must both go through it.
std::string lowerText(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = lowerAscii(c);
    return lower;
}

// A directive line of one of the scripts; parsed again where it is used, so
// a script of a hundred thousand lines costs no more than its own text.
struct Line {
    std::size_t script;
    // A view into the text of scripts[script], valid while that vector is unchanged.
    std::string_view text;
    Kind kind;

    // Relies on directiveLines having admitted only lines where execStart finds a directive.
    Directive parse() const { return parseDirective(text, execStart(text)); }
};

// Does not look for comments, so it expects texts that scriptDirectiveLines has already reduced.
// Lines of other kinds are dropped here, which spares the later passes from parsing them.
std::vector<Line> directiveLines(const std::vector<ScriptText>& scripts)
{
    std::vector<Line> lines;
    for (std::size_t s = 0; s < scripts.size(); ++s) {
        const std::string_view text = scripts[s].text;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view line = text.substr(start, end - start);
            start = end + 1;
            const std::size_t at = execStart(line);
            if (at == std::string_view::npos)
                continue;
            const Kind kind = kindOfLine(line, at);
            if (kind != Kind::Other)
                lines.push_back({s, line, kind});
        }
    }
    return lines;
}

void addSequence(const Directive& directive, PackageInfo& info, std::unordered_set<std::string>& names)
{
    const std::optional<std::string_view> name = directive.value("SEQ");
    // A missing STARTFRAME counts as 0 and a missing NUMFRAMES as 1, but a value that is given and
    // does not parse drops the sequence. This check comes before the name is recorded, so a bad
    // line does not block a later good one of the same name.
    const std::optional<int> first = parseScriptNumber<int>(directive.value("STARTFRAME").value_or("0"));
    const std::optional<int> count = parseScriptNumber<int>(directive.value("NUMFRAMES").value_or("1"));
    if (!name || name->empty() || !first || !count || *first < 0 || *count < 0)
        return;
    // A sequence named twice (a second script importing the same mesh) is
    // the one first given.
    if (!names.insert(lowerText(*name)).second)
        return;
    MeshSequence sequence{std::string(*name), *first, *count, "", directive.text("GROUP")};
    const std::optional<std::string_view> rate = directive.value("RATE");
    // A rate that is missing, malformed or negative leaves sequence.rate empty but keeps the
    // sequence. The value can be set only if rate was given, so *rate is valid here. The text is
    // stored as written rather than the parsed number.
    if (const std::optional<double> value = parseScriptNumber<double>(rate); value && *value >= 0)
        sequence.rate = std::string(*rate);
    info.sequences.push_back(std::move(sequence));
}

// The imports that fit the pair, one per mesh name, best fit first.
std::vector<PackageInfo> importedMeshes(const std::vector<Line>& lines, const std::vector<ScriptText>& scripts,
                                        const ImportFitter& fit)
{
    std::vector<std::pair<ImportFit, PackageInfo>> fitting;
    std::unordered_set<std::string> names;
    for (const Line& line : lines) {
        if (line.kind != Kind::MeshImport)
            continue;
        const Directive import = line.parse();
        const std::optional<std::string_view> mesh = import.value("MESH");
        if (!mesh || mesh->empty() || !import.value("DATAFILE"))
            continue;
        // The caller decides the fit. The name is recorded only after an import has fitted, so an
        // import of other files under the same mesh name does not hide the one for this pair.
        const ImportFit how = fit(import.text("DATAFILE"), import.text("ANIVFILE"));
        if (how == ImportFit::None || names.count(lowerText(*mesh)) != 0)
            continue;
        names.insert(lowerText(*mesh));
        PackageInfo info;
        info.scriptPath = scripts[line.script].path;
        info.meshName = std::string(*mesh);
        info.dataFile = import.text("DATAFILE");
        info.animFile = import.text("ANIVFILE");
        info.unmirror = parseScriptNumber<int>(import.value("UNMIRROR")).value_or(0) != 0;
        fitting.emplace_back(how, std::move(info));
        // The limit counts fitting imports in script order, before the sort below.
        if (fitting.size() == kMaxPackageMeshes)
            break;
    }
    // Must be a stable sort, as equal fits have to keep script order. Imports A (data file), B
    // (both files), C (data file) come out as B, A, C.
    std::stable_sort(fitting.begin(), fitting.end(), [](const auto& a, const auto& b) {
        return a.first == ImportFit::BothFiles && b.first != ImportFit::BothFiles;
    });
    std::vector<PackageInfo> meshes;
    for (auto& [how, info] : fitting)
        meshes.push_back(std::move(info));
    return meshes;
}

} // namespace

const MaterialSkin* PackageInfo::skinFor(int material) const
{
    for (const MaterialSkin& skin : skins)
        if (skin.material == material)
            return &skin;
    // The pointer returned above refers into skins and is valid only until that vector changes.
    return nullptr;
}

// Works in passes over the same lines because a directive may refer to a name that a later line or
// another script introduces: first the meshes, then their maps, then what is said of both, and
// last the texture files.
std::vector<PackageInfo> readPackageMeshes(const std::vector<ScriptText>& scripts, const ImportFitter& fit)
{
    const std::vector<Line> lines = directiveLines(scripts);
    std::vector<PackageInfo> meshes = importedMeshes(lines, scripts, fit);
    if (meshes.empty())
        return meshes;

    // Each mesh has a mesh map of its own name; MESHMAP NEW may add others.
    std::unordered_map<std::string, std::size_t> meshOf;
    std::unordered_map<std::string, std::size_t> mapOf;
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        meshOf.emplace(lowerText(meshes[m].meshName), m);
        // Registered before any MESHMAP NEW is read. As emplace keeps an existing entry, a NEW
        // line cannot move a mesh's own map name to another mesh.
        mapOf.emplace(lowerText(meshes[m].meshName), m);
    }
    const auto indexIn = [](const std::unordered_map<std::string, std::size_t>& names,
                            std::optional<std::string_view> name) -> std::optional<std::size_t> {
        if (!name)
            return std::nullopt;
        const auto found = names.find(lowerText(*name));
        return found == names.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    };
    // Finishes collecting map names before the next pass, so that a SCALE or SETTEXTURE line
    // standing ahead of its MESHMAP NEW is still matched. For a map name given twice, the first
    // one holds.
    for (const Line& line : lines)
        if (line.kind == Kind::MapNew) {
            const Directive directive = line.parse();
            const std::optional<std::string_view> map = directive.value("MESHMAP");
            if (const std::optional<std::size_t> mesh = indexIn(meshOf, directive.value("MESH")); mesh && map)
                mapOf.emplace(lowerText(*map), *mesh);
        }

    // Both vectors run parallel to meshes and share its indices, so meshes must not be reordered
    // or resized from here on.
    std::vector<std::unordered_set<std::string>> sequenceNames(meshes.size());
    // Keyed by material number: a later SETTEXTURE for the same number replaces the earlier one,
    // and iteration gives the ascending order that skins promises.
    std::vector<std::map<int, std::string>> textures(meshes.size());
    for (const Line& line : lines) {
        if (line.kind != Kind::MeshSequence && line.kind != Kind::MeshOrigin && line.kind != Kind::MapScale &&
            line.kind != Kind::MapTexture)
            continue;
        const Directive directive = line.parse();
        const bool ofMesh = line.kind == Kind::MeshSequence || line.kind == Kind::MeshOrigin;
        const std::optional<std::size_t> m =
            ofMesh ? indexIn(meshOf, directive.value("MESH")) : indexIn(mapOf, directive.value("MESHMAP"));
        if (!m)
            continue;
        PackageInfo& info = meshes[*m];
        if (line.kind == Kind::MeshSequence) {
            addSequence(directive, info, sequenceNames[*m]);
        } else if (line.kind == Kind::MeshOrigin) {
            info.hasOrigin = true;
            // A later ORIGIN replaces the whole origin and does not merge with it: "X=5" followed
            // by "Y=3" ends as 0, 3, 0.
            info.origin = {numberOr(directive, "X", 0),   numberOr(directive, "Y", 0),   numberOr(directive, "Z", 0),
                           numberOr(directive, "PITCH", 0), numberOr(directive, "YAW", 0), numberOr(directive, "ROLL", 0)};
        } else if (line.kind == Kind::MapScale) {
            info.hasScale = true;
            // Axes that are not given stay at 1, so "X=0.1 Y=0.1" scales to 0.1, 0.1, 1. As with
            // the origin, the last line replaces the earlier ones whole.
            info.scale = {numberOr(directive, "X", 1), numberOr(directive, "Y", 1), numberOr(directive, "Z", 1)};
        } else {
            const std::optional<int> number = parseScriptNumber<int>(directive.value("NUM"));
            const std::optional<std::string_view> texture = directive.value("TEXTURE");
            // Numbers outside 0 to 255, and lines without a texture, are passed over.
            if (number && *number >= 0 && *number <= 255 && texture)
                textures[*m][*number] = std::string(shortTextureName(*texture));
        }
    }

    // The FILE= of the last TEXTURE IMPORT of each texture a mesh uses.
    std::unordered_map<std::string, std::string> importFiles;
    // Enters the textures in use with an empty file first. The next pass fills in existing entries
    // only, so imports of unrelated textures are not stored.
    for (const std::map<int, std::string>& used : textures)
        for (const auto& slot : used)
            importFiles.emplace(lowerText(slot.second), "");
    for (const Line& line : lines)
        if (line.kind == Kind::TextureImport) {
            const Directive directive = line.parse();
            // An import without FILE= must not wipe the file that an earlier import gave.
            if (!directive.value("FILE"))
                continue;
            const auto wanted = importFiles.find(lowerText(importedTextureName(directive)));
            if (wanted != importFiles.end())
                wanted->second = directive.text("FILE");
        }
    // The lookup finds an entry for each texture, since all were entered above; it is still empty
    // when no import named a file. A texture used by two material numbers yields two skins with
    // the same importFile.
    for (std::size_t m = 0; m < meshes.size(); ++m)
        for (const auto& [number, texture] : textures[m])
            meshes[m].skins.push_back({number, texture, importFiles[lowerText(texture)], ""});
    return meshes;
}

std::vector<ImportedFiles> meshImportFiles(const std::vector<ScriptText>& scripts)
{
    std::vector<ImportedFiles> files;
    // MESH= is not asked for and repeated pairs are not merged; the caller gets them in script
    // order.
    for (const Line& line : directiveLines(scripts)) {
        if (line.kind != Kind::MeshImport)
            continue;
        const Directive import = line.parse();
        const std::string data = import.text("DATAFILE");
        const std::string anim = import.text("ANIVFILE");
        if (!data.empty() && !anim.empty())
            files.push_back({data, anim});
    }
    return files;
}

std::string scriptCharacters(std::string bytes)
{
    // Plain char may be signed, in which case a byte such as 0xEF would be negative and never
    // equal the constants below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF)
        return bytes.substr(3);
    const bool little = bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE;
    const bool big = bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF;
    if (!little && !big)
        return bytes;
    std::string narrow;
    narrow.reserve(bytes.size() / 2);
    // Starts behind the two-byte mark and takes whole pairs, so an odd last byte is dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const unsigned char low = little ? byte(i) : byte(i + 1);
        const unsigned char high = little ? byte(i + 1) : byte(i);
        // The bytes 41 00 in little-endian order, or 00 41 in big-endian, give 'A'. A unit of 0x80
        // or above gives '?', so a character stored as a surrogate pair becomes two of them.
        narrow += high == 0 && low < 0x80 ? static_cast<char>(low) : '?';
    }
    return narrow;
}

std::string scriptDirectiveLines(std::string_view text)
{
    std::string kept;
    forEachCodeLine(text, [&](std::string_view line) {
        const std::size_t at = execStart(line);
        if (at != std::string_view::npos && kindOfLine(line, at) != Kind::Other) {
            // Copies the line, as the view may point into forEachCodeLine's buffer. The '\n' added
            // after it is what directiveLines splits at.
            kept.append(line);
            kept += '\n';
        }
    });
    return kept;
}

bool ScriptDirective::is(std::string_view first, std::string_view second) const
{
    return words.size() >= 2 && equalsNoCase(words[0], first) && equalsNoCase(words[1], second);
}

std::optional<std::string> ScriptDirective::value(std::string_view key) const
{
    // Searches from the back so that the last value given wins, matching Directive::value; the two
    // must agree for tools to report what the package reader uses.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (equalsNoCase(it->first, key))
            return it->second;
    return std::nullopt;
}

std::vector<ScriptDirective> listScriptDirectives(std::string_view text)
{
    std::vector<ScriptDirective> listed;
    int lineNumber = 0;
    // Every line of the text comes by, comments blanked, so the count is the text's.
    forEachCodeLine(text, [&](std::string_view line) {
        // Counted before the early return, so lines without a directive still move the number on.
        ++lineNumber;
        const std::size_t at = execStart(line);
        if (at == std::string_view::npos)
            return;
        // Parsed without a word limit and without a check of its kind, so #exec lines that the
        // package reader ignores are listed too.
        const Directive directive = parseDirective(line, at);
        ScriptDirective copy;
        copy.line = lineNumber;
        // Turns the views into owned strings, because the line they point into may be overwritten
        // after this call.
        copy.words.assign(directive.words.begin(), directive.words.end());
        for (const auto& [key, value] : directive.values)
            copy.values.emplace_back(key, value);
        listed.push_back(std::move(copy));
    });
    return listed;
}
