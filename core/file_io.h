#pragma once
// The few file operations that differ between operating systems.

#include <cstdio>
#include <string>

// fopen for a UTF-8 path.
std::FILE* openFile(const std::string& path, const char* mode);

// Pushes a written stream's bytes to the disk; false when that failed.
bool flushToDisk(std::FILE* file);
