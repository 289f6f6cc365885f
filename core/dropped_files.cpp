#include "dropped_files.h"

#include "no_case.h"

std::optional<std::string> droppedModelFile(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        if (endsWithNoCase(path, ".3d"))
            return path;
    return std::nullopt;
}
