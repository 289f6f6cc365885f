#pragma once
// Runs the real polyvane-cli executable and captures what it printed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
    CliRun run(const std::string& args) const;

private:
    std::filesystem::path dir_;
};

std::string quoted(const std::filesystem::path& path);
