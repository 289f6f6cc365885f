/*
 * Turns counts and index lists into the short phrases that finding messages are built from.
 */
#include "finding_text.h"

namespace {

constexpr std::size_t kListedAtMost = 8;

} // namespace

std::string countedText(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string listedNumbers(const std::vector<int>& numbers)
{
    std::string text;
    // A long list gives up one place to the closing words, so 8 numbers are all shown, while 9
    // show 7 and end in "and 2 more"; "and 1 more" cannot occur.
    const std::size_t shown = numbers.size() > kListedAtMost ? kListedAtMost - 1 : numbers.size();
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    if (shown < numbers.size())
        text += " and " + std::to_string(numbers.size() - shown) + " more";
    return text;
}

std::string numberRanges(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        // Stretches the run while the next number is exactly one higher, so 0,1,2,3,7 gives
        // "0-3,7". Unsorted or repeated numbers would just start new runs.
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        text += (text.empty() ? "" : ",") + std::to_string(numbers[i]);
        if (last > i)
            text += "-" + std::to_string(numbers[last]);
        i = last + 1;
    }
    return text;
}
