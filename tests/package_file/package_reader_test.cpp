/*
 * Reads packages made by the test writer and compares the tables, meshes, textures, palettes and
 * listing rows with the known contents of the sample. Tests of good input start from
 * writtenPackage, which parses in one step; those that need an odd file take the raw bytes, patch
 * them without changing their length and parse them again. Objects are found with exportNamed and
 * then decoded from the parsed PackageFile. The compact index, on which the tables depend, is
 * tested by itself on small byte arrays.
 */
#include "byte_reader.h"
#include "package_bytes.h"
#include "package_listing.h"
#include "package_mesh.h"
#include "package_support.h"
#include "package_texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PackageSummary, ReadsTablesAndGenerations)
{
    const PackageFile file = writtenPackage({69, VaneMeshClass::LodMesh});
    EXPECT_EQ(file.version, 69);
    EXPECT_EQ(file.licensee, 0);
    EXPECT_EQ(file.flags, 1u);
    EXPECT_EQ(file.guid[0], 0xA0);
    EXPECT_EQ(file.guid[15], 0xAF);
    ASSERT_EQ(file.generations.size(), 1u);
    // The generation was written with the package as it stands, so its counts have to equal the
    // sizes of the tables.
    EXPECT_EQ(static_cast<std::size_t>(file.generations[0].exportCount), file.exports.size());
    EXPECT_EQ(static_cast<std::size_t>(file.generations[0].nameCount), file.names.size());
    ASSERT_EQ(file.imports.size(), 6u);
    EXPECT_EQ(file.imports[3].objectName, "LodMesh");
    // Import 3 is the class; importRoot follows the packages it lies in up to the outermost one.
    EXPECT_EQ(file.importRoot(3), "Engine");
    // The group, a palette and a texture per skin, the mesh.
    ASSERT_EQ(file.exports.size(), 12u);
    const std::size_t mesh = exportNamed(file, "WeatherVane");
    // A missing export gives exports.size(), so this stops the test before the index is used.
    ASSERT_LT(mesh, file.exports.size());
    EXPECT_EQ(file.exportClass(mesh), "LodMesh");
    EXPECT_EQ(meshClassOf(file, mesh), MeshClass::LodMesh);
    EXPECT_EQ(file.exportClass(exportNamed(file, "VaneGilt")), "Texture");
    EXPECT_EQ(file.exportClass(exportNamed(file, "VaneGiltPal")), "Palette");
    EXPECT_EQ(file.exportClass(exportNamed(file, "Skins")), "Package");
    // The group is just a name that others lie in, so it has an entry in the table but no object
    // data.
    EXPECT_EQ(file.exports[exportNamed(file, "Skins")].serialSize, 0u);
}

TEST(PackageSummary, NamesBeforeVersion64AreNulTerminatedAndReadTheSame)
{
    const PackageFile old = writtenPackage({61, VaneMeshClass::Mesh});
    const PackageFile current = writtenPackage({68, VaneMeshClass::Mesh});
    EXPECT_EQ(old.names, current.names);
    // The version 61 package has no generation list, which must read as an empty one and not as
    // damage.
    EXPECT_TRUE(old.generations.empty());
}

TEST(PackageSummary, NamesAreLatin1AndComeOutAsUtf8)
{
    std::vector<std::uint8_t> bytes = writeVanePackage({68, VaneMeshClass::Mesh});
    PackageFile file;
    ASSERT_FALSE(parsePackageFile(bytes, file));
    // The first letter of a name the tables never use as a class.
    const std::string wanted = "Wind";
    // Finds the name's first letter in the raw table; replacing one byte by another keeps the
    // stored length and all offsets right.
    const auto at = std::search(bytes.begin(), bytes.end(), wanted.begin(), wanted.end());
    ASSERT_NE(at, bytes.end());
    *at = 0xE9; // e acute
    ASSERT_FALSE(parsePackageFile(bytes, file));
    // 0xE9 becomes the two bytes C3 A9. The second escape ends at the i because that is no hex
    // digit; a letter from a to f there would be taken into it.
    EXPECT_NE(std::find(file.names.begin(), file.names.end(), "\xC3\xA9ind"), file.names.end());
}

