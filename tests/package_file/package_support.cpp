/*
 * Gives the package tests a parsed sample, a search for exports that ignores case, and a temporary
 * folder that lives as long as its object.
 */
#include "package_support.h"

#include "no_case.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

PackageFile writtenPackage(const VanePackageOptions& options)
{
    PackageFile file;
    const PackageError error = parsePackageFile(writeVanePackage(options), file);
    EXPECT_FALSE(error) << packageErrorText(error);
    return file;
}

std::size_t exportNamed(const PackageFile& file, const std::string& name)
{
    for (std::size_t i = 0; i < file.exports.size(); ++i)
        if (equalsNoCase(file.exports[i].objectName, name))
            return i;
    return file.exports.size();
}

ScratchFolder::ScratchFolder()
{
    // Two folders made within one clock tick still get different names through the counter.
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = fs::temp_directory_path() /
            ("polyvane-package-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}
