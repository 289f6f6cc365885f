#pragma once
// Shared by the package-file tests: the writer's packages read back, and
// throw-away folders.

#include "package_file.h"
#include "package_writer.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Parses the writer's package for options; fails the test when it does not read.
PackageFile writtenPackage(const VanePackageOptions& options);
// The index of the export named name; exports.size() when none.
std::size_t exportNamed(const PackageFile& file, const std::string& name);

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};
