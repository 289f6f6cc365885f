#include "model_files.h"
#include "package_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

const char* const kScript = "#exec MESH IMPORT MESH=Vane ANIVFILE=MODELS\\Vane_a.3d DATAFILE=MODELS\\Vane_d.3d\n"
                            "#exec MESH SEQUENCE MESH=Vane SEQ=Spin STARTFRAME=0 NUMFRAMES=2\n"
                            "#exec TEXTURE IMPORT NAME=Wood FILE=MODELS\\Wood.pcx\n"
                            "#exec TEXTURE IMPORT NAME=Gilt FILE=Textures\\gilt.bmp\n"
                            "#exec TEXTURE IMPORT NAME=Lost FILE=Models\\lost.pcx\n"
                            "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=0 TEXTURE=Wood\n"
                            "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=1 TEXTURE=Gilt\n"
                            "#exec MESHMAP SETTEXTURE MESHMAP=Vane NUM=2 TEXTURE=Lost\n";

// A package laid out as modders do, its names in other cases than the script's.
struct PackageTree {
    TempDir dir;
    fs::path package = dir.path() / "MyPackage";
    PairFiles pair;

    PackageTree()
    {
        fs::create_directories(package / "models");
        pair = writePair(package / "models", "vane", makePair(3, 4, 2));
        writeText(package / "CLASSES" / "Vane.UC", kScript);
        writeText(package / "CLASSES" / "Notes.txt", "#exec MESH IMPORT MESH=Wrong DATAFILE=vane_d.3d\n");
        writeText(package / "models" / "WOOD.PCX", "pcx");
        writeText(package / "Skins" / "gilt.png", "png"); // converted, and moved
    }
};

TEST(PackageFiles, FindsTheScriptAndSkinsWhateverTheirCase)
{
    PackageTree tree;
    const PackageInfo info = findPackageInfo(tree.pair.data, tree.pair.anim);
    ASSERT_TRUE(info.found());
    EXPECT_EQ(fs::u8path(info.scriptPath), tree.package / "CLASSES" / "Vane.UC");
    EXPECT_EQ(fs::u8path(info.packageFolder), tree.package);
    ASSERT_EQ(info.sequences.size(), 1u);
    ASSERT_EQ(info.skins.size(), 3u);
    EXPECT_EQ(fs::u8path(info.skins[0].path), tree.package / "models" / "WOOD.PCX");
    EXPECT_EQ(fs::u8path(info.skins[1].path), tree.package / "Skins" / "gilt.png");
    EXPECT_EQ(info.skins[2].path, "");
}

TEST(PackageFiles, AClassesFolderBesideTheModelCounts)
{
    TempDir dir;
    const PairFiles pair = writePair(dir.path(), "vane", makePair(3, 4, 2));
    // Saved by a Windows editor as UTF-16.
    std::string wide = "\xFF\xFE";
    for (const char c : std::string(kScript))
        wide += std::string{c, '\0'};
    writeText(dir.path() / "classes" / "vane.uc", wide);
    const PackageInfo info = findPackageInfo(pair.data, pair.anim);
    EXPECT_EQ(info.meshName, "Vane");
    EXPECT_EQ(fs::u8path(info.packageFolder), dir.path());
}

TEST(PackageFiles, NothingOutsideAPackage)
{
    TempDir dir;
    fs::create_directories(dir.path() / "Models");
    const PairFiles pair = writePair(dir.path() / "Models", "vane", makePair(3, 4, 2));
    EXPECT_FALSE(findPackageInfo(pair.data, pair.anim).found());
    // A script for another pair is not this one's.
    writeText(dir.path() / "Classes" / "Gun.uc", "#exec MESH IMPORT MESH=Gun DATAFILE=Models\\Gun_d.3d\n");
    EXPECT_FALSE(findPackageInfo(pair.data, pair.anim).found());
}

TEST(PackageFiles, FindPathNoCaseWalksEachPart)
{
    PackageTree tree;
    const std::string root = tree.package.u8string();
    EXPECT_EQ(fs::u8path(*findPathNoCase(root, "Models\\wood.pcx")), tree.package / "models" / "WOOD.PCX");
    EXPECT_EQ(fs::u8path(*findPathNoCase(root, "classes/../SKINS/Gilt.PNG")).lexically_normal(),
              tree.package / "Skins" / "gilt.png");
    EXPECT_FALSE(findPathNoCase(root, "Models\\wood.pcx\\more"));
    EXPECT_FALSE(findPathNoCase(root, "Textures\\gilt.bmp"));
}

TEST(PackageFiles, OpenFillsTheStoreAndTheNextOpenReplacesIt)
{
    PackageTree tree;
    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, tree.pair.anim);
    ASSERT_TRUE(store.modelOpen);
    EXPECT_EQ(store.package.meshName, "Vane");

    TempDir plain;
    const PairFiles other = writePair(plain.path(), "plain", makePair(3, 4, 2));
    openScripted(store, ui, other.data);
    ASSERT_TRUE(store.modelOpen);
    EXPECT_FALSE(store.package.found());
    EXPECT_TRUE(store.package.sequences.empty());
}

} // namespace
