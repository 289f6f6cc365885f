/*
 * Gives the program UTF-8 arguments, a UTF-8 console and a text for a stray exception. On Windows
 * the arguments come from the wide command line, with argv as the fallback when that yields
 * nothing; elsewhere argv is copied. The strings are all in place before pointers to them are
 * gathered, since growing the vector afterwards could leave those pointers dangling.
 */
#include "program_entry.h"

#include <cstdlib>
#include <exception>
#include <new>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32

std::string utf8FromWide(const wchar_t* text)
{
    // The length -1 makes the count include the terminator: "ab" gives 3, cut to 2 at the end.
    // Zero means failure, 1 an empty text.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return std::string();
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), bytes, nullptr, nullptr);
    result.pop_back(); // the terminator
    return result;
}

// Zero until a switch has succeeded; then it also keeps a later call from registering the exit
// handler twice.
UINT consoleCodePage = 0;

void restoreConsoleCodePage()
{
    SetConsoleOutputCP(consoleCodePage);
}

#endif

} // namespace

ProgramArguments::ProgramArguments(int argc, char** argv)
{
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            strings_.push_back(utf8FromWide(wide[i]));
        LocalFree(wide);
    }
    if (strings_.empty())
#endif
        strings_.assign(argv, argv + argc);
    for (std::string& text : strings_)
        pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
}

std::vector<std::string> ProgramArguments::afterName() const
{
    return strings_.empty() ? std::vector<std::string>() : std::vector<std::string>(strings_.begin() + 1, strings_.end());
}

void showUtf8OnConsole()
{
#ifdef _WIN32
    const UINT current = GetConsoleOutputCP();
    if (current == 0 || current == CP_UTF8 || consoleCodePage != 0)
        return; // no console, or one that reads UTF-8 already
    if (SetConsoleOutputCP(CP_UTF8)) {
        consoleCodePage = current;
        std::atexit(restoreConsoleCodePage);
    }
#endif
}

std::string unexpectedErrorText(const std::string& program)
{
    std::string what;
    try {
        // Rethrows the exception being handled to sort it by type; with none being handled, this
        // ends the program.
        throw;
    } catch (const std::bad_alloc&) {
        what = "out of memory";
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "an error of unknown kind";
    }
    return program + ": an unexpected error stopped the run: " + what;
}
