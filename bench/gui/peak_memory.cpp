/*
 * On Linux, scans the kernel's status text for one line; elsewhere reports zero.
 */
#include "peak_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
long peakResidentKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            // strtol skips the padding before the digits and stops at the unit.
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    std::fclose(status);
    return kb;
}
#else
long peakResidentKb()
{
    return 0;
}
#endif
