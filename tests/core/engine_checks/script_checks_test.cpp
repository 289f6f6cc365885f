// The findings of a package's import script on a package folder of each
// row's own: each row changes one thing of a clean script and asserts every
// code found and the line named.

#include "check_fixture.h"

#include <filesystem>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

const Lines kCleanScript = {
    "class Thing extends Actor;",                                                         // 1
    "#exec MESH IMPORT MESH=Thing ANIVFILE=MODELS\\thing_a.3d DATAFILE=MODELS\\thing_d.3d", // 2
    "#exec MESH ORIGIN MESH=Thing X=0 Y=0 Z=0",                                           // 3
    "#exec MESH SEQUENCE MESH=Thing SEQ=All STARTFRAME=0 NUMFRAMES=2",                    // 4
    "#exec MESH NOTIFY MESH=Thing SEQ=All TIME=0.5 FUNCTION=Step",                        // 5
    "#exec MESHMAP NEW MESHMAP=ThingMap MESH=Thing",                                      // 6
    "#exec MESHMAP SCALE MESHMAP=ThingMap X=0.1 Y=0.1 Z=0.2",                             // 7
    "#exec TEXTURE IMPORT NAME=Skin0 FILE=Skins\\skin0.pcx",                              // 8
    "#exec TEXTURE IMPORT NAME=Skin1 FILE=Skins\\Skin1.PCX",                              // 9
    "#exec MESHMAP SETTEXTURE MESHMAP=ThingMap NUM=0 TEXTURE=Skin0",                      // 10
    "#exec MESHMAP SETTEXTURE MESHMAP=Thing NUM=1 TEXTURE=Skin1",                         // 11
    "/* a comment of",                                                                    // 12
    "   two lines */",                                                                    // 13
};

// What to change in the clean script and what must be found. Lines count from 1, and 0 goes with
// rows that expect no finding.
struct ScriptRow {
    const char* name;
    std::function<void(Lines&)> change;
    std::vector<std::string> codes;
    int line = 0;            // of the first finding
    std::vector<int> faces;  // of the first finding
    bool skinOneOnDisk = true;
};

const ScriptRow kRows[] = {
    {"clean", [](Lines&) {}, {}, 0, {}},
    {"sequence_past_end", [](Lines& l) { l[3] = "#exec MESH SEQUENCE MESH=Thing SEQ=All STARTFRAME=1 NUMFRAMES=2"; },
     {"sequence-past-end"}, 4, {}},
    {"sequence_past_end_any_case",
     [](Lines& l) { l[3] = "#Exec mesh sequence mesh=THING seq=All startframe=0 numframes=5"; }, {"sequence-past-end"},
     4, {}},
    {"sequence_without_frames", [](Lines& l) { l[3] = "#exec MESH SEQUENCE MESH=Thing SEQ=All NUMFRAMES=0"; },
     {"sequence-without-frames"}, 4, {}},
    {"other_mesh_sequence_is_not_ours",
     [](Lines& l) { l.push_back("#exec MESH SEQUENCE MESH=Other SEQ=All STARTFRAME=0 NUMFRAMES=90"); }, {}, 0, {}},
    {"notify_before_sequence", [](Lines& l) { std::swap(l[3], l[4]); }, {"notify-before-sequence"}, 4, {}},
    {"notify_without_sequence", [](Lines& l) { l[4] = "#exec MESH NOTIFY MESH=Thing SEQ=Run TIME=0.5 FUNCTION=Step"; },
     {"notify-before-sequence"}, 5, {}},
    {"texture_slot_unused", [](Lines& l) { l.push_back("#exec MESHMAP SETTEXTURE MESHMAP=Thing NUM=5 TEXTURE=Skin0"); },
     {"texture-slot-unused"}, 14, {}},
    {"texture_slot_missing", [](Lines& l) { l[10] = "// no texture 1"; }, {"texture-slot-missing"}, 2, {2, 3}},
    {"no_texture_set_at_all", [](Lines& l) { l[9] = l[10] = ""; }, {}, 0, {}},
    {"skin_file_missing", [](Lines&) {}, {"skin-file-missing"}, 9, {}, false},
    {"mesh_imported_twice", [](Lines& l) { l.push_back(l[1]); }, {"mesh-imported-twice"}, 14, {}},
    {"commented_out_import_is_not_twice", [](Lines& l) { l.push_back("// " + l[1]); }, {}, 0, {}},
};

