#include "face_fx_rules.h"

#include "face_attributes.h"

#include <algorithm>
#include <cstdlib>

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
    if (text == kUndefinedMaterial)
        return -1;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

MaterialArrows materialArrows(int materialNumber)
{
    constexpr int kHighest = 9;
    if (materialNumber < 0)
        return {-1, kHighest, -1};
    return {0, std::max(kHighest, materialNumber), materialNumber};
}
