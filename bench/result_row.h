#pragma once
// One row of the benchmark table: tools/run-benchmarks.sh collects the lines
// that start with "ROW" from every harness and prints them as one table.

#include <cstdio>
#include <string>

struct ResultRow {
    std::string what;
    std::string figure;
    std::string against;    // "-" when the target is an absolute one
    std::string comparison; // the compared figure, or "-"
    std::string ratio;      // "-" when there is nothing to divide
    std::string target;
    std::string verdict;    // "holds", "MISSED" or "reported"
};

inline std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

inline const char* verdictOf(bool holds)
{
    return holds ? "holds" : "MISSED";
}

inline void printRow(const ResultRow& row)
{
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", row.what.c_str(), row.figure.c_str(), row.against.c_str(),
                row.comparison.c_str(), row.ratio.c_str(), row.target.c_str(), row.verdict.c_str());
    std::fflush(stdout);
}

// A figure against its comparison, both in the same unit, with a ratio
// target; the ratio is figure / comparison unless given.
inline void printRatioRow(const std::string& what, double figure, const std::string& against, double comparison,
                          const char* unit, double target, double ratio = 0.0)
{
    if (ratio == 0.0)
        ratio = figure / comparison;
    printRow({what, formatted("%.2f ", figure) + unit, against, formatted("%.2f ", comparison) + unit,
              formatted("%.2fx", ratio), formatted("<= %.2fx", target), verdictOf(ratio <= target)});
}
