#pragma once
// The engine checks' tests: pairs (tetrahedronPair gives no finding)
// written to a folder of each test's own and checked as the command line
// checks a pair.

#include "check_run.h"
#include "test_pair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Moves vertex v of frame f to position.
void moveVertex(TestPair& pair, std::size_t frame, std::size_t vertex, Vec3f position);

// The codes of the findings, in order.
std::vector<std::string> codesOf(const std::vector<Finding>& findings);

class CheckTest : public ::testing::Test {
protected:
    void SetUp() override;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes the pair as dir/relativeStem_d.3d and _a.3d and checks it.
    PairCheck check(const TestPair& pair, Game game = Game::Unreal, const std::string& relativeStem = "m");
    PairCheck checkBytes(const std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& anim,
                         Game game = Game::Unreal);
    void writeText(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path dir_;
};