TEST(CompactIndex, ReadsWhatTheWriterWrites)
{
    // The first byte holds a sign and six bits and the ones after it seven each, so the length
    // grows after 63, 8191, 1048575 and 134217727. The values stand on both sides of these
    // borders, and at both ends of what a 31-bit magnitude can hold.
    const std::int32_t values[] = {0, 1, 63, 64, -1, -63, -64, 8191, 8192, 1048575, 1048576, 134217727, 134217728,
                                   0x7FFFFFFF, -0x7FFFFFFF};
    for (const std::int32_t value : values) {
        PackageBytes out;
        out.compact(value);
        ByteReader in(out.bytes().data(), 0, out.size());
        EXPECT_EQ(in.compact(), value);
        EXPECT_TRUE(in.ok());
        // The reader must also stop exactly at the end, or the next field of a table would be read
        // from the wrong place.
        EXPECT_EQ(in.pos(), out.size()) << value;
    }
    // Writer and reader could share a mistake, so one encoding is spelled out: 0x40 says that more
    // follows and adds no bits, and 0x01 adds 1 << 6, which is 64.
    const std::uint8_t sixtyFour[] = {0x40, 0x01};
    ByteReader in(sixtyFour, 0, 2);
    EXPECT_EQ(in.compact(), 64);
}

TEST(CompactIndex, TooLargeOrCutShortFailsWhereItStarts)
{
    // The first byte is there to be skipped, so that the index starts at 1 and failedAt() can be
    // told from a plain 0. The first four bytes of the index fill 27 bits, which leaves four for
    // the fifth; 0xFF brings more.
    const std::uint8_t tooLarge[] = {0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF};
    ByteReader big(tooLarge, 0, sizeof tooLarge);
    big.u8();
    big.compact();
    EXPECT_FALSE(big.ok());
    EXPECT_EQ(big.failedAt(), 1u);
    // Both bytes say that another follows, and the array ends before the third.
    const std::uint8_t cut[] = {0x40, 0x80};
    ByteReader shortRead(cut, 0, sizeof cut);
    shortRead.compact();
    EXPECT_FALSE(shortRead.ok());
}

TEST(PackageMeshes, PlainMeshKeepsTrisSequencesAndPlacement)
{
    const PackageFile file = writtenPackage({68, VaneMeshClass::Mesh});
    PackageMesh mesh;
    ASSERT_FALSE(readPackageMesh(file, exportNamed(file, "WeatherVane"), mesh));
    EXPECT_FALSE(mesh.lod);
    EXPECT_FALSE(mesh.wideVertices);
    EXPECT_EQ(mesh.tris.size(), 343u);
    EXPECT_EQ(mesh.frameVerts, 281);
    EXPECT_EQ(mesh.animFrames, 36);
    // Vertices of all frames together: 281 * 36 = 10116.
    EXPECT_EQ(mesh.vertexCount, 281u * 36u);
    ASSERT_EQ(mesh.sequences.size(), 3u);
    EXPECT_EQ(mesh.sequences[1].name, "Gust");
    EXPECT_EQ(mesh.sequences[1].group, "Wind");
    EXPECT_EQ(mesh.sequences[1].frameCount, 9);
    EXPECT_FLOAT_EQ(mesh.sequences[1].rate, 30.0f);
    ASSERT_EQ(mesh.sequences[1].notifys.size(), 1u);
    EXPECT_EQ(mesh.sequences[1].notifys[0].function, "Creak");
    EXPECT_EQ(mesh.textures.size(), 5u);
    EXPECT_FLOAT_EQ(mesh.scale[2], 0.2f);
    EXPECT_EQ(mesh.rotOrigin[1], 16384);
}

TEST(PackageMeshes, EightByteVerticesAreToldByTheArraysSize)
{
    const PackageFile file = writtenPackage({68, VaneMeshClass::LodMesh, true});
    PackageMesh mesh;
    ASSERT_FALSE(readPackageMesh(file, exportNamed(file, "WeatherVane"), mesh));
    EXPECT_TRUE(mesh.lod);
    EXPECT_TRUE(mesh.wideVertices);
    EXPECT_EQ(mesh.vertexCount, 281u * 36u); // in the animation's order, remapped on loading
    EXPECT_EQ(mesh.specialVerts, 3);
    EXPECT_EQ(mesh.specialFaces.size(), 1u);
    // The remap has one entry per vertex of a frame, special ones included: 281 old vertices and 3
    // special ones make 284.
    EXPECT_EQ(mesh.remapAnimVerts.size(), static_cast<std::size_t>(mesh.frameVerts));
    EXPECT_EQ(mesh.oldFrameVerts, 281);
}

