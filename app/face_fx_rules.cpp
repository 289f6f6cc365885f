/*
 * Converts the material between its number, the edit's text and the arrows' range, with -1
 * standing for "Undefined" throughout.
 */
#include "face_fx_rules.h"

#include "face_attributes.h"

#include <algorithm>

const char* const kUndefinedMaterial = "Undefined";

int openingStyle(int style)
{
    return styleChoice(style) ? style : 0;
}

std::string materialText(int materialNumber)
{
    return materialNumber == -1 ? kUndefinedMaterial : std::to_string(materialNumber);
}

int readMaterial(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return -1;
    int number = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        // Held at 256 so that a long run of digits cannot overflow, while later characters are
        // still checked: "300" goes 3, 30, 256 and is returned as 255.
        number = std::min(kHighestMaterial + 1, number * 10 + (text[i] - '0'));
    }
    return std::min(number, kHighestMaterial);
}

MaterialArrows materialArrows(int materialNumber)
{
    if (materialNumber < 0)
        return {-1, kHighestMaterial, -1};
    return {0, kHighestMaterial, std::min(materialNumber, kHighestMaterial)};
}