// Gives each row the fixture's folder, so one row's scripts and skins cannot serve another.
class ScriptRows : public CheckTest, public ::testing::WithParamInterface<ScriptRow> {};

TEST_P(ScriptRows, FindsExactlyItsCodes)
{
    Lines lines = kCleanScript;
    GetParam().change(lines);
    std::string script;
    // Written with CRLF line ends, so a carriage return kept in the last value of a line, such as
    // a file name, would make the clean row fail.
    for (const std::string& line : lines)
        script += line + "\r\n";
    writeText("Pkg/Classes/Thing.uc", script);
    // Finding a skin is a matter of its name; these bytes are no image at all.
    writeText("Pkg/Skins/skin0.pcx", "not read");
    if (GetParam().skinOneOnDisk)
        writeText("Pkg/Skins/skin1.pcx", "not read");
    // The stem puts the pair in Pkg/Models beside Pkg/Classes, from where the check finds the
    // script by itself. The script writes MODELS in capitals, so the match ignores case.
    const PairCheck result = check(tetrahedronPair(), Game::Unreal, "Pkg/Models/thing");
    ASSERT_TRUE(result.fileErrors.empty()) << result.fileErrors.front();
    EXPECT_EQ(codesOf(result.findings), GetParam().codes);
    if (!result.findings.empty()) {
        const Finding& first = result.findings.front();
        // The findings of these rows must name the script, though the check was given the two
        // model files.
        EXPECT_EQ(std::filesystem::path(first.file).filename(), "Thing.uc");
        EXPECT_EQ(first.line, GetParam().line);
        EXPECT_EQ(first.faces, GetParam().faces);
    }
}

// Names the row in test lists and failure messages instead of dumping its
// bytes, pointers included, which differ from one run to the next.
void PrintTo(const ScriptRow& row, std::ostream* os)
{
    *os << row.name;
}

INSTANTIATE_TEST_SUITE_P(EngineChecks, ScriptRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ScriptRow>& info) { return std::string(info.param.name); });

TEST(ScriptDirectives, LineNumbersCountEveryLineCommentsIncluded)
{
    const std::vector<ScriptDirective> directives =
        listScriptDirectives("/* one\ntwo */\n#exec MESH IMPORT MESH=A\n\n  // #exec MESH SEQUENCE\n"
                             "#EXEC mesh sequence mesh=\"A\" SEQ=All // trailing\n");
    ASSERT_EQ(directives.size(), 2u);
    EXPECT_EQ(directives[0].line, 3);
    EXPECT_EQ(directives[1].line, 6);
    EXPECT_TRUE(directives[1].is("MESH", "SEQUENCE"));
    // The key is found whatever its case, and the quotes are not part of the value.
    EXPECT_EQ(directives[1].value("Mesh"), "A");
}

} // namespace

// A pair the package imports as two meshes is checked with what the scripts
// say of each.
TEST_F(CheckTest, EveryMeshThePackageMakesOfThePairIsChecked)
{
    writeText("Pkg/Classes/Thing.uc",
              "#exec MESH IMPORT MESH=Thing ANIVFILE=Models\\thing_a.3d DATAFILE=Models\\thing_d.3d\n"
              "#exec MESH IMPORT MESH=Other ANIVFILE=Models\\thing_a.3d DATAFILE=Models\\thing_d.3d\n"
              "#exec MESH SEQUENCE MESH=Thing SEQ=All STARTFRAME=0 NUMFRAMES=2\n"
              "#exec MESH SEQUENCE MESH=Other SEQ=All STARTFRAME=0 NUMFRAMES=0\n");
    const PairCheck result = check(tetrahedronPair(), Game::Unreal, "Pkg/Models/thing");
    // Stops the test on a mismatch, because the next line reads the first finding.
    ASSERT_EQ(codesOf(result.findings), std::vector<std::string>{"sequence-without-frames"});
    EXPECT_EQ(result.findings[0].line, 4);
}
