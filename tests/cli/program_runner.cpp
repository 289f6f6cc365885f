/*
 * Runs a program with its standard streams redirected and tells a failed start, a kill and a
 * normal exit apart. Windows and POSIX each have their own runProgram with the same result: status
 * is set only when the program ended by itself, and otherwise failure says why. Standard input is
 * the null device on both, so a program that reads it gets end of file instead of waiting. The
 * quoting and word-splitting helpers are plain text functions built on every platform.
 */
#include "program_runner.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

std::string windowsCommandLine(const std::vector<std::string>& args)
{
    std::string line;
    for (const std::string& arg : args) {
        // An empty argument is written as a pair of quotes, so line is empty only before the first
        // argument.
        if (!line.empty())
            line += ' ';
        if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) {
            line += arg;
            continue;
        }
        // Backslashes are plain except before a quote: there each one is
        // doubled, and the quote itself escaped.
        line += '"';
        std::size_t backslashes = 0;
        for (char c : arg) {
            if (c == '\\') {
                ++backslashes;
                continue;
            }
            // One backslash before a quote becomes three: two stand for the backslash, the third
            // escapes the quote. Before any other character the count is unchanged.
            line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
            backslashes = 0;
            line += c;
        }
        // Trailing backslashes stand before the closing quote and would escape it if they were not
        // doubled.
        line.append(2 * backslashes, '\\');
        line += '"';
    }
    return line;
}

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Only a backslash right before a quote is special, and only inside quotes; the others are
        // kept, so two before a quote give one backslash and a quote.
        if (inQuotes && c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            word += '"';
            ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            // Set by the quote itself, so that "" yields an empty word while a run of spaces
            // yields none.
            inWord = true;
        } else if (c == ' ' && !inQuotes) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no space after it; an unclosed quote also ends here.
    if (inWord)
        words.push_back(word);
    return words;
}

#ifdef _WIN32

namespace {

// The arguments are UTF-8: the ANSI code page cannot hold every name.
std::wstring wide(const std::string& text)
{
    if (text.empty())
        return {};
    // UTF-16 never needs more units than UTF-8 has bytes, so this size is enough; the resize then
    // cuts it to what was written.
    std::wstring result(text.size(), L'\0');
    result.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                               result.data(), static_cast<int>(result.size()))));
    return result;
}

std::string systemMessage(DWORD code)
{
    return "Windows error " + std::to_string(code);
}

// An inheritable handle for one of the child's standard streams; null when
// the path is empty (the child then gets the test's own).
HANDLE openForChild(const std::filesystem::path& path, bool forWriting)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.wstring().c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, forWriting ? CREATE_ALWAYS : OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const ProgramOptions& options)
{
    ProgramRun run;
    const std::wstring program = wide(args.at(0));
    // Not const, because CreateProcessW may write into the command line buffer.
    std::wstring line = wide(windowsCommandLine(args));

    HANDLE in = openForChild("NUL", false);
    HANDLE out = options.stdoutTo.empty() ? GetStdHandle(STD_OUTPUT_HANDLE) : openForChild(options.stdoutTo, true);
    HANDLE err = options.stderrTo.empty() ? GetStdHandle(STD_ERROR_HANDLE) : openForChild(options.stderrTo, true);
    // Closes only what was opened here: the handles from GetStdHandle are the test's own output
    // and must stay open.
    const auto closeOwn = [&] {
        if (in != INVALID_HANDLE_VALUE)
            CloseHandle(in);
        if (!options.stdoutTo.empty() && out != INVALID_HANDLE_VALUE)
            CloseHandle(out);
        if (!options.stderrTo.empty() && err != INVALID_HANDLE_VALUE)
            CloseHandle(err);
    };
    if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
        run.failure = "could not open the files for its standard streams (" + systemMessage(GetLastError()) + ")";
        closeOwn();
        return run;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const BOOL created = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    // Saved before closeOwn, whose calls may change the last error. The child has its own
    // inherited handles by now, so these can go.
    const DWORD createError = GetLastError();
    closeOwn();
    if (!created) {
        run.failure = "CreateProcessW could not start " + args.at(0) + " (" + systemMessage(createError) + ")";
        return run;
    }
    run.started = true;
    const DWORD limit =
        options.killAfterSeconds > 0 ? static_cast<DWORD>(options.killAfterSeconds) * 1000 : INFINITE;
    const DWORD wait = WaitForSingleObject(process.hProcess, limit);
    if (wait != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        // TerminateProcess does not wait for the end; this wait does, so the child is gone before
        // the caller looks at its output.
        WaitForSingleObject(process.hProcess, INFINITE);
        run.failure = "it did not end within " + std::to_string(options.killAfterSeconds) + " s and was killed";
    } else {
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code))
            run.status = static_cast<int>(code);
        else
            run.failure = "its exit status could not be read (" + systemMessage(GetLastError()) + ")";
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

