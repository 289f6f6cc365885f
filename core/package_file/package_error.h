#pragma once
// Why a package file (.u / .utx) or one of its objects could not be read, in
// the words the user is shown.

#include <cstdint>
#include <string>

enum class PackageErrorKind {
    None,
    CannotOpen,         // the file could not be opened or read
    NotAPackage,        // it does not start with the package tag
    Damaged,            // a count, index, offset or size does not fit the file
    UnsupportedVersion, // a package version this reader does not know
    OutOfMemory,
    TooLargeForPair,    // a mesh with more faces, vertices or frames than a model pair holds
};

struct PackageError {
    PackageErrorKind kind = PackageErrorKind::None;
    std::uint64_t offset = 0; // where the damage was found, for Damaged
    int version = 0;          // for UnsupportedVersion

    explicit operator bool() const { return kind != PackageErrorKind::None; }

    static PackageError damagedAt(std::uint64_t at) { return {PackageErrorKind::Damaged, at, 0}; }
};

// "not a package file", "damaged at byte N", "package version N is not supported", ...
std::string packageErrorText(const PackageError& error);
