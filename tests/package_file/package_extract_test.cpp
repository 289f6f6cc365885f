/*
 * Extracts the weathervane sample's mesh from packages written for each test and compares the
 * result with the sample. The packages differ in version, mesh class, vertex size and skins, and
 * most tests go through extracted(), which leads from a package file by way of a skin finder to
 * the model. Faces are compared by their shape in every variant, and byte for byte where the
 * vertices keep their numbers. Other tests follow the model into its script, its skins and the
 * files written to a scratch folder.
 */
#include "mesh_extract.h"
#include "package_files.h"
#include "pair_bytes.h"
#include "package_support.h"
#include "sample_files.h"
#include "vane_package.h"
#include "weathervane.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

// A face as what it shows: its attributes, skin coordinates and where its
// corners are in every frame, whatever the vertices are numbered.
using FaceShape = std::vector<std::uint32_t>;

// Makes one list of numbers per face: type and material, then for each corner u, v and its words
// from every frame. Two frames with one word per vertex give 2 + 3 * (2 + 2) = 14 numbers. The
// multiset ignores the order of the faces but counts duplicates; the order of the corners within a
// face still matters.
std::multiset<FaceShape> shapesOf(const std::vector<MeshTriangle>& triangles, const std::vector<Frame>& frames,
                                  AnimLayout layout)
{
    // A frame is one flat run of words, so vertex n starts at n times this number.
    const std::size_t words = wordsPerVertex(layout);
    std::multiset<FaceShape> shapes;
    for (const MeshTriangle& t : triangles) {
        FaceShape shape{t.polyType(), t.materialIndex()};
        for (int c = 0; c < 3; ++c) {
            shape.push_back(t.u(c));
            shape.push_back(t.v(c));
            for (const Frame& frame : frames)
                for (std::size_t w = 0; w < words; ++w)
                    shape.push_back(frame[t.vertex(c) * words + w]);
        }
        shapes.insert(shape);
    }
    return shapes;
}

// Takes the raw records, vertex numbers included, so this matches only when the numbering is kept.
// The order of the faces is free, and duplicates count.
std::multiset<std::vector<std::uint8_t>> recordsOf(const std::vector<MeshTriangle>& triangles)
{
    std::multiset<std::vector<std::uint8_t>> records;
    for (const MeshTriangle& t : triangles)
        records.insert({t.bytes.begin(), t.bytes.end()});
    return records;
}

ExtractedModel extracted(const PackageFile& file)
{
    SkinFinder finder(file, {});
    ExtractedModel model;
    // ASSERT can't be used in a function that returns a value, so after a failure the caller goes
    // on with whatever the model holds by then.
    const PackageError error = extractMesh(file, exportNamed(file, kVaneMeshName), finder, model);
    EXPECT_FALSE(error) << packageErrorText(error);
    return model;
}

struct Variant {
    const char* name;
    VanePackageOptions options;
    bool sameNumbers; // the pair's vertices are numbered as the sample's
};

class ExtractVariant : public ::testing::TestWithParam<Variant> {};

