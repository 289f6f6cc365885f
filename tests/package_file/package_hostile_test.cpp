// Damaged and hostile package files: each mutation of a good one gets its
// own error, at the byte where the damage is found.

#include "byte_reader.h"
#include "byte_order.h"
#include "mesh_pair.h"
#include "package_bytes.h"
#include "package_support.h"
#include "package_texture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the tables and decodes every mesh, texture and palette; the first error.
PackageError readAll(const Bytes& bytes)
{
    PackageFile file;
    if (const PackageError error = parsePackageFile(bytes, file))
        return error;
    for (std::size_t i = 0; i < file.exports.size(); ++i) {
        // A fresh error means success, so an export that is neither mesh, texture nor palette
        // passes without being decoded.
        PackageError error;
        if (meshClassOf(file, i) != MeshClass::None) {
            PackageMesh mesh;
            MeshPair pair;
            error = readPackageMesh(file, i, mesh);
            if (!error)
                error = meshPairOf(file, mesh, pair);
        } else if (isTextureExport(file, i)) {
            PackageTexture texture;
            error = readPackageTexture(file, i, texture);
        } else if (isPaletteExport(file, i)) {
            std::vector<PaletteColour> colours;
            error = readPackagePalette(file, i, colours);
        }
        if (error)
            return error;
    }
    return {};
}

