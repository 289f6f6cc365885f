/*
 * Tests the package and extract commands on game package files that writeVanePackage builds in
 * memory. The fixture puts two of them, of different versions and mesh classes, into the test's
 * folder; the tests list them, extract meshes and skins, and read an extracted pair back through
 * info. Failures are checked along with what must still happen despite them: other files listed,
 * no output folder made, a mesh written without its skins.
 */
#include "cli_runner.h"
#include "package_writer.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the tool is started. Binary mode keeps Windows from widening newline bytes.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class CliPackageFileTest : public CliTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that whatever it prepares is in place before file() is
        // used.
        CliTest::SetUp();
        writeBytes(file("Vane.u"), writeVanePackage({69, VaneMeshClass::LodMesh}));
        writeBytes(file("Old.u"), writeVanePackage({61, VaneMeshClass::Mesh}));
    }
};

TEST_F(CliPackageFileTest, ListsEveryExportAndEachMeshsPair)
{
    // Two packages in one run: the listing must handle the older version with its plain Mesh as
    // well as the LodMesh.
    const CliRun listed = run("package " + quoted(file("Vane.u")) + " " + quoted(file("Old.u")));
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("package version 69, licensee 0, 28 names, 6 imports, 12 exports"), std::string::npos)
        << listed.out;
    EXPECT_NE(listed.out.find("package version 61"), std::string::npos);
    EXPECT_NE(listed.out.find("343 faces, 281 vertices, 36 frames, 3 sequences, 5 skins"), std::string::npos);
    EXPECT_NE(listed.out.find("  Texture        VaneGilt "), std::string::npos);

    const CliRun json = run("package --json " + quoted(file("Vane.u")));
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json report = nlohmann::json::parse(json.out);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0]["version"], 69);
    // A reference into report, valid as long as report is. The mesh is expected as the last of the
    // exports.
    const nlohmann::json& mesh = report[0]["exports"].back();
    EXPECT_EQ(mesh["class"], "LodMesh");
    EXPECT_EQ(mesh["name"], "WeatherVane");
    EXPECT_EQ(mesh["mesh"]["faces"], 343);
    EXPECT_EQ(mesh["mesh"]["skins"], 5);
}

TEST_F(CliPackageFileTest, AFileThatIsNoPackageIsAFileErrorAndTheOthersAreStillListed)
{
    std::ofstream(file("notes.u")) << "not a package";
    // The bad file comes first, so finding WeatherVane in the output proves that the run went on
    // past it. One failure is still enough for status 1.
    const CliRun listed = run("package " + quoted(file("notes.u")) + " " + quoted(file("Vane.u")));
    EXPECT_EQ(listed.status, 1);
    EXPECT_NE(listed.err.find("notes.u: not a package file"), std::string::npos) << listed.err;
    EXPECT_NE(listed.out.find("WeatherVane"), std::string::npos);
    const CliRun missing = run("package " + quoted(file("none.u")));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.u: could not open the file"), std::string::npos) << missing.err;
}

TEST_F(CliPackageFileTest, ExtractWritesThePackageFolderAndRefusesToOverwrite)
{
    const fs::path out = file("Out");
    const CliRun first = run("extract " + quoted(file("Vane.u")) + " --out " + quoted(out));
    ASSERT_EQ(first.status, 0) << first.err;
    // Only the first line is compared: paths are printed relative to the output folder, with
    // forward slashes.
    EXPECT_EQ(first.out.substr(0, first.out.find('\n')), "Models/WeatherVane_d.3d");
    for (const char* name : {"Models/WeatherVane_d.3d", "Models/WeatherVane_a.3d", "Classes/WeatherVane.uc",
                             "Textures/VaneGilt.bmp"})
        EXPECT_TRUE(fs::exists(out / name)) << name;

    // The pair reads as any other, its sequences and skins from the script.
    const CliRun info = run("info --json " + quoted(out / "Models" / "WeatherVane_d.3d"));
    ASSERT_EQ(info.status, 0) << info.err;
    const nlohmann::json report = nlohmann::json::parse(info.out);
    EXPECT_EQ(report["faceCount"], 343);
    // The pair itself holds no sequence names; these come from the extracted
    // Classes/WeatherVane.uc, so script and pair must fit together.
    EXPECT_EQ(report["package"]["sequences"].size(), 3u);

    const CliRun again = run("extract " + quoted(file("Vane.u")) + " WeatherVane --out " + quoted(out));
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("already exists; give --force to overwrite"), std::string::npos) << again.err;
    // The same files may now be replaced. The lower-case name also shows that meshes are picked
    // without regard to case.
    EXPECT_EQ(run("extract " + quoted(file("Vane.u")) + " weathervane --out " + quoted(out) + " --force").status, 0);
}

TEST_F(CliPackageFileTest, ExtractTellsOfAMeshThatIsNotThereAndOfSkinsItCannotFind)
{
    const CliRun missing = run("extract " + quoted(file("Vane.u")) + " Robot --out " + quoted(file("Out")));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no Mesh or LodMesh named Robot"), std::string::npos) << missing.err;
    // The name is looked up before anything is created, so a mistyped mesh leaves no empty folder
    // behind.
    EXPECT_FALSE(fs::exists(file("Out")));

    // This package takes its skins from another one, VaneSkins, which is not there yet. A skin
    // that cannot be found is told on stderr but does not fail the extraction.
    writeBytes(file("Mod.u"), writeVanePackage({69, VaneMeshClass::LodMesh, false, true, true, "VaneSkins"}));
    const CliRun alone = run("extract " + quoted(file("Mod.u")) + " --out " + quoted(file("Alone")));
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_NE(alone.err.find("skin VaneWood (material 0) not extracted: not found"), std::string::npos) << alone.err;

    // The referenced package now exists, but in a folder of its own, so only --search leads to it.
    // Its file name must match the name given above.
    writeBytes(file("Shared/VaneSkins.utx"), writeVanePackage({69, VaneMeshClass::Mesh, false, false, true, "", false}));
    const CliRun found = run("extract " + quoted(file("Mod.u")) + " --out " + quoted(file("Found")) + " --search " +
                             quoted(file("Shared")));
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.err, "");
    EXPECT_TRUE(fs::exists(file("Found/Textures/VaneShadow.bmp")));
}

} // namespace
