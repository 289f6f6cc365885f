/*
 * Checks that arguments reach a started program unchanged. The quoting table is compared as plain
 * text on every platform, and on Windows each line is also split again by the system's own parser
 * and must give back the same arguments. Splitting a typed line into words is checked separately.
 * The last two tests run a real program, or fail to start one, and look at the status, the
 * captured error output and the failure text.
 */
#include "cli_runner.h"
#include "program_runner.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#include <fstream>
#include <iterator>

namespace {

struct QuotingCase {
    std::vector<std::string> args;
    std::string line;
};

// Backslashes are doubled only in front of a quote. In the quoted "C:\my dir\" the last one is
// doubled so that it does not escape the closing quote, and two before an inner quote become five:
// four for the pair, one for the quote.
const QuotingCase kQuoting[] = {
    {{"prog", "info", "a_d.3d"}, "prog info a_d.3d"},
    {{"C:\\Program Files\\p.exe", ""}, "\"C:\\Program Files\\p.exe\" \"\""},
    {{"p", "two words"}, "p \"two words\""},
    {{"p", "say \"hi\""}, "p \"say \\\"hi\\\"\""},
    {{"p", "C:\\dir\\"}, "p C:\\dir\\"},
    {{"p", "C:\\my dir\\"}, "p \"C:\\my dir\\\\\""},
    {{"p", "a\\\\\"b"}, "p \"a\\\\\\\\\\\"b\""},
    {{"p", "tab\there"}, "p \"tab\there\""},
    {{"p", "caf\xc3\xa9 d\xc3\xa9j\xc3\xa0"}, "p \"caf\xc3\xa9 d\xc3\xa9j\xc3\xa0\""},
};

} // namespace

TEST(ProgramRunner, CommandLinesSplitBackIntoTheSameArguments)
{
    for (const QuotingCase& c : kQuoting) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(windowsCommandLine(c.args), c.line);
#ifdef _WIN32
        // The table holds UTF-8; a path made from a plain narrow string would be read in the
        // active code page on Windows.
        const std::wstring line = std::filesystem::u8path(c.line).wstring();
        int count = 0;
        LPWSTR* split = CommandLineToArgvW(line.c_str(), &count);
        ASSERT_NE(split, nullptr);
        std::vector<std::string> back;
        for (int i = 0; i < count; ++i)
            back.push_back(std::filesystem::path(split[i]).u8string());
        // The array and its strings are one allocation, so they are copied out first and freed
        // with a single call.
        LocalFree(split);
        EXPECT_EQ(back, c.args);
#endif
    }
}

TEST(ProgramRunner, WordsSplitAtSpacesOutsideQuotes)
{
    EXPECT_EQ(splitWords(""), std::vector<std::string>{});
    EXPECT_EQ(splitWords("info  \"a b_d.3d\" --json"), (std::vector<std::string>{"info", "a b_d.3d", "--json"}));
    EXPECT_EQ(splitWords("\"\" x\"y z\" \"say \\\"hi\\\"\" C:\\d\\"),
              (std::vector<std::string>{"", "xy z", "say \"hi\"", "C:\\d\\"}));
}

TEST_F(CliTest, ArgumentsReachTheProgramAsTheyAre)
{
    // This is no command, so the program quotes it back in its error text, which shows exactly
    // what it received.
    const std::string odd = "ex plode \"q\" \\ \\\" caf\xc3\xa9";
    ProgramOptions options;
    options.stdoutTo = file("out.txt");
    options.stderrTo = file("err.txt");
    const ProgramRun run = runProgram({POLYVANE_CLI, odd}, options);
    ASSERT_TRUE(run.started) << run.failure;
    EXPECT_EQ(run.status, 2);
    std::ifstream err(file("err.txt"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("unknown command " + odd + ":"), std::string::npos) << text;
}

TEST_F(CliTest, AProgramThatCannotStartIsToldSo)
{
    const ProgramRun run = runProgram({file("no-such-program.exe").string(), "info"});
    EXPECT_FALSE(run.started);
    EXPECT_EQ(run.status, -1);
    EXPECT_NE(run.failure.find("no-such-program"), std::string::npos) << run.failure;
}
