/*
 * Writes frames out as OBJ files through the command line tool, reads them back and compares the
 * geometry with the pair they came from. A small parser turns the OBJ text into vertices, texture
 * coordinates and groups, so that most checks work on numbers instead of spelling. The main cases
 * run for both the packed and the 16-bit vertex layout, which have to give the same result.
 * Winding, exact decimals, the material library and a path that cannot be opened are covered as
 * well.
 */
#include "cli_runner.h"
#include "test_pair.h"

#include "../shared/closed_model.h"

#include <fstream>
#include <sstream>

namespace {

// Vertices and texture coordinates are kept in file order, so index i here is number i + 1 in a
// face line.
struct ObjFile {
    std::string mtllib;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<double, 2>> texCoords;
    // Group name, then the faces' vertex numbers (from 1) in file order.
    std::vector<std::pair<std::string, std::vector<std::array<int, 3>>>> groups;
    std::vector<std::string> usedMaterials; // usemtl, in file order
    bool texCoordsMatchVertices = true;     // every corner's "v/vt" pair names one number twice
};

// Goes by the first word of each line; lines with another tag, comments and blank lines among
// them, are passed over. Faces go to the group opened last, so the order of the lines matters.
ObjFile parseObj(const std::filesystem::path& path)
{
    ObjFile obj;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "mtllib") {
            fields >> obj.mtllib;
        } else if (tag == "v") {
            std::array<float, 3> v{};
            fields >> v[0] >> v[1] >> v[2];
            obj.vertices.push_back(v);
        } else if (tag == "vt") {
            std::array<double, 2> vt{};
            fields >> vt[0] >> vt[1];
            obj.texCoords.push_back(vt);
        } else if (tag == "g") {
            obj.groups.emplace_back();
            fields >> obj.groups.back().first;
        } else if (tag == "usemtl") {
            obj.usedMaterials.emplace_back();
            fields >> obj.usedMaterials.back();
        } else if (tag == "f") {
            std::array<int, 3> f{};
            // A corner such as "4/4" is split at the slash: 4 becomes the vertex number, and the
            // halves are compared as text. The flag is joined with its old value, so one bad
            // corner anywhere in the file leaves it false.
            for (int& corner : f) {
                std::string pair;
                fields >> pair;
                const std::size_t slash = pair.find('/');
                corner = std::stoi(pair.substr(0, slash));
                obj.texCoordsMatchVertices =
                    obj.texCoordsMatchVertices && slash != std::string::npos && pair.substr(slash + 1) == pair.substr(0, slash);
            }
            // A face ahead of the first g line goes into a group without a name, which keeps
            // back() valid and shows up in a comparison of group names.
            if (obj.groups.empty())
                obj.groups.emplace_back();
            obj.groups.back().second.push_back(f);
        }
    }
    return obj;
}

// Opened in text mode, so that line ends read as \n on Windows too.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(CliTest, FrameIsWrittenAsObjGroupedByMaterial)
{
    for (const AnimLayout layout : {AnimLayout::Packed, AnimLayout::Int16}) {
        SCOPED_TRACE(layout == AnimLayout::Packed ? "packed" : "16-bit");
        const TestPair pair = cleanPair(layout);
        const PairFiles files = writePair(pair, file("model"));
        const std::filesystem::path obj = file("frame1.obj");

        const CliRun result = run("frame " + quoted(files.data) + " 1 --obj " + quoted(obj));
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "frame 1: 3 faces written to " + obj.string() + " and " + file("frame1.mtl").string() + "\n");

        const ObjFile parsed = parseObj(obj);
        // Corners are not shared between faces: 3 faces give 9 vertices, and corner k of face t is
        // at 3 * t + k.
        ASSERT_EQ(parsed.vertices.size(), 9u);
        // Every corner where frame 1 puts its vertex: vertex v is at (-v, 2, v / 4).
        for (std::size_t t = 0; t < pair.faces.size(); ++t) {
            const std::uint16_t corners[] = {pair.faces[t].a, pair.faces[t].b, pair.faces[t].c};
            for (std::size_t k = 0; k < 3; ++k) {
                const float v = corners[k];
                // Vertex 2, for example, has to be at (-2, 2, 0.5). Quarters are exact in a float,
                // so the values can be compared without a tolerance.
                EXPECT_EQ(parsed.vertices[3 * t + k], (std::array<float, 3>{-v, 2.0f, 0.25f * v})) << t << " " << k;
            }
        }
        using Faces = std::vector<std::array<int, 3>>;
        ASSERT_EQ(parsed.groups.size(), 2u);
        // Corners A, C, B: the mirrored x turns the file's order round.
        EXPECT_EQ(parsed.groups[0], std::pair(std::string("material_0"), Faces{{1, 3, 2}}));
        // Faces 1 and 2 share material 2 and thus one group. Face 1 owns vertices 4 to 6 and is
        // written 4 6 5, its last two corners swapped.
        EXPECT_EQ(parsed.groups[1], std::pair(std::string("material_2"), Faces{{4, 6, 5}, {7, 9, 8}}));
        EXPECT_EQ(parsed.usedMaterials, (std::vector<std::string>{"material_0", "material_2"}));

        // Face t's corner k has u at record byte 8 + 2k, v after it: 0xA0 + 16 t + byte in the test pair.
        ASSERT_EQ(parsed.texCoords.size(), 3 * pair.faces.size());
        EXPECT_TRUE(parsed.texCoordsMatchVertices);
        for (std::size_t t = 0; t < pair.faces.size(); ++t)
            for (std::size_t k = 0; k < 3; ++k) {
                // For face 1, corner 2, u is 160 + 16 + 8 + 4 = 188 and v is 189, so the file has
                // to say 188/256 and 1 - 189/256. The second is taken from 1 because the vertical
                // texture axis is turned round.
                const double u = 0xA0 + 16 * t + 8 + 2 * k;
                EXPECT_EQ(parsed.texCoords[3 * t + k], (std::array<double, 2>{u / 256, 1 - (u + 1) / 256})) << t << k;
            }

        // Outside a package the library names each material and no skin.
        EXPECT_EQ(parsed.mtllib, "frame1.mtl");
        EXPECT_EQ(readText(file("frame1.mtl")),
                  "newmtl material_0\nKd 0.8 0.8 0.8\n\nnewmtl material_2\nKd 0.8 0.8 0.8\n\n");
    }
}