TEST_P(ExtractVariant, GivesBackTheSamplesFacesFramesAndSkins)
{
    const Variant& variant = GetParam();
    const AnimLayout layout = variant.options.wideVertices ? AnimLayout::Int16 : AnimLayout::Packed;
    const SampleModel sample = buildWeathervane(layout);
    const ExtractedModel model = extracted(writtenPackage(variant.options));
    const MeshPair& pair = model.pair;

    EXPECT_EQ(pair.header.faceCount(), sample.header.faceCount());
    EXPECT_EQ(pair.animHeader.frameCount(), sample.animHeader.frameCount());
    // The layout is worked out from the vertex count and the frame size, so this also shows that
    // the pair's two headers agree with each other.
    EXPECT_EQ(animLayoutOf(pair.header.vertexCount(), pair.animHeader.frameSizeField(), true), layout);
    EXPECT_EQ(shapesOf(pair.triangles, framesOf(pair), layout), shapesOf(sample.triangles, sample.frames, layout));
    // The LodMesh variant without a remap numbers its vertices in another way, which changes the
    // records and frames byte for byte though the model is the same. For that one the shapes above
    // have to do.
    if (variant.sameNumbers) {
        EXPECT_EQ(pair.header.bytes, sample.header.bytes);
        EXPECT_EQ(recordsOf(pair.triangles), recordsOf(sample.triangles));
        EXPECT_EQ(framesOf(pair), sample.frames);
        EXPECT_EQ(pair.animFile, animFileBytes(sample));
    }

    const std::vector<VaneSkin> skins = vaneSkins();
    // A package written without skins has to give none, and the loop below then has nothing to
    // compare.
    ASSERT_EQ(model.skins.size(), variant.options.skins ? skins.size() : 0u);
    for (std::size_t i = 0; i < model.skins.size(); ++i) {
        const ExtractedSkin& skin = model.skins[i];
        ASSERT_TRUE(skin.decoded) << skin.problem;
        EXPECT_EQ(skin.material, skins[i].material);
        EXPECT_EQ(skin.texture, skins[i].texture);
        EXPECT_EQ(skin.masked, skins[i].masked);
        EXPECT_EQ(skin.image.pixels, skins[i].image.pixels);
        // Only the three colour bytes of a palette entry are compared, not its fourth. ASSERT ends
        // the test at the first difference, where EXPECT could report up to 256 * 3 = 768 of them.
        for (std::size_t c = 0; c < 256; ++c)
            for (std::size_t k = 0; k < 3; ++k)
                ASSERT_EQ(skin.image.palette[c][k], skins[i].image.palette[c][k]);
    }
}

// Names the case in test lists and failure messages instead of its bytes.
void PrintTo(const Variant& c, std::ostream* os)
{
    *os << c.name;
}

