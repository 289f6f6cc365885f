#pragma once
// Runs the real polyvane-cli executable and captures what it printed.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

// Where a run differs from a plain one.
struct RunSetup {
    std::string stdoutTo;               // a path that takes standard output instead of the capture
    int killAfterSeconds = 0;           // a guard against a hang; 0: none
    std::uint64_t addressSpaceLimit = 0; // bytes, POSIX only; 0: none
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
    // args are split into words at spaces (see splitWords; quote paths with
    // quoted()) and given to the program as they are, with no shell between.
    CliRun run(const std::string& args, const RunSetup& setup = {}) const;

private:
    std::filesystem::path dir_;
};

// One word for run(), whatever the path holds.
std::string quoted(const std::filesystem::path& path);