TEST(PackageMeshes, OtherVersionsAreListedButNotDecoded)
{
    std::vector<std::uint8_t> bytes = writeVanePackage({69, VaneMeshClass::LodMesh});
    bytes[4] = 100; // a later engine's version: its tables keep their layout
    PackageFile file;
    ASSERT_FALSE(parsePackageFile(bytes, file));
    PackageMesh mesh;
    // The tables of version 100 were just parsed without error; it is decoding the object that
    // must refuse the version.
    const PackageError error = readPackageMesh(file, exportNamed(file, "WeatherVane"), mesh);
    EXPECT_EQ(packageErrorText(error), "package version 100 is not supported");
}

TEST(PackageTextures, PalettisedSkinWithItsPaletteAndMask)
{
    const PackageFile file = writtenPackage({69, VaneMeshClass::LodMesh});
    PackageTexture gilt;
    ASSERT_FALSE(readPackageTexture(file, exportNamed(file, "VaneGilt"), gilt));
    EXPECT_EQ(gilt.format, TextureP8);
    EXPECT_EQ(gilt.width, 64);
    EXPECT_EQ(gilt.height, 64);
    // One palette index per pixel, 4096 in all; the colours come from the palette object.
    EXPECT_EQ(gilt.pixels.size(), 64u * 64u);
    EXPECT_TRUE(gilt.masked);
    EXPECT_EQ(file.objectName(gilt.palette), "VaneGiltPal");
    std::vector<PaletteColour> colours;
    // A positive reference is one more than the export's index, since 0 refers to nothing:
    // reference 1 is export 0.
    ASSERT_FALSE(readPackagePalette(file, static_cast<std::size_t>(gilt.palette) - 1, colours));
    EXPECT_EQ(colours.size(), 256u);
    PackageTexture wood;
    ASSERT_FALSE(readPackageTexture(file, exportNamed(file, "VaneWood"), wood));
    // A second skin without the mask shows that the flag is read from the texture and not set for
    // all.
    EXPECT_FALSE(wood.masked);
}

} // namespace

namespace {

TEST(PackageListing, MeshesOfOtherClassesAndVersionsAreListedAsNotSupported)
{
    std::vector<std::uint8_t> bytes = writeVanePackage({69, VaneMeshClass::LodMesh});
    PackageFile file;
    ASSERT_FALSE(parsePackageFile(bytes, file));
    const std::vector<ExportSummary> rows = listExports(file);
    ASSERT_EQ(rows.size(), file.exports.size());
    // The mesh is the last export of the sample, and the rows keep the order of the exports.
    const ExportSummary& mesh = rows.back();
    EXPECT_EQ(mesh.className, "LodMesh");
    EXPECT_TRUE(mesh.mesh);
    EXPECT_EQ(mesh.problem, "");
    EXPECT_EQ(mesh.faces, 343u);
    EXPECT_EQ(mesh.vertices, 281u);
    EXPECT_EQ(mesh.frames, 36u);
    EXPECT_EQ(mesh.sequences, 3u);
    EXPECT_EQ(mesh.skins, 5u);
    EXPECT_FALSE(rows.front().mesh);

    // A class of another mesh kind, in the same number of letters.
    const std::string lod = "LodMesh";
    const auto at = std::search(bytes.begin(), bytes.end(), lod.begin(), lod.end());
    ASSERT_NE(at, bytes.end());
    // Both names have seven letters, so the name table keeps its layout and only the class of the
    // mesh changes.
    std::copy_n("AnyMesh", 7, at);
    ASSERT_FALSE(parsePackageFile(bytes, file));
    EXPECT_EQ(listExports(file).back().problem, "not supported");

    std::vector<std::uint8_t> later = writeVanePackage({69, VaneMeshClass::LodMesh});
    later[4] = 100;
    ASSERT_FALSE(parsePackageFile(later, file));
    // The tables still parse for version 100, so the mesh keeps its row and the problem is told
    // there.
    EXPECT_EQ(listExports(file).back().problem, "not supported");
}

} // namespace
