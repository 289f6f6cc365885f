/*
 * Splits the bytes into lines, sorts each into comment, header, entry or unreadable, and copies
 * the acceptable ones to the result while counting the rest. Validity of the encoding is checked
 * first, then the shape of the line. The current group and the set of keys seen carry over from
 * line to line, which is how a repeated entry is found.
 */
#include "settings_text.h"

#include <cctype>
#include <set>

namespace {

bool validUtf8WithoutControls(const std::string& line)
{
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            // Tab is the one control character let through.
            if ((c < 0x20 && c != '\t') || c == 0x7f)
                return false;
            ++i;
            continue;
        }
        // The lead byte gives the length. 0x80 to 0xc1 get 0, being continuation bytes or leads of
        // overlong forms; bytes above 0xf4 fall into the 3 case and are refused by the next test.
        const std::size_t length = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
        if (length == 0 || (length == 3 && c >= 0xf0) || i + length > line.size())
            return false;
        // Keeps the lead byte's payload bits: for 0xc3 0xa9 the mask is 0x1f, leaving 3, and the
        // loop makes (3 << 6) | 0x29 = 0xe9.
        unsigned code = c & (0xff >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Smallest code point that needs each length. 0xe0 0x80 0xaf decodes to 0x2f, below 0x800,
        // and is refused as overlong. Surrogates are refused too.
        const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string lowered(std::string text)
{
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Names the toolkit takes as they are: no brackets, escapes, '=' or a
// leading '!' (its mark of a key that may not be changed).
bool plainName(const std::string& name)
{
    return !name.empty() && name[0] != '!' && name.find_first_of("[]\\=\"") == std::string::npos;
}

} // namespace

SettingsText readableSettingsLines(const std::string& bytes)
{
    SettingsText text;
    std::string group;
    std::set<std::string> keys; // group and key, as the toolkit compares them
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string body = trimmed(line);
        bool keep = false;
        if (!validUtf8WithoutControls(line)) {
            keep = false;
        } else if (body.empty() || body[0] == ';' || body[0] == '#') {
            keep = true;
        } else if (body[0] == '[') {
            const std::size_t close = body.find(']');
            const std::string rest = close == std::string::npos ? std::string() : trimmed(body.substr(close + 1));
            // "[View] ; note" is kept, "[View] x" is not.
            keep = close != std::string::npos && plainName(body.substr(1, close - 1)) &&
                   (rest.empty() || rest[0] == ';' || rest[0] == '#');
            // Follows kept headers only, as the toolkit will see no others.
            if (keep)
                group = lowered(body.substr(1, close - 1));
        } else {
            const std::size_t equals = body.find('=');
            const std::string key = equals == std::string::npos ? std::string() : trimmed(body.substr(0, equals));
            // The first entry wins: after "Width=1", "width=2" in the same group is dropped. A
            // newline cannot occur in a line, so it separates group and key without ambiguity.
            keep = plainName(key) && keys.insert(group + "\n" + lowered(key)).second;
        }
        if (keep)
            text.kept += line + "\n";
        else
            ++text.droppedLines;
    }
    return text;
}
