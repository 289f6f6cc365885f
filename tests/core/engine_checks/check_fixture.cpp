/*
 * Puts test pairs on disk and runs the engine checks on them, with a fresh CheckRun for each call.
 * The fixture empties and recreates a folder named after the running test before the test's body
 * starts, and the helpers write below that folder. Pairs go out as raw bytes, so a deliberately
 * damaged one reaches the checks as it is.
 */
#include "check_fixture.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

void moveVertex(TestPair& pair, std::size_t frame, std::size_t vertex, Vec3f position)
{
    // Positions are stored encoded, so the frame is decoded and encoded again vertex by vertex.
    // Words beyond vertexCount, such as padding, are not carried over.
    Frame moved;
    for (std::size_t v = 0; v < pair.vertexCount; ++v)
        appendEncodedVertex(moved, pair.layout,
                            v == vertex ? position : decodeFrameVertex(pair.frames[frame], pair.layout, v));
    pair.frames[frame] = moved;
}

std::vector<std::string> codesOf(const std::vector<Finding>& findings)
{
    std::vector<std::string> codes;
    for (const Finding& finding : findings)
        codes.push_back(finding.rule().code);
    return codes;
}

void CheckTest::SetUp()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterized tests contain slashes, which would split the name into nested
    // folders.
    for (char& c : name)
        if (c == '/')
            c = '_';
    dir_ = fs::path(POLYVANE_CHECKS_TEST_DIR) / name;
    // Files left by an earlier run could otherwise turn up in a search of the folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

PairCheck CheckTest::check(const TestPair& pair, Game game, const std::string& relativeStem)
{
    const fs::path stem = dir_ / relativeStem;
    writeFile(stem.string() + "_d.3d", pair.dataBytes());
    writeFile(stem.string() + "_a.3d", pair.animBytes());
    CheckRun run(gameProfile(game));
    return run.checkPair({stem.string() + "_d.3d", stem.string() + "_a.3d"});
}

PairCheck CheckTest::checkBytes(const std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& anim, Game game)
{
    writeFile(dir_ / "m_d.3d", data);
    writeFile(dir_ / "m_a.3d", anim);
    CheckRun run(gameProfile(game));
    return run.checkPair({(dir_ / "m_d.3d").string(), (dir_ / "m_a.3d").string()});
}

void CheckTest::writeText(const std::string& relative, const std::string& text) const
{
    const fs::path path = dir_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}
