/*
 * Defines once the registry names that both platforms' game folder lookups read.
 */
#include "platform.h"

// The Wine lookup cuts the first 9 characters, "Software\", to put Wow6432Node behind them, so the
// key must keep that start.
const char* const kGameFolderKey = "Software\\Unreal Technology\\Installed Apps\\Unreal";
const char* const kGameFolderValue = "Folder";
