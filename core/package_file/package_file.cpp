/*
 * Loads a package into memory and decodes its summary and tables, reporting damage by the byte
 * where it was found. The bytes come from readAll or from the caller's vector, pass through
 * parseBytes and are taken apart by parseTables. Names are read first, because import and export
 * entries hold indices that readName looks up in the finished name table. A failure stays in the
 * reader, which stops the loops and is turned into a Damaged error after each table. The lookups
 * on PackageFile rely on references that parseTables has already checked.
 */
#include "package_file.h"

#include "byte_reader.h"
#include "file_io.h"
#include "model_store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Latin-1, as the engine writes names, to UTF-8.
std::string latin1ToUtf8(const std::uint8_t* text, std::size_t size)
{
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // A byte from 0x80 up becomes two: 0xE9 gives 0xC3 0xA9. The result can therefore be
            // longer than the reserved size.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Moves to a table the summary places: count entries of at least
// minEntrySize bytes from offset must fit the file.
void seekTable(ByteReader& in, std::int32_t count, std::int32_t offset, std::size_t minEntrySize,
               std::size_t fieldAt)
{
    // The offset is tested before it is subtracted, so the difference cannot wrap, and dividing
    // avoids a product that could overflow. With 1000 bytes, offset 900 and entries of at least 7
    // bytes, 14 entries pass and 15 fail.
    if (count < 0 || offset < 0 || static_cast<std::size_t>(offset) > in.end() ||
        static_cast<std::size_t>(count) > (in.end() - static_cast<std::size_t>(offset)) / minEntrySize) {
        in.fail(fieldAt);
        return;
    }
    in.seek(static_cast<std::size_t>(offset));
}

// NUL-terminated before version 64, a compact length (NUL included) from 64.
std::string readNameText(ByteReader& in, int version)
{
    const std::size_t at = in.pos();
    std::size_t length = 0;
    // Two passes: the first counts the bytes up to the NUL, then the reader goes back and takes
    // the text with its NUL, which leaves it just past the terminator.
    if (version < 64) {
        while (in.ok() && in.u8() != 0)
            ++length;
        if (!in.ok())
            return {};
        in.seek(at);
        const std::uint8_t* text = in.take(length + 1);
        return text ? latin1ToUtf8(text, length) : std::string();
    }
    const std::int32_t stored = in.compact();
    // A negative length must fail before the cast below, which would turn it into a huge size.
    if (stored < 0)
        in.fail(at);
    if (!in.ok())
        return {};
    length = static_cast<std::size_t>(stored);
    const std::uint8_t* text = in.take(length);
    if (!text)
        return {};
    // The stored length counts the NUL, so a length of 5 for "Mesh" gives four characters. A
    // length of 0 is accepted as an empty name.
    while (length > 0 && text[length - 1] == 0)
        --length;
    return latin1ToUtf8(text, length);
}

// Reads the fields of import and export entries. It checks references against the counts from the
// summary, not with PackageFile::refFits, because an entry may refer to one further on, when the
// vectors are still being filled.
class TableReader {
public:
    TableReader(ByteReader& in, const PackageFile& file, std::size_t importCount, std::size_t exportCount)
        : in_(in), file_(file), importCount_(importCount), exportCount_(exportCount)
    {
    }

    std::string name() { return file_.readName(in_); }

    // Reads a reference in the variable-length form (compact) or as a fixed 32-bit number. One
    // that names no entry fails at its own first byte and comes back as 0, the value for no
    // object.
    ObjectRef ref(bool compact)
    {
        const std::size_t at = in_.pos();
        const ObjectRef value = compact ? in_.compact() : in_.i32();
        if (!in_.ok())
            return 0;
        // Widened to 64 bits before the sign is turned, since the lowest 32-bit value has no
        // positive counterpart. With 3 imports, -3 is the last reference that fits and -4 fails.
        const bool fits = value > 0   ? static_cast<std::size_t>(value) <= exportCount_
                          : value < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(value)) <= importCount_
                                      : true;
        if (!fits) {
            in_.fail(at);
            return 0;
        }
        return value;
    }

private:
    ByteReader& in_;
    const PackageFile& file_;
    std::size_t importCount_;
    std::size_t exportCount_;
};

