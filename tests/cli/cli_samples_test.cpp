// The command line on the committed sample pairs: the packed weather vane and
// its 16-bit twin read as the same model.

#include "cli_runner.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path kSamples = POLYVANE_SAMPLES_DIR;

struct Sample {
    const char* base;
    const char* layout;
    int frameSize;
};

// Bytes per frame for 281 vertices: 1124 at 4 bytes a packed vertex, 2248 at 8 bytes a 16-bit one.
const Sample kSamplePairs[] = {{"weathervane", "packed", 4 * 281}, {"weathervane16", "16-bit", 8 * 281}};

std::filesystem::path dataFile(const Sample& sample)
{
    return kSamples / (std::string(sample.base) + "_d.3d");
}

std::vector<std::string> lines(const std::filesystem::path& path)
{
    // A file that cannot be opened gives no lines.
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

} // namespace

TEST_F(CliTest, InfoOfBothSamplesNamesTheirLayoutsAndWarnsOfNothing)
{
    for (const Sample& sample : kSamplePairs) {
        SCOPED_TRACE(sample.base);
        const CliRun result = run("info --json --strict " + quoted(dataFile(sample)));
        ASSERT_EQ(result.status, 0) << result.out << result.err;
        const nlohmann::json info = nlohmann::json::parse(result.out);
        EXPECT_EQ(info["layout"], sample.layout);
        EXPECT_EQ(info["frameSizeField"], sample.frameSize);
        EXPECT_EQ(info["faceCount"], 343);
        EXPECT_EQ(info["vertexCount"], 281);
        EXPECT_EQ(info["frameCount"], 36);
        // Four bytes stand before the frames: 4 + 36 * 1124 = 40468 for the packed file, 80932 for
        // the 16-bit one.
        EXPECT_EQ(info["animFile"]["size"], 4 + 36 * sample.frameSize);
        EXPECT_EQ(info["warnings"], nlohmann::json::array());
    }
}

// Gathers the face table and one exported frame of each sample first and compares them after the
// loop, index 0 being the packed sample.
TEST_F(CliTest, FacesAndFramesOfBothSamplesAgree)
{
    std::vector<std::string> faceTables;
    std::vector<std::vector<std::string>> objs;
    for (const Sample& sample : kSamplePairs) {
        SCOPED_TRACE(sample.base);
        const CliRun faces = run("faces --format csv " + quoted(dataFile(sample)));
        ASSERT_EQ(faces.status, 0) << faces.err;
        faceTables.push_back(faces.out);

        // One name for both, so the lines naming the material library match.
        const std::filesystem::path obj = file("frame9.obj");
        const CliRun frame = run("frame " + quoted(dataFile(sample)) + " 9 --obj " + quoted(obj));
        ASSERT_EQ(frame.status, 0) << frame.err;
        objs.push_back(lines(obj));
    }
    EXPECT_EQ(faceTables[0], faceTables[1]);
    // One title row and 343 faces.
    EXPECT_EQ(std::count(faceTables[0].begin(), faceTables[0].end(), '\n'), 344);

    // The title line names the file; every other line matches, positions
    // within the packed grid's 1/8.
    ASSERT_EQ(objs[0].size(), objs[1].size());
    // More than three lines a face must be there, so two nearly empty exports cannot pass as
    // equal.
    ASSERT_GT(objs[0].size(), 3u * 343u);
    for (std::size_t i = 1; i < objs[0].size(); ++i) {
        const std::string& packed = objs[0][i];
        const std::string& int16 = objs[1][i];
        // The space after v matters: lines starting with vt or vn take the exact comparison, and
        // just the positions get a tolerance.
        if (packed.rfind("v ", 0) != 0) {
            EXPECT_EQ(int16, packed) << "line " << i + 1;
            continue;
        }
        std::istringstream a(packed.substr(2));
        std::istringstream b(int16.substr(2));
        for (int axis = 0; axis < 3; ++axis) {
            // The start values are far apart, so a number missing from both lines fails. Equal
            // ones would let that pass.
            float p = 0.0f;
            float q = 1e9f;
            a >> p;
            b >> q;
            EXPECT_LE(std::abs(p - q), 0.125f) << "line " << i + 1 << ": " << packed << " / " << int16;
        }
    }
}