// Overwrites the compact index at offset with value in as many bytes as it had.
void setCompact(Bytes& bytes, std::size_t offset, std::int32_t value)
{
    // The reader starts at offset, so its position after one compact() less offset is the width of
    // the old value.
    ByteReader old(bytes.data(), offset, bytes.size());
    old.compact();
    PackageBytes encoded;
    encoded.compact(value);
    // A compact index varies in length, and a longer or shorter one would shift everything after
    // it and spoil the offsets taken from the parsed file. On a mismatch ASSERT_EQ returns from
    // this function alone: the bytes stay as they were and the calling mutation goes on.
    ASSERT_EQ(encoded.size(), old.pos() - offset) << "the new value must take as many bytes";
    std::copy(encoded.bytes().begin(), encoded.bytes().end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Where an export's serial size field is.
std::size_t serialSizeField(const Bytes& bytes, const PackageExport& entry)
{
    // The field has no fixed distance from the entry's start, because three of the values before
    // it are compact indices. They have to be read through in the order of the table.
    ByteReader in(bytes.data(), entry.tableOffset, bytes.size());
    in.compact();
    in.compact();
    in.i32();
    in.compact();
    in.u32();
    return in.pos();
}

// A package and what was parsed from it before the mutation. Mutations change bytes but leave file
// alone, so its offsets and counts still tell where the good package had its fields.
struct Context {
    Bytes bytes;
    PackageFile file;
    // The leading :: is needed, as the member hides the free function of the same name. That
    // function gives exports.size() for an unknown name, so name must be one the sample has.
    const PackageExport& exportNamed(const std::string& name) const { return file.exports[::exportNamed(file, name)]; }
    std::size_t meshAt() const { return exportNamed("WeatherVane").serialOffset; }
    std::size_t meshEnd() const { return meshAt() + exportNamed("WeatherVane").serialSize; }
    // The first lazy array's skip offset: after the property list's None, the box and the sphere.
    std::size_t vertsSkipField() const { return meshAt() + 1 + 25 + 16; }
    // From the end of a remapped LodMesh of the sample: OldFrameVerts, the
    // remap (a two-byte count, 284 words); before it six LOD floats and ints
    // and, before them, SpecialVerts.
    std::size_t remapField() const { return meshEnd() - 4 - 2 * 284 - 2; }
    // Six four-byte values and the field itself lie before the remap: 28 bytes back from
    // remapField(), or 602 from the object's end.
    std::size_t specialVertsField() const { return remapField() - 6 * 4 - 4; }
};

// One way to spoil a good package; what is printed when the error differs from the one apply
// returns.
struct Mutation {
    const char* what;
    std::function<PackageError(Context&)> apply; // mutates and gives the error it must cause
};

PackageError damaged(std::size_t at)
{
    return PackageError::damagedAt(at);
}

// The entries do not build on one another, as each gets a newly written package. Where a table is
// wrong, the error is expected at its count field even if its offset was changed. A file cut to 10
// bytes has two left of the four-byte field at 8, hence damage at 8.
const Mutation kMutations[] = {
    {"empty file", [](Context& c) { c.bytes.clear(); return PackageError{PackageErrorKind::NotAPackage, 0, 0}; }},
    {"another tag", [](Context& c) { c.bytes[0] ^= 1; return PackageError{PackageErrorKind::NotAPackage, 0, 0}; }},
    {"version before the first game",
     [](Context& c) {
         // The version is a 16-bit value at 4. Its high byte is zero in the sample, so the low
         // byte alone makes it 60.
         c.bytes[4] = 60;
         return PackageError{PackageErrorKind::UnsupportedVersion, 0, 60};
     }},
    {"version of a far later engine",
     [](Context& c) {
         writeU16LE(&c.bytes[4], 300);
         return PackageError{PackageErrorKind::UnsupportedVersion, 0, 300};
     }},
    {"summary cut short", [](Context& c) { c.bytes.resize(10); return damaged(8); }},
    {"name count larger than the file",
     [](Context& c) {
         writeU32LE(&c.bytes[12], 0x7FFFFFFF);
         return damaged(12);
     }},
    {"name table past the end",
     [](Context& c) {
         // The offset at 16 is one past the file's size, but the expected place is 12, where the
         // pair of count and offset begins.
         writeU32LE(&c.bytes[16], static_cast<std::uint32_t>(c.bytes.size() + 1));
         return damaged(12);
     }},
    {"export count larger than the file",
     [](Context& c) {
         writeU32LE(&c.bytes[20], 0x10000000);
         return damaged(20);
     }},
    {"import table at a negative offset",
     [](Context& c) {
         // Read as a signed number this is -16. The count of the pair is at 28, and the error is
         // expected there.
         writeU32LE(&c.bytes[32], 0xFFFFFFF0);
         return damaged(28);
     }},
    {"generation count larger than the file",
     [](Context& c) {
         writeU32LE(&c.bytes[52], 0x01000000);
         return damaged(52);
     }},
    {"import naming a name past the table",
     [](Context& c) {
         const std::size_t at = readU32LE(&c.bytes[32]);
         // Indices run from 0, so the table's size is the first one that names nothing.
         setCompact(c.bytes, at, static_cast<std::int32_t>(c.file.names.size()));
         return damaged(at);
     }},
    {"export of a class past the imports",
     [](Context& c) {
         const std::size_t at = c.exportNamed("WeatherVane").tableOffset;
         // Negative references stand for imports, with -1 for the first. With six imports -6 is
         // the last one, and this writes -7.
         setCompact(c.bytes, at, -static_cast<std::int32_t>(c.file.imports.size()) - 1);
         return damaged(at);
     }},
    {"object larger than the file",
     [](Context& c) {
         const std::size_t at = serialSizeField(c.bytes, c.exportNamed("WeatherVane"));
         // 1048575 is the largest value that fits three bytes (6 + 7 + 7 bits), the width the
         // sample's size must have for setCompact to accept it.
         setCompact(c.bytes, at, 1048575);
         return damaged(at);
     }},
    {"mesh object cut short",
     [](Context& c) {
         const PackageExport& mesh = c.exportNamed("WeatherVane");
         // The object loses OldFrameVerts and the last three remap words. After the remap's count
         // 562 bytes are left where 284 words need 568, so the count is what fails.
         setCompact(c.bytes, serialSizeField(c.bytes, mesh), static_cast<std::int32_t>(mesh.serialSize - 10));
         return damaged(c.remapField());
     }},
    {"vertex array whose size fits no vertex layout",
     [](Context& c) {
         const std::size_t at = c.vertsSkipField();
         // The skip offset tells where the array ends, and with it the size of a vertex. For 281 *
         // 36 = 10116 vertices the data would take 40464 bytes at four each or 80928 at eight;
         // 40468 is neither.
         writeU32LE(&c.bytes[at], readU32LE(&c.bytes[at]) + 4);
         return damaged(at);
     }},
    {"vertex count larger than the object",
     [](Context& c) {
         // The count comes right after the four-byte skip offset. 10116 is above 8191 and so
         // already takes three bytes, as the new value does.
         setCompact(c.bytes, c.vertsSkipField() + 4, 1048575);
         return damaged(c.vertsSkipField() + 4);
     }},
    {"more special vertices than a frame holds",
     [](Context& c) {
         // The number can be read and only contradicts the rest of the mesh, so the error is
         // expected at the object's start and not at this field.
         writeU32LE(&c.bytes[c.specialVertsField()], 1000);
         return damaged(c.meshAt());
     }},
    {"vertex remap past the animation's vertices",
     [](Context& c) {
         writeU16LE(&c.bytes[c.remapField() + 2], 0xFFFF);
         return damaged(c.meshAt());
     }},
    {"property of no type",
     [](Context& c) {
         // The first property begins with a one-byte name index; the byte after it holds the type.
         const std::size_t at = c.exportNamed("VaneWood").serialOffset + 1;
         c.bytes[at] = 0;
         return damaged(at);
     }},
    {"mip map whose data ends elsewhere than it says",
     [](Context& c) {
         // Palette (3 bytes), USize and VSize (6 each), None, the mip count.
         const std::size_t at = c.exportNamed("VaneWood").serialOffset + 3 + 6 + 6 + 1 + 1;
         // The value is where the mip's data should end. One more disagrees with the length the
         // data gives itself.
         writeU32LE(&c.bytes[at], readU32LE(&c.bytes[at]) + 1);
         return damaged(at);
     }},
    {"palette of more colours than a palette holds",
     [](Context& c) {
         // One byte for the empty property list's None, then the count. Like 256, the value 257
         // takes two bytes.
         const std::size_t at = c.exportNamed("VaneWoodPal").serialOffset + 1;
         setCompact(c.bytes, at, 257);
         return damaged(at);
     }},
};

TEST(HostilePackages, EachMutationGetsItsError)
{
    for (const Mutation& mutation : kMutations) {
        Context context;
        context.bytes = writeVanePackage({69, VaneMeshClass::LodMesh});
        // The good package is parsed first, because the mutations find their fields through
        // context.file.
        ASSERT_FALSE(parsePackageFile(context.bytes, context.file));
        const PackageError expected = mutation.apply(context);
        const PackageError got = readAll(context.bytes);
        // Comparing the texts makes a failure show both errors in words.
        EXPECT_EQ(packageErrorText(got), packageErrorText(expected)) << mutation.what;
    }
}

TEST(HostilePackages, NoCutOrSmashedByteCrashesAndAGoodFileReadsWhole)
{
    const Bytes good = writeVanePackage({68, VaneMeshClass::LodMesh, true});
    ASSERT_FALSE(readAll(good));
    // The loop stops short of the whole size, so each cut lacks at least one byte and has to give
    // an error.
    for (std::size_t size = 0; size < good.size(); size += 211) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_TRUE(readAll(cut)) << size;
    }
    // No error can be demanded here: a byte in the middle of pixels or vertices may be 0xFF in a
    // good file too.
    for (std::size_t at = 0; at < good.size(); at += 131) {
        Bytes smashed = good;
        smashed[at] = 0xFF;
        readAll(smashed); // must only end
    }
}

TEST(HostilePackages, AnImportChainThatLoopsEnds)
{
    Bytes bytes = writeVanePackage({69, VaneMeshClass::LodMesh});
    PackageFile file;
    ASSERT_FALSE(parsePackageFile(bytes, file));
    // Make the first import its own package.
    const std::size_t at = readU32LE(&bytes[32]);
    ByteReader in(bytes.data(), at, bytes.size());
    in.compact();
    in.compact();
    // After the entry's two compact indices comes the reference to the package it lies in. -1
    // stands for import 0, which is this entry itself.
    writeU32LE(&bytes[in.pos()], static_cast<std::uint32_t>(-1));
    // The reference is within the table, so parsing accepts it, and it is importRoot that has to
    // stop on the loop.
    ASSERT_FALSE(parsePackageFile(bytes, file));
    EXPECT_EQ(file.importRoot(0), "");
}

} // namespace
