#pragma once
// The names by which the command line calls styles and effect flags.

#include "mesh_format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct FlagName {
    std::uint8_t mask;
    const char* name; // also the set command's option name after "--"
};

constexpr FlagName kFlagNames[] = {
    {kFlagUnlit, "unlit"},
    {kFlagFlat, "flat"},
    {kFlagEnvMapped, "env-mapped"},
    {kFlagNoSmoothing, "no-smoothing"},
};
constexpr std::size_t kFlagCount = sizeof kFlagNames / sizeof kFlagNames[0];

// A decimal number without sign, at most max.
std::optional<long> parseDecimal(std::string_view text, long max);

// A style number 0 ... 15, or the short name of a named style ("masked").
std::optional<int> parseStyleValue(std::string_view text);
// The short style names, for hints.
std::string styleNameList();

// The flag's place in kFlagNames.
std::optional<std::size_t> parseFlagName(std::string_view text);
