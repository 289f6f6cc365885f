/*
 * Maps each error kind to one sentence for the user, adding the byte offset for Damaged and the
 * package version for UnsupportedVersion; the return after the switch answers only for a value
 * that is none of the listed kinds.
 */
#include "package_error.h"

std::string packageErrorText(const PackageError& error)
{
    switch (error.kind) {
    case PackageErrorKind::None:
        return "no error";
    case PackageErrorKind::CannotOpen:
        return "could not open the file";
    case PackageErrorKind::NotAPackage:
        return "not a package file";
    case PackageErrorKind::Damaged:
        return "damaged at byte " + std::to_string(error.offset);
    case PackageErrorKind::UnsupportedVersion:
        return "package version " + std::to_string(error.version) + " is not supported";
    case PackageErrorKind::OutOfMemory:
        return "not enough memory to read the package file";
    case PackageErrorKind::TooLargeForPair:
        return "the mesh has more faces, vertices or frames than a model pair can hold";
    }
    return "unknown error";
}