// The smallest entries each table can hold, in bytes.
constexpr std::size_t kMinNameSize = 5;    // an empty text and the flags
constexpr std::size_t kMinImportSize = 7;  // three one-byte indices and a 32-bit package
// The one-byte indices are class, super, name and size. The offset is not counted, because an
// export of size 0 has none.
constexpr std::size_t kMinExportSize = 12; // four one-byte indices, package and flags

// Fills file step by step and may return with it half filled; parseBytes clears it on an error.
PackageError parseTables(PackageFile& file)
{
    const SharedBytes& bytes = file.bytes;
    ByteReader in(bytes.data(), 0, bytes.size());
    if (bytes.size() < 4 || in.u32() != kPackageTag)
        return {PackageErrorKind::NotAPackage, 0, 0};
    file.version = in.u16();
    file.licensee = in.u16();
    // The upper limit is that of the tables, not of the objects: a version 100 package still gets
    // its names, imports and exports, while objectsSupported() is false for it. If the two fields
    // could not be read, the check after the summary reports the damage.
    if (in.ok() && (file.version < kFirstObjectVersion || file.version > kLastTableVersion))
        return {PackageErrorKind::UnsupportedVersion, 0, file.version};
    file.flags = in.u32();
    // The places of the three count fields are kept so that a table which does not fit is reported
    // at the summary field that describes it.
    const std::size_t namesField = in.pos();
    const std::int32_t nameCount = in.i32();
    const std::int32_t nameOffset = in.i32();
    const std::size_t exportsField = in.pos();
    const std::int32_t exportCount = in.i32();
    const std::int32_t exportOffset = in.i32();
    const std::size_t importsField = in.pos();
    const std::int32_t importCount = in.i32();
    const std::int32_t importOffset = in.i32();
    if (file.version >= 68) {
        if (const std::uint8_t* guid = in.take(file.guid.size()))
            std::copy(guid, guid + file.guid.size(), file.guid.begin());
        const std::size_t generationsField = in.pos();
        const std::int32_t generationCount = in.i32();
        // A generation takes 8 bytes, so the count is held against what is left of the file before
        // the loop starts adding entries.
        if (in.ok() && (generationCount < 0 || static_cast<std::size_t>(generationCount) > in.remaining() / 8))
            in.fail(generationsField);
        for (std::int32_t i = 0; in.ok() && i < generationCount; ++i) {
            PackageGeneration generation;
            generation.exportCount = in.i32();
            generation.nameCount = in.i32();
            file.generations.push_back(generation);
        }
    }
    if (!in.ok())
        return PackageError::damagedAt(in.failedAt());

    seekTable(in, nameCount, nameOffset, kMinNameSize, namesField);
    // The count has been checked against the file size by now, so a wild number in the summary
    // cannot ask for a huge reservation.
    if (in.ok())
        file.names.reserve(static_cast<std::size_t>(nameCount));
    for (std::int32_t i = 0; in.ok() && i < nameCount; ++i) {
        file.names.push_back(readNameText(in, file.version));
        in.u32(); // the name's object flags
    }
    if (!in.ok())
        return PackageError::damagedAt(in.failedAt());

    // Both counts are bounded by the file before any reference is checked against them.
    seekTable(in, importCount, importOffset, kMinImportSize, importsField);
    seekTable(in, exportCount, exportOffset, kMinExportSize, exportsField);
    if (!in.ok())
        return PackageError::damagedAt(in.failedAt());
    TableReader table(in, file, static_cast<std::size_t>(importCount), static_cast<std::size_t>(exportCount));

    // Checking the export table moved the reader there, so it has to go back to the imports.
    in.seek(static_cast<std::size_t>(importOffset));
    file.imports.reserve(static_cast<std::size_t>(importCount));
    for (std::int32_t i = 0; in.ok() && i < importCount; ++i) {
        PackageImport entry;
        entry.classPackage = table.name();
        entry.className = table.name();
        // Here the package is a fixed 32-bit reference, unlike the compact class and super
        // references of an export.
        entry.package = table.ref(false);
        entry.objectName = table.name();
        file.imports.push_back(std::move(entry));
    }
    if (!in.ok())
        return PackageError::damagedAt(in.failedAt());

    in.seek(static_cast<std::size_t>(exportOffset));
    file.exports.reserve(static_cast<std::size_t>(exportCount));
    for (std::int32_t i = 0; in.ok() && i < exportCount; ++i) {
        PackageExport entry;
        // Taken before the first field is read; readPackageMesh reports this place when the export
        // is not a mesh it decodes.
        entry.tableOffset = in.pos();
        entry.classRef = table.ref(true);
        entry.superRef = table.ref(true);
        entry.package = table.ref(false);
        entry.objectName = table.name();
        entry.flags = in.u32();
        const std::size_t sizeField = in.pos();
        const std::int32_t size = in.compact();
        std::int32_t offset = 0;
        // The offset is stored only for a non-empty object. Reading it for size 0 would swallow
        // the start of the next entry.
        if (size > 0)
            offset = in.compact();
        // The size is compared with the room after the offset, so the two are never added. In a
        // file of 1000 bytes, an object of 100 bytes at offset 950 fails, as only 50 remain.
        if (in.ok() && (size < 0 || offset < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
                        static_cast<std::size_t>(size) > bytes.size() - static_cast<std::size_t>(offset)))
            in.fail(sizeField);
        // Negative values have already failed above; the clamp only keeps them from becoming huge
        // sizes in an entry that is about to be dropped.
        entry.serialSize = static_cast<std::size_t>(std::max(size, 0));
        entry.serialOffset = static_cast<std::size_t>(std::max(offset, 0));
        file.exports.push_back(std::move(entry));
    }
    if (!in.ok())
        return PackageError::damagedAt(in.failedAt());
    return {};
}

