#pragma once
// File > Recent Files: the entries kept in the settings and shown in the submenu.

#include "recent_files.h"

class Settings;
class wxMenu;
class wxMenuItem;

// Entry n is kept under Recent/DataN and Recent/AnimN for a pair, under
// Recent/PackageN and Recent/MeshN for a package file's mesh: keys of their
// own, so that neither is ever read as the other.
RecentFiles loadRecentFiles(const Settings& settings);
// Flushes the settings, so that the list outlives a run that ends abruptly.
void saveRecentFiles(Settings& settings, const RecentFiles& recent);
// One item per entry, ids from firstId on; the submenu's own item is enabled
// only when there is an entry to show.
void fillRecentMenu(wxMenuItem& submenuItem, const RecentFiles& recent, int firstId);
