#pragma once
// Codes of failed file operations and the texts the user sees for them.

enum FileError {
    ErrOpenFailed = 0,
    ErrReadFailed = 1,
    ErrUnexpectedEnd = 2,
    ErrWriteFailed = 3,
    ErrIncompleteModel = 4,
    ErrOutOfMemory = 5,
    ErrNoSafeCopy = 6,
    ErrOldContentKept = 7,
    ErrPairIsOneFile = 8,
    ErrFileOfOpenModel = 9,
    ErrNoAnimationFileOfItsOwn = 10,
};

const char* fileErrorText(int code);
