// Writes the sample model pair weathervane_d.3d / weathervane_a.3d into the
// folder given as the only argument.

#include "sample_files.h"
#include "weathervane.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample <output folder>\n");
        return 2;
    }
    return writeSampleFiles(buildWeathervane(), argv[1], "weathervane") ? 0 : 1;
}
