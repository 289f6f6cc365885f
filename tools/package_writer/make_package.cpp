// Writes the sample weather vane as package files, one of each variant the
// reader must take, into the folder given as the only argument.

#include "package_writer.h"
#include "sample_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_package <output folder>\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::u8path(argv[1]), ec);
    for (const VanePackageVariant& variant : vanePackageVariants())
        if (!writeFileBytes(std::string(argv[1]) + "/" + variant.fileName, writeVanePackage(variant.options)))
            return 1;
    return 0;
}
