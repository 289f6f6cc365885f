#include "cli_runner.h"
#include "test_pair.h"

#include <fstream>
#include <sstream>

namespace {

struct ObjFile {
    std::vector<std::array<float, 3>> vertices;
    // Group name, then the faces' vertex numbers (from 1) in file order.
    std::vector<std::pair<std::string, std::vector<std::array<int, 3>>>> groups;
};

ObjFile parseObj(const std::filesystem::path& path)
{
    ObjFile obj;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "v") {
            std::array<float, 3> v{};
            fields >> v[0] >> v[1] >> v[2];
            obj.vertices.push_back(v);
        } else if (tag == "g") {
            obj.groups.emplace_back();
            fields >> obj.groups.back().first;
        } else if (tag == "f") {
            std::array<int, 3> f{};
            fields >> f[0] >> f[1] >> f[2];
            if (obj.groups.empty())
                obj.groups.emplace_back();
            obj.groups.back().second.push_back(f);
        }
    }
    return obj;
}

} // namespace

TEST_F(CliTest, FrameIsWrittenAsObjGroupedByMaterial)
{
    const TestPair pair = cleanPair();
    const PairFiles files = writePair(pair, file("model"));
    const std::filesystem::path obj = file("frame1.obj");

    const CliRun result = run("frame " + quoted(files.data) + " 1 --obj " + quoted(obj));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "frame 1: 3 faces written to " + obj.string() + "\n");

    const ObjFile parsed = parseObj(obj);
    ASSERT_EQ(parsed.vertices.size(), 9u);
    // Every corner where frame 1 puts its vertex: vertex v is at (-v, 2, v / 4).
    for (std::size_t t = 0; t < pair.faces.size(); ++t) {
        const std::uint16_t corners[] = {pair.faces[t].a, pair.faces[t].b, pair.faces[t].c};
        for (std::size_t k = 0; k < 3; ++k) {
            const float v = corners[k];
            EXPECT_EQ(parsed.vertices[3 * t + k], (std::array<float, 3>{-v, 2.0f, 0.25f * v})) << t << " " << k;
        }
    }
    using Faces = std::vector<std::array<int, 3>>;
    ASSERT_EQ(parsed.groups.size(), 2u);
    EXPECT_EQ(parsed.groups[0], std::pair(std::string("material_0"), Faces{{1, 2, 3}}));
    EXPECT_EQ(parsed.groups[1], std::pair(std::string("material_2"), Faces{{4, 5, 6}, {7, 8, 9}}));
}

TEST_F(CliTest, FrameToAnUnwritablePathIsAFileError)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    const CliRun result = run("frame " + quoted(files.data) + " 0 --obj " + quoted(file("missing/dir/out.obj")));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not open the file: " + file("missing/dir/out.obj").string() + "\n");
}
