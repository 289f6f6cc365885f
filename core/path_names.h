#pragma once
// The file name at the end of a path written with either separator, as
// Windows scripts and this system's paths both are, and what kind of file a
// path names.

#include "no_case.h"

#include <string_view>

// A package file of the game (*.u, *.utx, in any letter case), not a model pair's file.
inline bool isPackageFileName(std::string_view path)
{
    return endsWithNoCase(path, ".u") || endsWithNoCase(path, ".utx");
}

inline std::string_view fileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