// Kept for the whole run, because exportClass, objectName and importRoot return references and
// need something lasting to refer to when no table entry applies.
const std::string kClassName = "Class";
const std::string kNoName;

} // namespace

std::string PackageFile::readName(ByteReader& in) const
{
    const std::size_t at = in.pos();
    const std::int32_t index = in.compact();
    if (!in.ok())
        return {};
    // Indices start at 0, so with 10 names the last one is 9. The name table must be complete
    // before this is called, which is why parseTables reads it first.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
        in.fail(at);
        return {};
    }
    return names[static_cast<std::size_t>(index)];
}

bool PackageFile::refFits(ObjectRef ref) const
{
    if (ref > 0)
        return static_cast<std::size_t>(ref) <= exports.size();
    // Reference 0 also ends up here and fits, since 0 is not above the size of even an empty
    // import table.
    return static_cast<std::size_t>(-static_cast<std::int64_t>(ref)) <= imports.size();
}

const std::string& PackageFile::objectName(ObjectRef ref) const
{
    if (ref == 0 || !refFits(ref))
        return kNoName;
    // References count from 1 in both directions: 1 is exports[0] and -1 is imports[0]. The
    // returned reference lasts only as long as the table it points into is left unchanged.
    return ref > 0 ? exports[static_cast<std::size_t>(ref) - 1].objectName
                   : imports[static_cast<std::size_t>(-static_cast<std::int64_t>(ref)) - 1].objectName;
}

// The index is not checked, so i must be below exports.size().
const std::string& PackageFile::exportClass(std::size_t i) const
{
    const ObjectRef ref = exports[i].classRef;
    return ref == 0 ? kClassName : objectName(ref);
}