// Faces wound as real files are come out facing outwards: the volume they
// enclose, by the right-hand rule OBJ readers use, is positive.
TEST_F(CliTest, AClosedModelIsWrittenTheRightWayOut)
{
    for (const AnimLayout layout : {AnimLayout::Packed, AnimLayout::Int16}) {
        SCOPED_TRACE(layout == AnimLayout::Packed ? "packed" : "16-bit");
        TestPair pair;
        pair.vertexCount = closed_model::kVertices.size();
        pair.layout = layout;
        // All faces get the same material, so the whole solid lands in the one group that the
        // volume is summed over.
        for (const auto& face : closed_model::kFaces)
            pair.faces.push_back({face[0], face[1], face[2], 0, 0});
        pair.frames.emplace_back();
        for (const Vec3f& vertex : closed_model::kVertices)
            appendEncodedVertex(pair.frames.back(), layout, vertex);
        const PairFiles files = writePair(pair, file("tetrahedron"));
        const std::filesystem::path obj = file("tetrahedron.obj");
        ASSERT_EQ(run("frame " + quoted(files.data) + " 0 --obj " + quoted(obj)).status, 0);

        const ObjFile parsed = parseObj(obj);
        ASSERT_EQ(parsed.groups.size(), 1u);
        // Each face adds a · (b × c), six times the signed volume of the tetrahedron it forms with
        // the origin. Over a closed surface the parts outside the solid cancel. Swapping two
        // corners of every face turns the sign, so a model written inside out would give -180000.
        double sixTimesVolume = 0;
        for (const std::array<int, 3>& f : parsed.groups[0].second) {
            // OBJ numbers count from 1. A number outside the list makes at() throw, where an index
            // operator would read past the end.
            const auto& a = parsed.vertices.at(static_cast<std::size_t>(f[0] - 1));
            const auto& b = parsed.vertices.at(static_cast<std::size_t>(f[1] - 1));
            const auto& c = parsed.vertices.at(static_cast<std::size_t>(f[2] - 1));
            sixTimesVolume += double{a[0]} * (double{b[1]} * c[2] - double{b[2]} * c[1]) +
                              double{a[1]} * (double{b[2]} * c[0] - double{b[0]} * c[2]) +
                              double{a[2]} * (double{b[0]} * c[1] - double{b[1]} * c[0]);
        }
        EXPECT_EQ(sixTimesVolume / 6, 180000.0); // a base of 6,000 and a height of 90
    }
}

// A 16-bit position is a whole number of 1/256: every digit of it is written.
TEST_F(CliTest, SixteenBitPositionsAreWrittenExactly)
{
    TestPair pair = cleanPair(AnimLayout::Int16);
    // The points take the place of frame 0's own vertices; left in, those would come first and be
    // the ones face 0 names.
    pair.frames[0].clear();
    // The values reach the ends of the range: 127.99609375 is 32767/256, -128 is -32768/256 and
    // 0.00390625 is the smallest step, 1/256. The -0.0 is there because the text must show a plain
    // 0, even though x changes sign on the way out.
    for (const Vec3f& p : {Vec3f{-127.99609375f, 0.00390625f, 100.50390625f}, Vec3f{0.5f, -3.0f, 127.99609375f},
                           Vec3f{-0.0f, 0.0f, -128.0f}, Vec3f{1.0f, 2.0f, 3.0f}})
        appendEncodedVertex(pair.frames[0], AnimLayout::Int16, p);
    const PairFiles files = writePair(pair, file("fine"));
    const std::filesystem::path obj = file("fine.obj");
    ASSERT_EQ(run("frame " + quoted(files.data) + " 0 --obj " + quoted(obj)).status, 0);
    const std::string text = readText(obj);
    // Face 0 names vertices 0, 1 and 2.
    EXPECT_NE(text.find("v -127.99609375 0.00390625 100.50390625\nv 0.5 -3 127.99609375\nv 0 0 -128\n"),
              std::string::npos)
        << text;
}

TEST_F(CliTest, FrameToAnUnwritablePathIsAFileError)
{
    const PairFiles files = writePair(cleanPair(), file("model"));
    // The folders in the path do not exist and are not to be made. This is a failure of the file,
    // status 1, and not of the arguments, which would be 2.
    const CliRun result = run("frame " + quoted(files.data) + " 0 --obj " + quoted(file("missing/dir/out.obj")));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not open the file: " + file("missing/dir/out.obj").string() + "\n");
}
