// polyvane-cli check: what it finds where, how it reports it, and what its
// exit status tells a script.

#include "cli_runner.h"
#include "test_pair.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;

namespace {

const fs::path kSamples = POLYVANE_SAMPLES_DIR;

// The parent folders come first because an ofstream creates none. Binary mode keeps each \n a
// single byte on Windows too.
void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Only face 0 gets the material; the other faces keep what tetrahedronPair gave them. A finding
// about the number therefore names face 0 alone unless the test changes more faces.
TestPair withMaterial(std::uint8_t material)
{
    TestPair pair = tetrahedronPair();
    pair.faces[0].material = material;
    return pair;
}

// Every path under folder with its size and time, to tell that nothing was written.
std::vector<std::string> listing(const fs::path& folder)
{
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries.push_back(entry.path().string() + " " +
                          std::to_string(entry.last_write_time().time_since_epoch().count()) + " " +
                          (entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir"));
    // A directory iterator promises no order, so two listings of an unchanged folder are
    // comparable only once sorted.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

TEST_F(CliTest, CheckExitStatusTellsErrorsWarningsAndUnreadableFiles)
{
    fs::create_directories(file("m"));
    writePair(withMaterial(0), file("m") / "clean");
    writePair(withMaterial(9), file("m") / "warned");  // material-8-or-more
    writePair(withMaterial(40), file("m") / "broken"); // material-16-or-more
    // The rows fix which status wins. Errors give 3, warnings give 3 only under --strict, and a
    // file that cannot be read gives 1 even beside a model with errors. Bad or absent arguments
    // give 2. Both halves of a pair are used as the argument, since either one stands for the
    // model.
    struct Row {
        std::string args;
        int status;
    } rows[] = {
        {quoted(file("m") / "clean_d.3d"), 0},
        {quoted(file("m") / "warned_a.3d"), 0},
        {"--strict " + quoted(file("m") / "warned_a.3d"), 3},
        {"--strict " + quoted(file("m") / "clean_a.3d"), 0},
        {quoted(file("m") / "broken_d.3d"), 3},
        {quoted(file("m") / "clean_d.3d") + " " + quoted(file("m") / "missing_d.3d"), 1},
        {quoted(file("m") / "broken_d.3d") + " " + quoted(file("m") / "missing_d.3d"), 1},
        {"--game unreal2 " + quoted(file("m") / "clean_d.3d"), 2},
        {"--format xml " + quoted(file("m") / "clean_d.3d"), 2},
        {"", 2},
    };
    for (const Row& row : rows) {
        const CliRun result = run("check " + row.args);
        EXPECT_EQ(result.status, row.status) << row.args << "\n" << result.out << result.err;
    }
}

TEST_F(CliTest, CheckTextNamesFileCodeFacesAndLine)
{
    // Faces 0 and 2 get the different numbers 20 and 17, both past the limit, so one finding has
    // to gather them under "faces 0,2".
    TestPair pair = withMaterial(20);
    pair.faces[2].material = 17;
    writePair(pair, file("Pkg") / "Models" / "thing");
    // The sequence stands on the third line of the script, which is where the 3 in "Thing.uc:3"
    // comes from. STARTFRAME=1 with NUMFRAMES=5 covers frames 1 to 1 + 5 - 1 = 5, more than the
    // pair holds.
    writeText(file("Pkg") / "Classes" / "Thing.uc",
              "class Thing extends Actor;\n"
              "#exec MESH IMPORT MESH=Thing ANIVFILE=Models\\thing_a.3d DATAFILE=Models\\thing_d.3d\n"
              "#exec MESH SEQUENCE MESH=Thing SEQ=Walk STARTFRAME=1 NUMFRAMES=5\n");
    const CliRun result = run("check " + quoted(file("Pkg")));
    EXPECT_EQ(result.status, 3) << result.err;
    const std::string data = (file("Pkg") / "Models" / "thing_d.3d").string();
    EXPECT_NE(result.out.find(data + ": error material-16-or-more, faces 0,2: 2 faces (0 and 2) use texture number 16"),
              std::string::npos)
        << result.out;
    // The script as the walk up to the package folder spells it: on Windows
    // with the system's separators.
    EXPECT_NE(result.out.find(std::string(1, static_cast<char>(fs::path::preferred_separator)) +
                              "Thing.uc:3: error sequence-past-end: sequence Walk covers frames 1-5"),
              std::string::npos)
        << result.out;
    // The error in the script counts towards the model it describes: one for the material and one
    // for the sequence make 2 under the data file. With a single model the closing total has to
    // agree.
    EXPECT_NE(result.out.find(data + ": 2 errors, 0 warnings, 0 infos\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("1 model checked: 2 errors, 0 warnings, 0 infos\n"), std::string::npos) << result.out;
}

TEST_F(CliTest, CheckJsonAndCsvCarryTheSameFields)
{
    // Face 0 has texture number 20 and the added face has 0, so the two count as duplicates by
    // their vertices, whatever their materials. The other way round of the corners, 2 1 0, makes
    // no difference either.
    TestPair pair = withMaterial(20);
    pair.faces.push_back({2, 1, 0, 0, 0}); // a duplicate of face 0, as face 4
    writePair(pair, file("thing"));
    const CliRun json = run("check --format json --game ut469 " + quoted(file("thing_d.3d")));
    ASSERT_EQ(json.status, 3) << json.err;
    const nlohmann::json report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report["game"], "ut469");
    EXPECT_EQ(report["models"], 1);
    EXPECT_EQ(report["errors"], 1);
    EXPECT_EQ(report["warnings"], 1);
    const nlohmann::json& findings = report["checked"][0]["findings"];
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0]["code"], "material-16-or-more");
    EXPECT_EQ(findings[0]["severity"], "error");
    EXPECT_EQ(findings[0]["faces"], nlohmann::json::array({0}));
    // A finding about the pair itself has no script line: null in JSON, and in CSV an empty
    // column, hence the two commas before the severity below.
    EXPECT_TRUE(findings[0]["line"].is_null());
    EXPECT_EQ(findings[1]["code"], "duplicate-faces");
    EXPECT_EQ(findings[1]["faces"], nlohmann::json::array({4}));

    const CliRun csv = run("check --format csv " + quoted(file("thing_a.3d")));
    EXPECT_EQ(csv.status, 3);
    // The header is compared whole, as scripts may pick columns by name or place.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "model,file,line,severity,code,faces,message");
    EXPECT_NE(csv.out.find(",,error,material-16-or-more,0,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(",,warning,duplicate-faces,4,"), std::string::npos) << csv.out;
}

TEST_F(CliTest, CheckSearchesAFolderToTheBottomAndWritesNothing)
{
    writePair(withMaterial(0), file("mod") / "a" / "one");
    writePair(withMaterial(20), file("mod") / "b" / "c" / "two");
    // The two halves now differ in case, two_d.3d and TWO_A.3D, and still have to be taken for one
    // pair. The error in this model shows in the total only if they are.
    fs::rename(file("mod") / "b" / "c" / "two_a.3d", file("mod") / "b" / "c" / "TWO_A.3D");
    // Taken after the rename, so that a difference at the end can come only from the check.
    const std::vector<std::string> before = listing(file("mod"));
    const CliRun result = run("check " + quoted(file("mod")));
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_NE(result.out.find("2 models checked: 1 error"), std::string::npos) << result.out;
    EXPECT_EQ(listing(file("mod")), before);
}

TEST_F(CliTest, CheckOfTheSamplesFindsOnlyTheNamelessStyle)
{
    const CliRun result = run("check --format json " + quoted(kSamples));
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    // Without at least one model the loops below would run over nothing and pass.
    ASSERT_GE(report["models"], 1);
    for (const nlohmann::json& model : report["checked"])
        for (const nlohmann::json& finding : model["findings"])
            EXPECT_EQ(finding["code"], "style-without-meaning") << finding.dump();
    // Warnings would give 3 under --strict, so 0 means that for this game the sample has neither
    // errors nor warnings.
    EXPECT_EQ(run("check --game unreal227 --strict " + quoted(kSamples / "weathervane_d.3d")).status, 0);
}
