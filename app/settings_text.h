#pragma once
// The settings file as text, before the toolkit reads it: a hand-edited or
// damaged file may hold lines that the toolkit's reader complains about in
// boxes of its own (or asserts on). Only the lines it reads quietly are kept.

#include <cstddef>
#include <string>

struct SettingsText {
    std::string kept;          // the lines the toolkit may read, each ending in "\n"
    std::size_t droppedLines = 0;
};

// Keeps comments, blank lines, "[group]" headers and "key=value" entries in
// UTF-8; drops every other line, and an entry whose key its group already holds.
SettingsText readableSettingsLines(const std::string& bytes);
