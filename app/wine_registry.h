#pragma once
// Reading one string value from a Wine registry file (system.reg), for the
// game-folder lookup where there is no Windows registry. No window code.

#include <istream>
#include <optional>
#include <string>

// The registry reads at most this many bytes of the value, its terminator
// included; a longer value is not used at all.
constexpr std::size_t kGameFolderBufferBytes = 100;

// The text of a string value under key (backslash-separated, as in the
// Windows registry; case does not matter), if present and within the buffer.
std::optional<std::string> readWineRegistryString(std::istream& in, const std::string& key,
                                                  const std::string& valueName);

// "C:\Games\Unreal" under a prefix: prefix/drive_c/Games/Unreal. Other drives
// go through the prefix's dosdevices links; a path without a drive is kept.
std::string winePathToUnix(const std::string& windowsPath, const std::string& prefix);