// The last value of each variant is sameNumbers, false just for the LodMesh without a remap. The
// names become part of the test names, so GoogleTest wants them unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Writer, ExtractVariant,
    ::testing::Values(Variant{"Mesh61", {61, VaneMeshClass::Mesh, false, false}, true},
                      Variant{"Mesh68", {68, VaneMeshClass::Mesh, false, false}, true},
                      Variant{"NoSkins65", {65, VaneMeshClass::Mesh, false, false, false}, true},
                      Variant{"LodMeshRemapped69", {69, VaneMeshClass::LodMesh, false, true}, true},
                      Variant{"LodMesh68", {68, VaneMeshClass::LodMesh, false, true}, true},
                      Variant{"DeusEx68", {68, VaneMeshClass::LodMesh, true, true}, true},
                      Variant{"LodMeshNotRemapped69", {69, VaneMeshClass::LodMesh, false, false}, false}),
    [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

TEST(ExtractPair, LodMeshWithoutRemapKeepsItsSpecialVerticesFirst)
{
    const ExtractedModel model = extracted(writtenPackage({69, VaneMeshClass::LodMesh, false, false}));
    // The three special vertices come on top of the other 281 and take the numbers 0 to 2. Faces
    // of style 8 have to use them as corners A, B and C in that order; the mask below takes the
    // flag bits away before the style is compared.
    EXPECT_EQ(model.pair.header.vertexCount(), 281 + 3);
    for (const MeshTriangle& t : model.pair.triangles)
        if ((t.polyType() & kStyleMask) == 8) {
            EXPECT_EQ(t.vertexA(), 0);
            EXPECT_EQ(t.vertexB(), 1);
            EXPECT_EQ(t.vertexC(), 2);
        }
}

TEST(ExtractPair, StyleAndFlagsComeBackFromEveryPolyFlagsTheImporterWrites)
{
    for (const int style : {0, 1, 2, 3, 4, 5, 8})
        for (int flags = 0; flags < 16; ++flags) {
            // The style fills the low four bits and the flags the high four: style 3 with flags 5
            // gives 3 | 80 = 83, or 0x53.
            const auto polyType = static_cast<std::uint8_t>(style | flags << 4);
            EXPECT_EQ(polyTypeOf(polyFlagsOf(polyType)), polyType) << style << " " << flags;
        }
    EXPECT_EQ(polyTypeOf(0x1 | 0x100), 8);   // Invisible wins
    EXPECT_EQ(polyTypeOf(0x40 | 0x2), 4);    // Modulated before Masked
    EXPECT_EQ(polyTypeOf(0x400000 | 0x20), 16); // Unlit; other flags left out
}

TEST(ExtractScript, SaysWhatTheMeshHolds)
{
    const ExtractedModel model = extracted(writtenPackage({69, VaneMeshClass::LodMesh}));
    const std::string& s = model.script;
    // The searched texts end with a line break where nothing more may follow, so an extra
    // parameter on such a line fails the test.
    EXPECT_NE(s.find("#exec MESH IMPORT MESH=WeatherVane ANIVFILE=Models\\WeatherVane_a.3d "
                     "DATAFILE=Models\\WeatherVane_d.3d X=0 Y=0 Z=0 MLOD=1\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("#exec MESH ORIGIN MESH=WeatherVane X=1 Y=-2.5 Z=3 PITCH=0 YAW=64 ROLL=-2\n"), std::string::npos);
    EXPECT_NE(s.find("#exec MESH SEQUENCE MESH=WeatherVane SEQ=Gust STARTFRAME=0 NUMFRAMES=9 RATE=30 GROUP=Wind\n"),
              std::string::npos);
    // This sequence has no group, so its line has to end right after the rate.
    EXPECT_NE(s.find("#exec MESH SEQUENCE MESH=WeatherVane SEQ=All STARTFRAME=0 NUMFRAMES=36 RATE=15\n"),
              std::string::npos);
    EXPECT_NE(s.find("#exec MESH NOTIFY MESH=WeatherVane SEQ=Gust TIME=0.5 FUNCTION=Creak\n"), std::string::npos);
    EXPECT_NE(s.find("#exec MESH LODPARAMS MESH=WeatherVane STRENGTH=1.5 MINVERTS=20 MORPH=0.25 ZDISP=-8 "
                     "HYSTERESIS=300\n"),
              std::string::npos);
    EXPECT_NE(s.find("#exec MESHMAP SCALE MESHMAP=WeatherVane X=0.1 Y=0.1 Z=0.2\n"), std::string::npos);
    EXPECT_NE(s.find("#exec TEXTURE IMPORT NAME=VaneGilt FILE=Textures\\VaneGilt.bmp GROUP=Skins FLAGS=2\n"),
              std::string::npos);
    EXPECT_NE(s.find("#exec MESHMAP SETTEXTURE MESHMAP=WeatherVane NUM=4 TEXTURE=VaneShadow\n"), std::string::npos);

    // A plain Mesh must have no LODPARAMS line at all, which is why the bare word is searched for.
    const std::string plain = extracted(writtenPackage({68, VaneMeshClass::Mesh})).script;
    EXPECT_NE(plain.find(" MLOD=0\n"), std::string::npos);
    EXPECT_EQ(plain.find("LODPARAMS"), std::string::npos);
}

// The parent folders are made first because ofstream doesn't create them. The stream is a
// temporary, closed at the end of its statement, so the bytes can be read back as soon as this
// returns.
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Reads the package from disk, unlike extracted(), so the finder can also look for skins in
// folders near the file and in those given.
ExtractedModel extractedFrom(const fs::path& path, const std::vector<std::string>& folders)
{
    PackageFile file;
    EXPECT_FALSE(readPackageFile(path.u8string(), file));
    SkinFinder finder(file, folders);
    ExtractedModel model;
    EXPECT_FALSE(extractMesh(file, exportNamed(file, kVaneMeshName), finder, model));
    return model;
}

TEST(ExtractSkins, FoundInAnotherPackageFileOfAFolderGivenAnyCase)
{
    ScratchFolder dir;
    // The vane is split over two packages: the mesh in the first refers to textures in VaneSkins,
    // and the second supplies them.
    const VanePackageOptions mesh{69, VaneMeshClass::LodMesh, false, true, true, "VaneSkins"};
    const VanePackageOptions textures{69, VaneMeshClass::Mesh, false, false, true, "", false};
    writeBytes(dir.path() / "Mods" / "Vane.u", writeVanePackage(mesh));

    // A texture that can't be found doesn't fail the extraction. All five skins stay in the list,
    // the first one says which file it lacks, and the script notes it in a comment.
    const ExtractedModel missing = extractedFrom(dir.path() / "Mods" / "Vane.u", {});
    ASSERT_EQ(missing.skins.size(), 5u);
    EXPECT_FALSE(missing.skins[0].decoded);
    EXPECT_NE(missing.skins[0].problem.find("VaneSkins.utx"), std::string::npos);
    EXPECT_NE(missing.script.find("// VaneWood was not extracted: not found"), std::string::npos);

    // The name on disk differs in case from the VaneSkins.utx asked for, which matters on file
    // systems that tell case apart.
    writeBytes(dir.path() / "Shared" / "vaneskins.UTX", writeVanePackage(textures));
    const ExtractedModel found = extractedFrom(dir.path() / "Mods" / "Vane.u", {(dir.path() / "Shared").u8string()});
    ASSERT_EQ(found.skins.size(), 5u);
    for (const ExtractedSkin& skin : found.skins)
        EXPECT_TRUE(skin.decoded) << skin.problem;
    EXPECT_EQ(found.skins[2].image.pixels, vaneSkins()[2].image.pixels);
}

TEST(ExtractSkins, AGameFoldersTexturesAreSearchedForAPackageInItsSystemFolder)
{
    ScratchFolder dir;
    writeBytes(dir.path() / "Game" / "System" / "Vane.u",
               writeVanePackage({69, VaneMeshClass::LodMesh, false, true, true, "VaneSkins"}));
    writeBytes(dir.path() / "Game" / "Textures" / "VaneSkins.utx",
               writeVanePackage({69, VaneMeshClass::Mesh, false, false, true, "", false}));
    // No folder is given, so Textures has to be found from the package's own place in System
    // beside it.
    const ExtractedModel model = extractedFrom(dir.path() / "Game" / "System" / "Vane.u", {});
    ASSERT_EQ(model.skins.size(), 5u);
    EXPECT_TRUE(model.skins[4].decoded) << model.skins[4].problem;
}

TEST(ExtractFolder, WritesAPackageFolderTheEditorReadsAndRefusesToOverwrite)
{
    ScratchFolder dir;
    const ExtractedModel model = extracted(writtenPackage({69, VaneMeshClass::LodMesh}));
    const std::vector<ExtractedFile> files = extractedFiles(model);
    ASSERT_EQ(files.size(), 3u + 5u);
    const fs::path out = dir.path() / "Out";
    // Success is -1 and not 0: the refusal to overwrite further down gives 0, so the error must
    // not be tested as a truth value.
    EXPECT_EQ(writeExtractedFiles(out.u8string(), files, false).error, -1);

    // Reading the folder back shows that the written files fit together: the sequences, scale,
    // origin and a path for each skin are all found starting from the two model files.
    const std::vector<PackageInfo> meshes = findPackageMeshes((out / "Models" / "WeatherVane_d.3d").u8string(),
                                                              (out / "Models" / "WeatherVane_a.3d").u8string());
    ASSERT_EQ(meshes.size(), 1u);
    const PackageInfo& info = meshes[0];
    ASSERT_TRUE(info.found());
    ASSERT_EQ(info.sequences.size(), 3u);
    EXPECT_EQ(info.sequences[2].name, "Calm");
    EXPECT_EQ(info.sequences[2].firstFrame, 18);
    EXPECT_TRUE(info.hasScale);
    EXPECT_DOUBLE_EQ(info.origin.yaw, 64.0);
    ASSERT_EQ(info.skins.size(), 5u);
    for (const MaterialSkin& skin : info.skins)
        EXPECT_FALSE(skin.path.empty()) << skin.texture;

    // The files now exist, so writing them again without the overwrite flag stops and names the
    // one in the way. With the flag the same call goes through.
    const FolderWrite again = writeExtractedFiles(out.u8string(), files, false);
    EXPECT_EQ(again.error, 0);
    EXPECT_NE(again.path.find("WeatherVane_d.3d"), std::string::npos);
    EXPECT_EQ(writeExtractedFiles(out.u8string(), files, true).error, -1);
}

std::vector<std::uint8_t> readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExtractFolder, WritesThePairsBytesAfterThePackageFileIsGone)
{
    // Packed frames are written from the package file's own bytes, 16-bit ones from a copy.
    for (const VanePackageOptions& options :
         {VanePackageOptions{69, VaneMeshClass::LodMesh, false, true}, VanePackageOptions{68, VaneMeshClass::LodMesh, true}}) {
        const AnimLayout layout = options.wideVertices ? AnimLayout::Int16 : AnimLayout::Packed;
        SCOPED_TRACE(options.wideVertices ? "16-bit" : "packed");
        // The reference comes from a package of its own, so it doesn't depend on the one that goes
        // away below.
        const ExtractedModel reference = extracted(writtenPackage(options));
        std::vector<ExtractedFile> files;
        {
            // The package file and the extracted model both end with this block, while the writing
            // comes after it. The entries in files therefore have to own, or keep alive, all the
            // bytes they will write.
            const PackageFile file = writtenPackage(options);
            files = extractedFiles(extracted(file));
        }
        ScratchFolder dir;
        ASSERT_EQ(writeExtractedFiles(dir.path().u8string(), files, false).error, -1);
        EXPECT_EQ(readBytes(dir.path() / "Models" / "WeatherVane_a.3d"), animFileBytes(buildWeathervane(layout)));
        EXPECT_EQ(readBytes(dir.path() / "Models" / "WeatherVane_d.3d"),
                  dataFileBytes(reference.pair.header, reference.pair.triangles));
    }
}

TEST(ExtractFolder, SkinsAreEightBitBitmapsWithIndexZeroKept)
{
    SkinImage image;
    image.width = 3;
    image.height = 2;
    image.pixels = {0, 1, 2, 3, 4, 5};
    image.palette[1] = {10, 20, 30, 0};
    const std::vector<std::uint8_t> bmp = bmpFileBytes(image);
    // File header, info header, 256 palette entries of 4 bytes and two rows of 3 pixels padded to
    // 4 make 14 + 40 + 1024 + 8 = 1086 bytes.
    ASSERT_EQ(bmp.size(), 14u + 40u + 1024u + 2u * 4u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[28], 8); // bits per pixel
    // The palette starts at byte 54, so entry 1 starts at 58. Its colour 10, 20, 30 is stored in
    // reverse, with the 30 first.
    EXPECT_EQ(bmp[54 + 4], 30); // blue, green, red
    EXPECT_EQ(bmp[54 + 6], 10);
    // Bottom-up rows padded to four bytes: the top row last.
    const std::size_t pixels = 14 + 40 + 1024;
    // The lower row 3, 4, 5 and a pad byte come first, then the top row 0, 1, 2 from offset 4,
    // which puts its last pixel at offset 6.
    EXPECT_EQ(bmp[pixels + 0], 3);
    EXPECT_EQ(bmp[pixels + 4], 0);
    EXPECT_EQ(bmp[pixels + 6], 2);
}

TEST(ExtractPair, AHostileMeshNameIsNoFileName)
{
    // The mesh name becomes part of file names, so an empty name and names with dots alone,
    // separators, a drive colon or a space are refused.
    EXPECT_TRUE(isFileSafeName("Soldier_2-b"));
    for (const char* name : {"", "..", "../x", "a/b", "a\\b", "C:x", "a b"})
        EXPECT_FALSE(isFileSafeName(name)) << name;
}

} // namespace

namespace {

TEST(ExtractPair, EightByteVerticesComeOutWithTheirPadWordsClear)
{
    std::vector<std::uint8_t> bytes = writeVanePackage({68, VaneMeshClass::LodMesh, true});
    PackageFile file;
    // This first parse only serves to find where the vertex data lies; the changed bytes are
    // parsed anew below.
    ASSERT_FALSE(parsePackageFile(bytes, file));
    PackageMesh mesh;
    ASSERT_FALSE(readPackageMesh(file, exportNamed(file, kVaneMeshName), mesh));
    // Whatever the importer left in a pad, the pair must read as 16-bit.
    bytes[mesh.vertexOffset + 6] = 0x12;
    // A vertex takes 8 bytes, the last two of them the pad. Vertex 0 gets a value in the pad's
    // first byte and vertex 300 in its second, so both halves are covered.
    bytes[mesh.vertexOffset + 8 * 300 + 7] = 0x34;
    ASSERT_FALSE(parsePackageFile(bytes, file));
    const ExtractedModel model = extracted(file);
    const MeshPair& pair = model.pair;
    // Starts at the first vertex's pad behind the header and moves on by one vertex at a time;
    // both pad bytes must be zero for their combination to be zero.
    for (std::size_t at = kAnimHeaderSize + 6; at < pair.animFile.size(); at += kInt16VertexSize)
        ASSERT_EQ(pair.animFile[at] | pair.animFile[at + 1], 0) << at;
    EXPECT_EQ(framesOf(pair), buildWeathervane(AnimLayout::Int16).frames);
}

} // namespace
