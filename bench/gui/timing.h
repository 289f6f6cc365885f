#pragma once
// Wall-clock figures for the window harnesses: medians of repeated runs, in ms.

#include <functional>
#include <vector>

double median(std::vector<double> times);
double elapsedMs(const std::function<void()>& work);
double medianMs(int runs, const std::function<void()>& work);
