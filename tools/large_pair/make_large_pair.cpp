// Writes a large benchmark pair: make_large_pair <folder> <base name> [faces vertices frames [seed]].
// Without counts it writes the largest pair the format allows.

#include "large_pair.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: make_large_pair <folder> <base name> [faces vertices frames [seed]]\n");
        return 2;
    }
    LargePairSize size = kLargestPair;
    if (argc >= 6) {
        size.faces = static_cast<std::uint16_t>(std::strtoul(argv[3], nullptr, 10));
        size.vertices = static_cast<std::uint16_t>(std::strtoul(argv[4], nullptr, 10));
        size.frames = static_cast<std::uint16_t>(std::strtoul(argv[5], nullptr, 10));
    }
    const auto seed = static_cast<std::uint32_t>(argc == 7 ? std::strtoul(argv[6], nullptr, 10) : 1);
    return writeSampleFiles(buildLargePair(size, seed), argv[1], argv[2]) ? 0 : 1;
}
