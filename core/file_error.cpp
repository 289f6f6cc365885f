/*
 * Turns a failure code into the fixed text a user sees. The texts carry no path: callers such as
 * reportFileError hand the path to the window separately.
 */
#include "file_error.h"

const char* fileErrorText(int code)
{
    // The code is a plain int, so numbers outside FileError are possible and reach the default. A
    // save's -1 for success would too, so callers test for error >= 0 first.
    switch (code) {
    case ErrOpenFailed:
        return "Could not open the file";
    case ErrReadFailed:
        return "Could not read from the file";
    case ErrUnexpectedEnd:
        return "Unexpected end of file. File is possibly corrupted";
    case ErrWriteFailed:
        return "Could not write to the file";
    case ErrIncompleteModel:
        return "The model was not read completely and cannot be saved";
    case ErrOutOfMemory:
        return "Not enough memory to hold this model";
    case ErrNoSafeCopy:
        return "The folder takes no temporary file and no copy of the file could be kept in the temporary folder, "
               "so it was not written";
    case ErrOldContentKept:
        // Ends in "kept in" because the path of the kept copy is shown with it.
        return "The old content of the file could not be put back; it is kept in";
    case ErrPairIsOneFile:
        return "The mesh data file and the animation file are the same file";
    case ErrFileOfOpenModel:
        return "Save As cannot write over a file of the open model (File > Save writes its data file)";
    case ErrNoAnimationFileOfItsOwn:
        return "The name gives the added weapon triangle no animation file of its own: name the data file NAME_d.3d";
    default:
        return "Unspecified Polyvane Error";
    }
}
