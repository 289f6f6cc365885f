#pragma once
// A package file (.u / .utx) of the game's engine: its summary, name table,
// imports and exports, read from the file's bytes with every count, index,
// offset and size checked against the file. The objects themselves are
// decoded on demand (package_mesh.h, package_texture.h).

#include "package_error.h"
#include "shared_bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ByteReader;

constexpr std::uint32_t kPackageTag = 0x9E2A83C1;
// The versions whose meshes and textures are decoded: the first game to the
// last releases of its engine generation.
constexpr int kFirstObjectVersion = 61;
constexpr int kLastObjectVersion = 69;
// Summary, names, imports and exports keep their layout up to here.
constexpr int kLastTableVersion = 127;

// An object reference: 0 none, -n import n-1, +n export n-1.
using ObjectRef = std::int32_t;

struct PackageImport {
    std::string classPackage;
    std::string className;
    ObjectRef package = 0;
    std::string objectName;
};

struct PackageExport {
    ObjectRef classRef = 0; // 0: the export is a class itself
    ObjectRef superRef = 0;
    ObjectRef package = 0;
    std::string objectName;
    std::uint32_t flags = 0;
    std::size_t serialSize = 0;
    std::size_t serialOffset = 0;
    std::size_t tableOffset = 0; // where its entry in the export table starts
};

struct PackageGeneration {
    std::int32_t exportCount = 0;
    std::int32_t nameCount = 0;
};

struct PackageFile {
    std::string path;
    SharedBytes bytes; // the whole file, shared with what is extracted from it
    int version = 0;
    int licensee = 0;
    std::uint32_t flags = 0;
    std::array<std::uint8_t, 16> guid{}; // from version 68
    std::vector<PackageGeneration> generations;
    std::vector<std::string> names; // UTF-8 (the file's are Latin-1)
    std::vector<PackageImport> imports;
    std::vector<PackageExport> exports;

    // The class name of export i ("Class" for a class itself).
    const std::string& exportClass(std::size_t i) const;
    // Whether ref is none or names an import or export of this file.
    bool refFits(ObjectRef ref) const;
    // The name of the object ref names; empty for none.
    const std::string& objectName(ObjectRef ref) const;
    // A name index read at in, checked against the name table: in fails
    // where it starts when it names no name.
    std::string readName(ByteReader& in) const;
    // The package (file) an import lives in: the outermost of its packages.
    const std::string& importRoot(std::size_t i) const;
    // Whether this version's objects are decoded.
    bool objectsSupported() const { return version >= kFirstObjectVersion && version <= kLastObjectVersion; }
};

// Reads the tables of a package file held in bytes (moved into the result).
PackageError parsePackageFile(std::vector<std::uint8_t> bytes, PackageFile& out);
// Reads the file at path (UTF-8) whole, then parses it.
PackageError readPackageFile(const std::string& path, PackageFile& out);
