#pragma once
// What polyvane-cli's exit status tells a script.

enum ExitStatus {
    ExitDone = 0,
    ExitFileError = 1, // its text went to stderr as the editor shows it
    ExitUsage = 2,     // a one-line hint went to stderr
    ExitWarnings = 3,  // info --strict found something to warn about
};
