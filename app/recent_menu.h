#pragma once
// File > Recent Files: the pairs kept in the settings and shown in the submenu.

#include "recent_files.h"

class Settings;
class wxMenu;
class wxMenuItem;

RecentFiles loadRecentFiles(const Settings& settings);
// Flushes the settings, so that the list outlives a run that ends abruptly.
void saveRecentFiles(Settings& settings, const RecentFiles& recent);
// One item per pair, ids from firstId on; the submenu's own item is enabled
// only when there is a pair to show.
void fillRecentMenu(wxMenuItem& submenuItem, const RecentFiles& recent, int firstId);
