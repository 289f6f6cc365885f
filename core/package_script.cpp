#include "package_script.h"

#include "no_case.h"
#include "path_names.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace {

struct Directive {
    std::vector<std::string> words; // the bare words, e.g. MESH SEQUENCE
    std::vector<std::pair<std::string, std::string>> values; // KEY=value, quotes removed
    std::size_t script = 0;

    bool is(std::string_view first, std::string_view second) const
    {
        return words.size() >= 2 && equalsNoCase(words[0], first) && equalsNoCase(words[1], second);
    }

    // The last value given for key; a later key of the same name wins.
    std::optional<std::string> value(std::string_view key) const
    {
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            if (equalsNoCase(it->first, key))
                return it->second;
        return std::nullopt;
    }

    bool valueIs(std::string_view key, std::string_view expected) const
    {
        const std::optional<std::string> found = value(key);
        return found && equalsNoCase(*found, expected);
    }
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The text with comments blanked out; string literals, which hold "//" in
// web addresses, are kept. A literal never runs past the end of its line.
std::string withoutComments(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool inBlock = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (inBlock) {
            if (c == '*' && next == '/') {
                inBlock = false;
                ++i;
            }
            out += c == '\n' ? '\n' : ' ';
        } else if (c == '\n') {
            inString = false;
            out += c;
        } else if (!inString && c == '/' && next == '/') {
            while (i + 1 < text.size() && text[i + 1] != '\n')
                ++i;
        } else if (!inString && c == '/' && next == '*') {
            inBlock = true;
            out += ' ';
            ++i;
        } else {
            if (c == '"')
                inString = !inString;
            out += c;
        }
    }
    return out;
}

// One token: a quoted text or a run up to white space or '='.
std::string readToken(const std::string& line, std::size_t& at)
{
    std::string token;
    if (at < line.size() && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        const std::size_t end = close == std::string::npos ? line.size() : close;
        token = line.substr(at + 1, end - at - 1);
        at = close == std::string::npos ? end : end + 1;
        return token;
    }
    while (at < line.size() && !isSpace(line[at]) && line[at] != '=')
        token += line[at++];
    return token;
}

void skipSpace(const std::string& line, std::size_t& at)
{
    while (at < line.size() && isSpace(line[at]))
        ++at;
}

// The words and KEY=value pairs after "#exec"; spaces around '=' are allowed.
Directive parseDirective(const std::string& line, std::size_t at)
{
    Directive directive;
    for (;;) {
        skipSpace(line, at);
        if (at >= line.size())
            break;
        if (line[at] == '=') { // a value without a key
            ++at;
            skipSpace(line, at);
            readToken(line, at);
            continue;
        }
        std::string word = readToken(line, at);
        std::size_t after = at;
        skipSpace(line, after);
        if (after < line.size() && line[after] == '=') {
            at = after + 1;
            skipSpace(line, at);
            directive.values.emplace_back(std::move(word), readToken(line, at));
        } else {
            directive.words.push_back(std::move(word));
        }
    }
    return directive;
}

