/*
 * Scans a registry file line by line as text, tracking whether the current section is the wanted
 * one, and returns the first value there whose name matches. Section headers and quoted texts have
 * separate parsers because their escapes differ. Keys and value names are lowercased on both sides
 * before comparing, while the data keeps its case. The path conversion is independent of the scan:
 * it works on the string alone and does not check that the result exists.
 */
#include "wine_registry.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowered(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Undoes the file's escapes of a quoted text starting after its opening
// quote; nothing when the closing quote is missing.
std::optional<std::string> unquote(const std::string& line, std::size_t start, std::size_t& end)
{
    std::string text;
    for (std::size_t i = start; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            end = i + 1;
            return text;
        }
        // Stepping past the escaped character keeps \" from ending the text. Other escaped
        // characters stand for themselves, so C:\\Games is read as C:\Games; a backslash at the
        // very end of the line is kept.
        if (c == '\\' && i + 1 < line.size()) {
            const char next = line[++i];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next == '0' ? '\0' : next;
        } else {
            text += c;
        }
    }
    return std::nullopt;
}

// "[Software\\Vendor\\App] 1234" names the key "software\vendor\app".
std::optional<std::string> sectionKey(const std::string& line)
{
    if (line.empty() || line[0] != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    std::string key;
    const std::string raw = line.substr(1, close - 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Of a doubled backslash the first is skipped and the second kept; a single one is kept as
        // it is.
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == '\\')
            ++i;
        key += raw[i];
    }
    return lowered(key);
}

} // namespace

std::optional<std::string> readWineRegistryString(std::istream& in, const std::string& key,
                                                  const std::string& valueName)
{
    const std::string wantedKey = lowered(key);
    const std::string wantedValue = lowered(valueName);
    bool inKey = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Each header decides anew, so a following section turns the match off again.
        if (const std::optional<std::string> section = sectionKey(line)) {
            inKey = *section == wantedKey;
            continue;
        }
        if (!inKey || line.empty() || line[0] != '"')
            continue;
        std::size_t afterName = 0;
        const std::optional<std::string> name = unquote(line, 1, afterName);
        if (!name || lowered(*name) != wantedValue)
            continue;
        // Only plain and expandable strings are texts.
        std::size_t dataStart = std::string::npos;
        // afterName is at most the line's length, so compare cannot throw; a rest that is too
        // short just compares unequal.
        if (line.compare(afterName, 2, "=\"") == 0)
            dataStart = afterName + 2;
        else if (line.compare(afterName, 8, "=str(2):") == 0 && line.compare(afterName + 8, 1, "\"") == 0)
            dataStart = afterName + 9;
        // A matching name with another type of data ends the search; later lines are not tried.
        if (dataStart == std::string::npos)
            return std::nullopt;
        std::size_t end = 0;
        std::optional<std::string> data = unquote(line, dataStart, end);
        // The extra byte is the terminator: 99 bytes pass, 100 do not. The length is taken before
        // the cut at an embedded NUL.
        if (!data || data->size() + 1 > kGameFolderBufferBytes)
            return std::nullopt;
        return data->substr(0, data->find('\0'));
    }
    return std::nullopt;
}

std::string winePathToUnix(const std::string& windowsPath, const std::string& prefix)
{
    if (windowsPath.size() < 2 || windowsPath[1] != ':' || !std::isalpha(static_cast<unsigned char>(windowsPath[0])))
        return windowsPath;
    const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0])));
    // With prefix /p, D:\Games becomes /p/dosdevices/d:/Games.
    std::string path = prefix + (drive == 'c' ? std::string("/drive_c") : std::string("/dosdevices/") + drive + ':');
    std::string rest = windowsPath.substr(2);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    // C:Games still needs a separator after drive_c, while C: alone gets no trailing slash.
    if (!rest.empty() && rest[0] != '/')
        path += '/';
    return path + rest;
}
