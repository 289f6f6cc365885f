#pragma once
// Starts a program and waits for it, without a shell between: fork and exec
// on POSIX, CreateProcessW on Windows. A program that cannot be started is
// told as such, never as an exit status.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ProgramOptions {
    std::filesystem::path stdoutTo; // empty: the test's own
    std::filesystem::path stderrTo; // empty: the test's own
    // Bytes of address space the program may take (POSIX only); 0: no limit.
    std::uint64_t addressSpaceLimit = 0;
    // A program still running after this many seconds is killed: a guard
    // against a hang, never a measure. 0: wait for ever.
    int killAfterSeconds = 0;
};

struct ProgramRun {
    bool started = false;
    std::string failure; // why it did not start or was killed; empty otherwise
    int status = -1;     // its exit status once it ended by itself
};

// args[0] is the program: a path, or on POSIX a name looked up in PATH.
// Arguments are UTF-8 (on POSIX the bytes as they are).
ProgramRun runProgram(const std::vector<std::string>& args, const ProgramOptions& options = {});

// One command line for CreateProcessW that CommandLineToArgvW splits back
// into args exactly.
std::string windowsCommandLine(const std::vector<std::string>& args);

// Splits a command line into words at spaces; a stretch in double quotes
// belongs to its word, and \" in it is a quote.
std::vector<std::string> splitWords(const std::string& line);