void collectDirectives(const std::string& text, std::size_t script, std::vector<Directive>& into)
{
    const std::string code = withoutComments(text);
    std::size_t start = 0;
    while (start < code.size()) {
        std::size_t end = code.find('\n', start);
        if (end == std::string::npos)
            end = code.size();
        std::string line = code.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && isSpace(line.back())) // a CR of CR LF, which an unclosed quote would keep
            line.pop_back();

        std::size_t at = 0;
        skipSpace(line, at);
        const std::string_view keyword = std::string_view(line).substr(at, 5);
        if (!equalsNoCase(keyword, "#exec") || (at + 5 < line.size() && !isSpace(line[at + 5])))
            continue;
        Directive directive = parseDirective(line, at + 5);
        directive.script = script;
        into.push_back(std::move(directive));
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
std::string importedTextureName(const Directive& import)
{
    if (const std::optional<std::string> name = import.value("NAME"))
        return std::string(shortTextureName(*name));
    const std::string path = import.value("FILE").value_or("");
    const std::string_view file = fileNameOf(path);
    return std::string(file.substr(0, file.rfind('.')));
}

template <class Number>
std::optional<Number> parseNumber(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    const char* first = text->data();
    const char* last = first + text->size();
    if (first != last && *first == '+')
        ++first;
    Number value{};
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

double numberOr(const Directive& directive, std::string_view key, double fallback)
{
    return parseNumber<double>(directive.value(key)).value_or(fallback);
}

const Directive* findMeshImport(const std::vector<Directive>& directives, const std::string& dataFileName,
                                const std::string& animFileName)
{
    for (const Directive& directive : directives) {
        if (!directive.is("MESH", "IMPORT") || !directive.value("MESH"))
            continue;
        const std::optional<std::string> data = directive.value("DATAFILE");
        const std::optional<std::string> anim = directive.value("ANIVFILE");
        if ((data && equalsNoCase(fileNameOf(*data), dataFileName)) ||
            (anim && equalsNoCase(fileNameOf(*anim), animFileName)))
            return &directive;
    }
    return nullptr;
}

void addSequence(const Directive& directive, PackageInfo& info)
{
    const std::optional<std::string> name = directive.value("SEQ");
    const std::optional<int> first = parseNumber<int>(directive.value("STARTFRAME").value_or("0"));
    const std::optional<int> count = parseNumber<int>(directive.value("NUMFRAMES").value_or("1"));
    if (!name || name->empty() || !first || !count || *first < 0 || *count < 0)
        return;
    info.sequences.push_back({*name, *first, *count});
}

} // namespace

const MaterialSkin* PackageInfo::skinFor(int material) const
{
    for (const MaterialSkin& skin : skins)
        if (skin.material == material)
            return &skin;
    return nullptr;
}

PackageInfo readPackageScripts(const std::vector<ScriptText>& scripts, const std::string& dataFileName,
                               const std::string& animFileName)
{
    std::vector<Directive> directives;
    for (std::size_t s = 0; s < scripts.size(); ++s)
        collectDirectives(scripts[s].text, s, directives);

    PackageInfo info;
    const Directive* import = findMeshImport(directives, dataFileName, animFileName);
    if (!import)
        return info;
    info.scriptPath = scripts[import->script].path;
    info.meshName = *import->value("MESH");
    info.dataFile = import->value("DATAFILE").value_or("");
    info.animFile = import->value("ANIVFILE").value_or("");

    // The mesh has a mesh map of its own name; MESHMAP NEW may add others.
    std::vector<std::string> meshMaps{info.meshName};
    for (const Directive& directive : directives)
        if (directive.is("MESHMAP", "NEW") && directive.valueIs("MESH", info.meshName))
            if (const std::optional<std::string> map = directive.value("MESHMAP"))
                meshMaps.push_back(*map);
    const auto isOurMap = [&](const Directive& directive) {
        const std::optional<std::string> map = directive.value("MESHMAP");
        return map && std::any_of(meshMaps.begin(), meshMaps.end(),
                                  [&](const std::string& name) { return equalsNoCase(name, *map); });
    };

    std::map<int, std::string> textures;
    for (const Directive& directive : directives) {
        if (directive.is("MESH", "SEQUENCE") && directive.valueIs("MESH", info.meshName)) {
            addSequence(directive, info);
        } else if (directive.is("MESH", "ORIGIN") && directive.valueIs("MESH", info.meshName)) {
            info.hasOrigin = true;
            info.origin = {numberOr(directive, "X", 0),     numberOr(directive, "Y", 0),
                           numberOr(directive, "Z", 0),     numberOr(directive, "PITCH", 0),
                           numberOr(directive, "YAW", 0),   numberOr(directive, "ROLL", 0)};
        } else if (directive.is("MESHMAP", "SCALE") && isOurMap(directive)) {
            info.hasScale = true;
            info.scale = {numberOr(directive, "X", 1), numberOr(directive, "Y", 1), numberOr(directive, "Z", 1)};
        } else if (directive.is("MESHMAP", "SETTEXTURE") && isOurMap(directive)) {
            const std::optional<int> number = parseNumber<int>(directive.value("NUM"));
            const std::optional<std::string> texture = directive.value("TEXTURE");
            if (number && *number >= 0 && *number <= 255 && texture)
                textures[*number] = std::string(shortTextureName(*texture));
        }
    }

    for (const auto& [number, texture] : textures) {
        MaterialSkin skin{number, texture, "", ""};
        for (const Directive& directive : directives)
            if (directive.is("TEXTURE", "IMPORT") && directive.value("FILE") &&
                equalsNoCase(importedTextureName(directive), texture))
                skin.importFile = *directive.value("FILE");
        info.skins.push_back(std::move(skin));
    }
    return info;
}
