#pragma once
// What the core harnesses share: repetitions run in random order, so that a
// figure and its comparison run side by side through the same spells of a
// shared machine, and a row for each figure against its comparison, both as
// medians of every repetition's real time.

#include "result_row.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Keeps every repetition's real time per benchmark beside Google Benchmark's
// own console table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                              static_cast<double>(run.iterations));
    }
    std::map<std::string, std::vector<double>> seconds;
};

// The file's bytes, read whole in one call: what a harness's figures are
// compared with.
inline std::vector<char> readWhole(const std::filesystem::path& path)
{
    std::vector<char> bytes(std::filesystem::file_size(path));
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(got);
    return bytes;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline void printRatio(const RatioReporter& reporter, const std::string& what, const char* figure,
                       const char* against, const char* comparison, double target, const char* unit,
                       double unitsPerSecond)
{
    const auto a = reporter.seconds.find(figure);
    const auto b = reporter.seconds.find(comparison);
    if (a == reporter.seconds.end() || b == reporter.seconds.end())
        return;
    printRatioRow(what, median(a->second) * unitsPerSecond, against, median(b->second) * unitsPerSecond, unit, target);
}

// Runs the harness's benchmarks, nine repetitions interleaved; flags given on
// the command line come after these and win.
inline void runInterleaved(int argc, char** argv, RatioReporter& reporter)
{
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions, interleaving});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
