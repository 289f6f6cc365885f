#pragma once
// Wall-clock figures for the window harnesses: medians of repeated runs, in ms.

#include <functional>
#include <vector>

double median(std::vector<double> times);
double elapsedMs(const std::function<void()>& work);
double medianMs(int runs, const std::function<void()>& work);
// The median of a[i] / b[i], figures taken side by side in round i: a slow
// spell of the shared machine then weighs on both sides of each ratio.
double medianRatio(const std::vector<double>& a, const std::vector<double>& b);