const std::string& PackageFile::importRoot(std::size_t i) const
{
    // A hostile file may make the chain a loop: it is never longer than the table.
    std::size_t at = i;
    // Each step follows the package reference to another import until one has none, or has an
    // export, as its package. If import 5 has package -3, the walk goes to import 2, and its name
    // is the answer when its own package is 0. A loop uses up the steps and gives the empty name.
    for (std::size_t step = 0; step < imports.size(); ++step) {
        const ObjectRef outer = imports[at].package;
        if (outer >= 0)
            return imports[at].objectName;
        at = static_cast<std::size_t>(-static_cast<std::int64_t>(outer)) - 1;
    }
    return kNoName;
}

namespace {

PackageError parseBytes(SharedBytes bytes, PackageFile& out)
{
    // Cleared first so that nothing of a package read earlier into the same object remains, and
    // cleared again on failure so that no half-read tables are left.
    out = PackageFile{};
    out.bytes = std::move(bytes);
    try {
        const PackageError error = parseTables(out);
        if (error)
            out = PackageFile{};
        return error;
    } catch (const std::bad_alloc&) {
        out = PackageFile{};
        return {PackageErrorKind::OutOfMemory, 0, 0};
    }
}

// The whole file: one read of the size it has at the open, into bytes that
// are not zeroed first, then whatever it grew by. Throws std::bad_alloc
// (std::length_error) when the memory is not there.
SharedBytes readAll(std::FILE* file, const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t expected = fs::file_size(fs::u8path(path), ec);
    // When the size cannot be asked for, or is 2^40 bytes or more, the first buffer is empty and
    // the chunk loop below reads the whole file.
    const std::size_t size = !ec && expected < (std::uintmax_t{1} << 40) ? static_cast<std::size_t>(expected) : 0;
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    const std::size_t got = std::fread(bytes.get(), 1, size, file);
    std::vector<std::uint8_t> more;
    std::uint8_t chunk[65536];
    std::size_t read;
    // A first read that came up short means the end of the file or an error, so only a completely
    // filled buffer is followed by more reads.
    while (got == size && (read = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        more.insert(more.end(), chunk, chunk + read);
    if (more.empty())
        return SharedBytes(std::move(bytes), got);
    // The tables are addressed by offsets from the start of the file, so the first part has to go
    // in front of the tail, in one block.
    more.insert(more.begin(), bytes.get(), bytes.get() + got);
    return SharedBytes(std::move(more));
}

} // namespace

PackageError parsePackageFile(std::vector<std::uint8_t> bytes, PackageFile& out)
{
    SharedBytes shared;
    try {
        // Inside a try because wrapping the bytes may itself need memory; running out here ends
        // the same way as running out while parsing.
        shared = SharedBytes(std::move(bytes));
    } catch (const std::bad_alloc&) {
        out = PackageFile{};
        return {PackageErrorKind::OutOfMemory, 0, 0};
    }
    return parseBytes(std::move(shared), out);
}

PackageError readPackageFile(const std::string& path, PackageFile& out)
{
    const FileStream file(openRegularFile(path, "rb"));
    if (!file)
        return {PackageErrorKind::CannotOpen, 0, 0};
    SharedBytes bytes;
    try {
        bytes = readAll(file.get(), path);
    } catch (const std::bad_alloc&) {
        return {PackageErrorKind::OutOfMemory, 0, 0};
    } catch (const std::length_error&) {
        // A vector asked to grow past its maximum size throws length_error, not bad_alloc; for the
        // user both mean the file does not fit in memory.
        return {PackageErrorKind::OutOfMemory, 0, 0};
    }
    // fread stops short both at the end of the file and on an error, and only ferror tells them
    // apart. Without this, a failed read would be parsed as a shorter file and reported as
    // damaged.
    if (std::ferror(file.get()))
        return {PackageErrorKind::CannotOpen, 0, 0};
    const PackageError error = parseBytes(std::move(bytes), out);
    // Set after parsing because parseBytes resets the whole object, path included. A file that
    // failed to parse keeps its path too.
    out.path = path;
    return error;
}
