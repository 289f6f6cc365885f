#pragma once
// Runs the real polyvane-cli executable and captures what it printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Where a run differs from a plain one.
struct RunSetup {
    std::string shellPrefix; // shell words run first in the same shell, such as "ulimit -v 100000;"
    std::string stdoutTo;    // a path that takes standard output instead of the capture
};

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Each test gets an empty folder of its own in the build tree.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::filesystem::path file(const std::string& name) const { return dir_ / name; }
    // args are passed through the shell as written; quote paths with quoted().
    CliRun run(const std::string& args, const RunSetup& setup = {}) const;

private:
    std::filesystem::path dir_;
};

std::string quoted(const std::filesystem::path& path);
