// Every finding of the model files on a fixture of its own, and on nothing
// it should not be: each row asserts the whole list of codes found.

#include "check_fixture.h"
#include "model_checks.h"

#include "byte_order.h"
#include "mesh_format.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

// One change to a clean pair and what the checks must then report. The codes are the complete list
// in order, so an extra finding fails a row just as a lost one does.
struct ModelRow {
    const char* name;
    std::function<void(TestPair&)> change;
    std::vector<std::string> codes;
    std::vector<int> faces; // of the first finding
    Game game = Game::Unreal;
};

// Replaces the style bits alone; the flag bits of the type byte stay as they were.
void setStyle(TestPair& pair, std::size_t face, std::uint8_t style)
{
    pair.faces[face].polyType = static_cast<std::uint8_t>((pair.faces[face].polyType & ~kStyleMask) | style);
}

// Each row starts from a packed tetrahedron of 4 vertices, 4 faces and 2 frames, so index 4 is the
// first vertex out of range and a face pushed on becomes face 4. The cut fields count bytes taken
// off the end: data_header_cut removes 48 + 64 - 20 = 92 of 112 bytes and leaves 20, less than a
// header. Limits have rows on both sides, such as materials 7 and 8, or 15 and 16.
const ModelRow kRows[] = {
    {"clean", [](TestPair&) {}, {}, {}},
    {"clean_16bit", [](TestPair& p) { p = tetrahedronPair(AnimLayout::Int16); }, {}, {}},
    {"vertex_out_of_range", [](TestPair& p) { p.faces[3].c = 4; }, {"vertex-out-of-range"}, {3}},
    {"style_6", [](TestPair& p) { setStyle(p, 1, 6); }, {"style-without-meaning"}, {1}},
    {"style_9_and_15", [](TestPair& p) { setStyle(p, 0, 9), setStyle(p, 2, 15); }, {"style-without-meaning"}, {0, 2}},
    {"style_5_unreal", [](TestPair& p) { setStyle(p, 1, 5); }, {"style-without-meaning"}, {1}},
    {"style_5_unreal227", [](TestPair& p) { setStyle(p, 1, 5); }, {}, {}, Game::Unreal227},
    {"style_6_unreal227", [](TestPair& p) { setStyle(p, 1, 6); }, {"style-without-meaning"}, {1}, Game::Unreal227},
    {"material_16", [](TestPair& p) { p.faces[2].material = 16; }, {"material-16-or-more"}, {2}},
    {"material_255", [](TestPair& p) { p.faces[2].material = 255; }, {"material-16-or-more"}, {2}},
    {"material_8", [](TestPair& p) { p.faces[0].material = 8; }, {"material-8-or-more"}, {0}},
    {"material_15", [](TestPair& p) { p.faces[0].material = 15; }, {"material-8-or-more"}, {0}},
    {"material_7", [](TestPair& p) { p.faces[0].material = 7; }, {}, {}},
    {"one_weapon_triangle", [](TestPair& p) { setStyle(p, 1, 8); }, {}, {}},
    {"two_weapon_triangles", [](TestPair& p) { setStyle(p, 1, 8), setStyle(p, 3, 8); },
     {"several-weapon-triangles"}, {1, 3}},
    {"weapon_flat_in_frame_1",
     [](TestPair& p) {
         setStyle(p, 2, 8);                     // face 0-3-1
         // One flat frame is enough for a weapon triangle, while an ordinary face flat in frame 1
         // alone is no finding, as zero_area_frame_1_only shows.
         moveVertex(p, 1, 3, {8, 0, 0});        // onto vertex 1 in frame 1 only
     },
     {"degenerate-weapon-triangle"}, {2}},
    {"weapon_in_a_line",
     [](TestPair& p) {
         setStyle(p, 2, 8);
         // No two corners coincide here, so comparing vertices would miss it; the area has to be
         // measured. The face is flat in frame 0, yet it is not listed under zero-area-faces as
         // well.
         moveVertex(p, 0, 3, {16, 0, 0}); // 0, 1 and 3 on the X axis in frame 0
     },
     {"degenerate-weapon-triangle"}, {2}},
    {"duplicate_same_order", [](TestPair& p) { p.faces.push_back({2, 0, 1, 0, 0}); }, {"duplicate-faces"}, {4}},
    {"duplicate_mirrored", [](TestPair& p) { p.faces.push_back({2, 1, 0, 0, 0}); }, {"duplicate-faces"}, {4}},
    {"zero_area_every_frame", [](TestPair& p) { p.faces.push_back({0, 1, 1, 0, 0}); }, {"zero-area-faces"}, {4}},
    {"zero_area_frame_0_only", [](TestPair& p) { moveVertex(p, 0, 3, {0, 0, 0}); }, {"zero-area-faces"}, {1, 2}},
    {"zero_area_frame_1_only", [](TestPair& p) { moveVertex(p, 1, 3, {0, 0, 0}); }, {}, {}},
    {"unused_vertex",
     [](TestPair& p) {
         // Both frames need the fifth vertex too, or the animation would no longer fit the count.
         // The finding concerns a vertex, so its list of faces is empty.
         p.vertexCount = 5;
         for (Frame& frame : p.frames)
             appendEncodedVertex(frame, p.layout, {1, 1, 1});
     },
     {"unused-vertices"}, {}},
    {"trailing_data_bytes", [](TestPair& p) { p.dataExtra = 3; }, {"trailing-data-bytes"}, {}},
    {"trailing_animation_bytes", [](TestPair& p) { p.animExtra = 5; }, {"trailing-animation-bytes"}, {}},
    {"data_file_cut", [](TestPair& p) { p.dataCut = 10; }, {"incomplete-data-file"}, {}},
    {"data_header_cut", [](TestPair& p) { p.dataCut = 48 + 4 * 16 - 20; }, {"incomplete-data-file"}, {}},
    {"animation_file_cut", [](TestPair& p) { p.animCut = 4; }, {"incomplete-animation-file"}, {}},
    {"padded_frames",
     [](TestPair& p) {
         // Four packed vertices take 16 bytes; the field says 20.
         p.frameSizeField = 20;
         // 4 bytes of padding after each frame, as the field says
         Frame padded0 = p.frames[0], padded1 = p.frames[1];
         // A frame is held as 32-bit words, so one more word is the 4 bytes of padding.
         padded0.push_back(0xFFFFFFFF);
         padded1.push_back(0xFFFFFFFF);
         p.frames = {padded0, padded1};
     },
     {"unusual-frame-size"}, {}},
    {"frame_size_writer_bug",
     [](TestPair& p) {
         // Four packed frames of 16 bytes fill exactly the space of two 16-bit frames of 32 bytes,
         // which is what the field suggests. The expected code shows that the frames are still
         // recognized as packed.
         p.frames.push_back(p.frames[0]);
         p.frames.push_back(p.frames[1]);
         p.frameSizeField = 32; // 8 x 4 vertices over packed frames of 16 bytes
     },
     {"frame-size-writer-bug"}, {}},
    {"16bit_cut_to_half_its_frames",
     [](TestPair& p) {
         p = tetrahedronPair(AnimLayout::Int16);
         // Two 16-bit frames take 2 x 32 = 64 bytes. The 32 left would also fit two packed frames,
         // but the file must be reported as cut, not taken for the packed layout.
         p.animCut = 32; // the size of two packed frames
     },
     {"incomplete-animation-file"}, {}},
};

