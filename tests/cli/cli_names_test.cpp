// File names outside ASCII through every command: accented letters (which
// Windows' ANSI code pages hold), Cyrillic, CJK and emoji (which they do
// not), in the folder's name and the pair's own. The tool opens them, prints
// them as given and writes files under them.

#include "cli_runner.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path kSamples = POLYVANE_SAMPLES_DIR;

std::string utf8(const fs::path& path)
{
    return path.u8string();
}

std::string firstLine(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

TEST_F(CliTest, EveryCommandTakesPrintsAndWritesNamesOutsideAscii)
{
    const char* const names[] = {"modèle Ünreal", "Модель", "模型", "🙂"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // The sample package in a folder of that name, and its pair under that name too.
        const fs::path package = file("package") / fs::u8path(name);
        fs::create_directories(package.parent_path());
        fs::copy(kSamples, package, fs::copy_options::recursive);
        const fs::path data = package / fs::u8path(std::string(name) + "_d.3d");
        fs::copy_file(package / "weathervane_d.3d", data);
        fs::copy_file(package / "weathervane_a.3d", package / fs::u8path(std::string(name) + "_a.3d"));

        const CliRun info = run("info --json " + quoted(data));
        ASSERT_EQ(info.status, 0) << info.err;
        const nlohmann::json report = nlohmann::json::parse(info.out);
        EXPECT_EQ(report["dataFile"]["path"], utf8(data));
        EXPECT_EQ(report["faceCount"], 343);

        const CliRun faces = run("faces --format csv " + quoted(data));
        EXPECT_EQ(faces.status, 0) << faces.err;
        EXPECT_EQ(std::count(faces.out.begin(), faces.out.end(), '\n'), 344);

        const fs::path edited = package / fs::u8path(std::string(name) + " edited_d.3d");
        const CliRun set = run("set " + quoted(data) + " --faces 1 --style masked --output " + quoted(edited));
        EXPECT_EQ(set.status, 0) << set.err;
        EXPECT_NE(set.out.find(utf8(edited)), std::string::npos) << set.out;
        EXPECT_EQ(fs::file_size(edited), fs::file_size(data));

        const fs::path obj = package / fs::u8path(std::string(name) + ".obj");
        const CliRun frame = run("frame " + quoted(data) + " 3 --obj " + quoted(obj));
        EXPECT_EQ(frame.status, 0) << frame.err;
        EXPECT_NE(frame.out.find(utf8(obj)), std::string::npos) << frame.out;
        EXPECT_EQ(firstLine(obj), "# frame 3 of " + utf8(data));
        EXPECT_TRUE(fs::is_regular_file(package / fs::u8path(std::string(name) + ".mtl")));

        // The package's own import script, found from a pair in that folder.
        const CliRun seq = run("seq " + quoted(package / "weathervane_d.3d"));
        EXPECT_EQ(seq.status, 0) << seq.err;
        EXPECT_NE(seq.out.find("SEQ=Gust"), std::string::npos) << seq.out;

        const CliRun uc = run("uc " + quoted(data));
        EXPECT_EQ(uc.status, 0) << uc.err;
        EXPECT_NE(uc.out.find("MODELS\\" + std::string(name) + "_d.3d"), std::string::npos) << uc.out;
    }
}

TEST_F(CliTest, AMissingFileWithANameOutsideAsciiIsToldByThatName)
{
    const fs::path missing = file("package") / fs::u8path("нет 無い 🙂_d.3d");
    const CliRun result = run("info " + quoted(missing));
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Could not open the file: " + utf8(missing)), std::string::npos) << result.err;
}
