/*
 * Times callables on the steady clock and reduces the samples to medians, which one slow run
 * barely moves.
 */
#include "timing.h"

#include <algorithm>
#include <chrono>

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    // Needs at least one entry; four sorted values give index 2, the upper middle.
    return times[times.size() / 2];
}

double elapsedMs(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(elapsedMs(work));
    return median(times);
}

double medianRatio(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> ratios;
    // Pairs entries by index; the longer list's extras are ignored.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return median(ratios);
}
