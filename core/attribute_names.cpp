/*
 * Turns words from the command line into style numbers and flag positions by searching small
 * constant tables; text that matches nothing gives an empty optional.
 */
#include "attribute_names.h"

#include <charconv>

namespace {

struct StyleName {
    int style;
    const char* name;
};

constexpr StyleName kStyleNames[] = {
    {0, "normal"}, {1, "2-sided"}, {2, "translucent"}, {3, "masked"}, {4, "modulated"}, {8, "weapon"},
};

} // namespace

std::optional<long> parseDecimal(std::string_view text, long max)
{
    long value = 0;
    const char* end = text.data() + text.size();
    // from_chars would accept a leading minus, so the first character must be a digit; "-3" and ""
    // end here.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reading must end at the last character: "12" can pass, "12x" stops early and is refused, as
    // is a number too large for long.
    if (error != std::errc() || stop != end || value > max)
        return std::nullopt;
    return value;
}

std::optional<int> parseStyleValue(std::string_view text)
{
    if (const std::optional<long> number = parseDecimal(text, kStyleMask))
        return static_cast<int>(*number);
    for (const StyleName& entry : kStyleNames)
        if (text == entry.name)
            return entry.style;
    return std::nullopt;
}

std::string styleNameList()
{
    std::string list;
    for (const StyleName& entry : kStyleNames)
        list += (list.empty() ? "" : ", ") + std::string(entry.name);
    return list;
}

std::optional<std::size_t> parseFlagName(std::string_view text)
{
    for (std::size_t i = 0; i < kFlagCount; ++i)
        if (text == kFlagNames[i].name)
            return i;
    return std::nullopt;
}
