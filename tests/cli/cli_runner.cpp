#include "cli_runner.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace {

std::string readText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

std::string quoted(const std::filesystem::path& path)
{
    // cmd.exe knows only double quotes; sh takes single quotes literally.
#ifdef _WIN32
    return "\"" + path.u8string() + "\"";
#else
    return "'" + path.u8string() + "'";
#endif
}

void CliTest::SetUp()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    dir_ = std::filesystem::path(POLYVANE_CLI_TEST_DIR) / name;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

CliRun CliTest::run(const std::string& args, const RunSetup& setup) const
{
    const std::filesystem::path out = dir_ / "stdout.txt";
    const std::filesystem::path err = dir_ / "stderr.txt";
    const std::string outTo = quoted(setup.stdoutTo.empty() ? out : std::filesystem::path(setup.stdoutTo));
    std::string command = setup.shellPrefix + quoted(POLYVANE_CLI) + " " + args + " >" + outTo + " 2>" + quoted(err);
#ifdef _WIN32
    // cmd /c drops the first and the last quote of a line that starts with one.
    command = "\"" + command + "\"";
    // The ANSI code page cannot hold every name: the command goes as wide characters.
    std::wstring wide(command.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, command.data(), static_cast<int>(command.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    const int raw = _wsystem(wide.c_str());
#else
    const int raw = std::system(command.c_str());
#endif
    CliRun result;
#ifdef _WIN32
    result.status = raw;
#else
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    result.out = readText(out);
    result.err = readText(err);
    return result;
}
