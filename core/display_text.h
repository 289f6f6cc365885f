#pragma once
// Paths are bytes: on Linux a file name need not be UTF-8 (a Latin-1
// "café_d.3d"), and such a path is opened as it is. The windows show text,
// so they show such a name with its stray bytes replaced.

#include <string>
#include <string_view>

bool isValidUtf8(std::string_view text);

// text with every byte that starts no valid UTF-8 sequence replaced by
// U+FFFD, the replacement character; valid text comes back unchanged.
std::string displayableUtf8(std::string_view text);
