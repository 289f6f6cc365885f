#pragma once
// The file name at the end of a path written with either separator, as
// Windows scripts and this system's paths both are.

#include <string_view>

inline std::string_view fileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
