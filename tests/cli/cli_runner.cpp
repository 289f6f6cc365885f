/*
 * Runs the program under test for the command-line tests, in a folder emptied at the start of each
 * test, with its output streams captured to files there and read back as text.
 */
#include "cli_runner.h"

#include "program_runner.h"

#include <fstream>
#include <iterator>

namespace {

// Gives an empty string when the file does not exist.
std::string readText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

std::string quoted(const std::filesystem::path& path)
{
    std::string word = "\"";
    // Only quotes are escaped; backslashes in a path stay single.
    for (char c : path.u8string())
        word += c == '"' ? std::string("\\\"") : std::string(1, c);
    return word + "\"";
}

void CliTest::SetUp()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names, which would otherwise make nested folders.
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
    // Without this, a run that captures nothing would report the text of an earlier one.
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    std::vector<std::string> words = splitWords(args);
    words.insert(words.begin(), POLYVANE_CLI);
    ProgramOptions options;
    options.stdoutTo = setup.stdoutTo.empty() ? out : std::filesystem::path(setup.stdoutTo);
    options.stderrTo = err;
    options.killAfterSeconds = setup.killAfterSeconds;
    options.addressSpaceLimit = setup.addressSpaceLimit;
    const ProgramRun started = runProgram(words, options);
    if (!started.failure.empty())
        ADD_FAILURE() << "polyvane-cli " << args << ": " << started.failure;
    CliRun result;
    result.status = started.status;
    // Empty if stdoutTo sent the output elsewhere.
    result.out = readText(out);
    result.err = readText(err);
    return result;
}
