#pragma once
// Small helpers the checks share to word their messages.

#include <cstddef>
#include <string>
#include <vector>

// "1 face" / "3 faces"
std::string countedText(std::size_t count, const char* one, const char* many);
// "5, 9 and 12", the first few of a long list and "and N more".
std::string listedNumbers(const std::vector<int>& numbers);
// Ascending numbers as runs, "0-3,7,9-10", as the command line's face lists
// take them.
std::string numberRanges(const std::vector<int>& numbers);
