#pragma once
// What the two programs' main functions need from the system: their
// arguments as UTF-8, a console that shows UTF-8 text, and the words for an
// exception that would otherwise end them without a word.

#include <string>
#include <vector>

// The command line as UTF-8 strings, the program's name first, with an argv
// over them for parsers that take one. Windows hands main its arguments in
// the ANSI code page, which cannot hold every file name, so there they come
// from the wide command line; elsewhere they are argv's bytes as given, since
// a file name need not be UTF-8 there.
class ProgramArguments {
public:
    ProgramArguments(int argc, char** argv);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    int argc() const { return static_cast<int>(strings_.size()); }
    char** argv() { return pointers_.data(); }
    // The arguments after the program's name.
    std::vector<std::string> afterName() const;

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_; // into strings_, ending with nullptr
};

// Makes a Windows console that shows the program's output take it as UTF-8
// until the program ends, and gives it back its own code page then. Output
// that goes to a file or a pipe is bytes as written on every system.
void showUtf8OnConsole();

// Inside a catch block: "PROGRAM: an unexpected error stopped the run: WHAT".
std::string unexpectedErrorText(const std::string& program);