// Joins the fixture's folder and helpers with the row as parameter.
class ModelRows : public CheckTest, public ::testing::WithParamInterface<ModelRow> {};

TEST_P(ModelRows, FindsExactlyItsCodes)
{
    TestPair pair = tetrahedronPair();
    GetParam().change(pair);
    const PairCheck result = check(pair, GetParam().game);
    // If a file could not be read, the list of findings would say nothing about the row, so the
    // test stops here.
    ASSERT_TRUE(result.fileErrors.empty()) << result.fileErrors.front();
    EXPECT_EQ(codesOf(result.findings), GetParam().codes);
    // The clean rows have no first finding to look at. The wording of a message is left free; it
    // just must not be empty.
    if (!result.findings.empty()) {
        EXPECT_EQ(result.findings.front().faces, GetParam().faces);
        EXPECT_FALSE(result.findings.front().message.empty());
    }
}

// Names the row in test lists and failure messages instead of dumping its
// bytes, pointers included, which differ from one run to the next.
void PrintTo(const ModelRow& row, std::ostream* os)
{
    *os << row.name;
}

// The row's name becomes part of the test's name, and through SetUp of its folder. It must be
// unique within the table and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EngineChecks, ModelRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.name); });

// An exporter's 76-byte header: the records are shifted by 28 bytes.
TEST_F(CheckTest, HeaderWriterBugIsFoundAndTheShiftedFacesAreNotChecked)
{
    const TestPair pair = tetrahedronPair();
    std::vector<std::uint8_t> data = pair.dataBytes();
    // 48 + 28 = 76. Read from offset 48, the first face would have the vertex indexes 0x7F7F, far
    // out of range, so the single code expected also proves that no face check ran on the shifted
    // records.
    data.insert(data.begin() + kMeshHeaderSize, 28, 0x7F);
    const PairCheck result = checkBytes(data, pair.animBytes());
    EXPECT_EQ(codesOf(result.findings), std::vector<std::string>{"header-writer-bug"});
}

// 28 trailing bytes whose records from 76 would be garbage are just trailing bytes.
TEST_F(CheckTest, TwentyEightTrailingBytesAreNoHeaderBug)
{
    TestPair pair = tetrahedronPair();
    // The extra bytes come after the last face, and the records at 48 stay good. The size alone is
    // the same as with the long header, so the content has to decide.
    pair.dataExtra = 28;
    EXPECT_EQ(codesOf(check(pair).findings), std::vector<std::string>{"trailing-data-bytes"});
}

