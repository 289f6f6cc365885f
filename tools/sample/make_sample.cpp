// Writes the sample model pairs weathervane_d.3d / weathervane_a.3d (packed)
// and weathervane16_d.3d / weathervane16_a.3d (16-bit) into the folder given
// as the only argument, with the package: the import script in Classes/ and
// the skins in Skins/.

#include "sample_files.h"
#include "vane_package.h"
#include "weathervane.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!writeSampleFiles(buildWeathervane(AnimLayout::Packed), folder, "weathervane") ||
        !writeSampleFiles(buildWeathervane(AnimLayout::Int16), folder, "weathervane16"))
        return 1;
    for (const PackageFolderFile& file : buildVanePackage()) {
        const std::filesystem::path path = std::filesystem::u8path(folder + "/" + file.path);
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!writeFileBytes(path.u8string(), file.bytes))
            return 1;
    }
    return 0;
}