#else

namespace {

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void execChild(const std::vector<char*>& argv, const char* outPath, const char* errPath,
                            const ProgramOptions& options, int reportFd)
{
    // Holds the first error; every later step is skipped once it is set, so the parent is told the
    // original cause.
    int error = 0;
    const auto redirect = [&error](const char* path, int flags, int target) {
        const int fd = ::open(path, flags, 0666);
        if (fd < 0 || ::dup2(fd, target) < 0)
            error = errno;
        if (fd >= 0)
            ::close(fd);
    };
    redirect("/dev/null", O_RDONLY, STDIN_FILENO);
    if (!error && outPath)
        redirect(outPath, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    if (!error && errPath)
        redirect(errPath, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    if (!error && options.addressSpaceLimit) {
        const auto bytes = static_cast<rlim_t>(options.addressSpaceLimit);
        // The hard limit is set as well, so an unprivileged program cannot raise it again. Limits
        // survive exec.
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            error = errno;
    }
    if (!error) {
        ::execvp(argv[0], argv.data());
        // execvp returns only when it failed.
        error = errno;
    }
    // The parent reads why; the pipe closes unread when exec succeeds.
    while (::write(reportFd, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

} // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const ProgramOptions& options)
{
    ProgramRun run;
    // argv needs writable strings that outlive the call. They and the paths are made before the
    // fork, since allocating in the child could deadlock on a lock another thread held.
    std::vector<std::string> own = args;
    std::vector<char*> argv;
    for (std::string& arg : own)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string outPath = options.stdoutTo.string();
    const std::string errPath = options.stderrTo.string();

    int report[2];
    // Close-on-exec makes the pipe a signal: a successful exec closes the child's end without a
    // byte written, while a failure sends its errno.
    if (::pipe2(report, O_CLOEXEC) != 0) {
        run.failure = std::string("pipe failed: ") + std::strerror(errno);
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        run.failure = std::string("fork failed: ") + std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        return run;
    }
    if (child == 0)
        execChild(argv, outPath.empty() ? nullptr : outPath.c_str(), errPath.empty() ? nullptr : errPath.c_str(),
                  options, report[1]);
    ::close(report[1]);
    int childError = 0;
    ssize_t got;
    // Blocks until the child has reached exec or given up. The parent's write end had to be closed
    // first, or this read would never see end of file.
    while ((got = ::read(report[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);

    int raw = 0;
    // Counted from here, after exec, so the time to start the program is not part of the limit.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.killAfterSeconds);
    for (;;) {
        // With a limit this only polls, giving 0 while the child runs, and the loop sleeps 10 ms
        // between tries; without one it blocks until the child ends.
        const pid_t ended = ::waitpid(child, &raw, options.killAfterSeconds > 0 ? WNOHANG : 0);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR) {
            run.failure = std::string("waitpid failed: ") + std::strerror(errno);
            return run;
        }
        // Tested after waitpid, so a program found to have ended counts as ended even if the
        // deadline has passed. A killed child is waited for too, or it would remain a zombie.
        if (ended == 0 && std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &raw, 0);
            run.started = true;
            run.failure = "it did not end within " + std::to_string(options.killAfterSeconds) + " s and was killed";
            return run;
        }
        if (ended == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Looked at only after the child has been reaped. Its exit status of 127 is dropped here, so
    // it cannot be mistaken for the program's own.
    if (got > 0) {
        run.failure = "could not start " + args.at(0) + ": " + std::strerror(childError);
        return run;
    }
    run.started = true;
    // Only a normal exit has a status; after a signal it stays -1 and failure names the signal.
    if (WIFEXITED(raw))
        run.status = WEXITSTATUS(raw);
    else
        run.failure = "it ended by signal " + std::to_string(WTERMSIG(raw));
    return run;
}

#endif