TEST_F(CheckTest, TooManyVerticesForAPackedFrame)
{
    TestPair pair = tetrahedronPair();
    pair.vertexCount = 16384;
    // A packed vertex is one word. The new vertices belong to no face, which adds the second code.
    for (Frame& frame : pair.frames)
        frame.resize(16384, 0);
    pair.frameSizeField = 0; // 4 x 16384 wraps to 0
    const PairCheck result = check(pair);
    EXPECT_EQ(codesOf(result.findings), (std::vector<std::string>{"too-many-vertices", "unused-vertices"}));
}

TEST_F(CheckTest, TooManyVerticesForA16BitFrame)
{
    TestPair pair = tetrahedronPair(AnimLayout::Int16);
    pair.vertexCount = 8192;
    // A 16-bit vertex takes two words, 8 bytes, so half as many vertices reach the same limit: 8 x
    // 8192 = 65536.
    for (Frame& frame : pair.frames)
        frame.resize(2 * 8192, 0);
    pair.frameSizeField = static_cast<std::uint16_t>(8 * 8192); // wraps to 0
    EXPECT_EQ(codesOf(check(pair).findings), (std::vector<std::string>{"too-many-vertices", "unused-vertices"}));
}

TEST_F(CheckTest, FindingsNameTheFileTheyConcern)
{
    TestPair pair = tetrahedronPair();
    // One fault in each file, so that a finding given the wrong path shows.
    pair.faces[0].material = 20;
    pair.animExtra = 2;
    const PairCheck result = check(pair);
    ASSERT_EQ(result.findings.size(), 2u);
    EXPECT_EQ(result.findings[0].file, (dir() / "m_d.3d").string());
    EXPECT_EQ(result.findings[1].file, (dir() / "m_a.3d").string());
    EXPECT_EQ(result.findings[0].line, 0);
}

TEST_F(CheckTest, AMissingPartnerIsAFileErrorNotAFinding)
{
    // Long enough for a whole header, so the absent animation file is the one error expected.
    writeText("lone_d.3d", std::string(48, '\0'));
    CheckRun run(gameProfile(Game::Unreal));
    const PairCheck result = run.checkPair({(dir() / "lone_d.3d").string(), (dir() / "lone_a.3d").string()});
    ASSERT_EQ(result.fileErrors.size(), 1u);
    EXPECT_NE(result.fileErrors[0].find("lone_a.3d"), std::string::npos);
    EXPECT_TRUE(result.findings.empty());
}

TEST(FindingRules, EveryRuleHasItsOwnCodeAndWordsAndARowInTheReadme)
{
    std::ifstream readme(POLYVANE_README);
    const std::string text{std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>()};
    std::vector<std::string> codes;
    for (const FindingRule& rule : findingRules()) {
        // Comparing addresses shows that the lookup by id leads to this very entry of the table,
        // not to another with equal words.
        EXPECT_EQ(&findingRule(rule.id), &rule);
        EXPECT_STRNE(rule.condition, "");
        EXPECT_STRNE(rule.gameDoes, "");
        EXPECT_EQ(std::count(codes.begin(), codes.end(), rule.code), 0) << rule.code;
        // The newline and the column bars tie the match to the start of a table row; the code
        // merely mentioned in a sentence does not count.
        const std::size_t row = text.find(std::string("\n| `") + rule.code + "` | ");
        // Has to stop the test: with npos, row + 1 would wrap to 0 and the next lines would
        // examine the first line of the text.
        ASSERT_NE(row, std::string::npos) << rule.code;
        const std::string line = text.substr(row + 1, text.find('\n', row + 1) - row - 1);
        // The last " | " opens the final cell, since the closing bar has no space after it. That
        // cell must hold the severity and nothing else.
        EXPECT_EQ(line.substr(line.rfind(" | ")), std::string(" | ") + severityName(rule.severity) + " |") << line;
        codes.push_back(rule.code);
    }
}

TEST(GameProfiles, NamesAndTheStyleRule)
{
    for (const char* name : {"unreal", "UT", "ut469", "Unreal227", "deusex"})
        EXPECT_TRUE(gameNamed(name)) << name;
    EXPECT_FALSE(gameNamed("unreal2"));
    for (int style = 0; style < 16; ++style) {
        // The styles with a meaning for Game::Ut are 0 to 4 and 8; Game::Unreal227 adds 5. The
        // loop covers all 16 values the four style bits can hold.
        const bool named = style <= 4 || style == 8;
        EXPECT_EQ(styleHasMeaning(gameProfile(Game::Ut), style), named) << style;
        EXPECT_EQ(styleHasMeaning(gameProfile(Game::Unreal227), style), named || style == 5) << style;
    }
}

} // namespace
