/*
 * Walks the dropped paths in order and returns the first whose name fits.
 */
#include "dropped_files.h"

#include "no_case.h"
#include "path_names.h"

std::optional<std::string> droppedModelFile(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (endsWithNoCase(path, ".3d") || isPackageFileName(path))
            return path;
    return std::nullopt;
}
