/*
 * Moves the recent-files list between the settings, a RecentFiles object and the submenu. Loading
 * and saving build their key names through the same helper, so the two stay in step. Text crosses
 * as UTF-8 in std::string on the list's side and as wxString on the settings' and menu's side.
 */
#include "recent_menu.h"

#include "settings.h"

#include <wx/menu.h>

namespace {

wxString key(const char* field, std::size_t index)
{
    // Slots count from 1 in the store: index 0 with "Data" gives Recent/Data1.
    return wxString::Format("Recent/%s%u", field, static_cast<unsigned>(index + 1));
}

void keepText(Settings& settings, const wxString& key, const std::string& text)
{
    if (text.empty())
        settings.remove(key);
    else
        settings.writeText(key, wxString::FromUTF8(text));
}

} // namespace

RecentFiles loadRecentFiles(const Settings& settings)
{
    std::vector<RecentEntry> entries;
    // A slot with no stored keys still yields an entry, of four empty strings.
    for (std::size_t i = 0; i < RecentFiles::kMaxEntries; ++i)
        entries.push_back({settings.readText(key("Data", i)).utf8_string(),
                           settings.readText(key("Anim", i)).utf8_string(),
                           settings.readText(key("Package", i)).utf8_string(),
                           settings.readText(key("Mesh", i)).utf8_string()});
    return RecentFiles(entries);
}

void saveRecentFiles(Settings& settings, const RecentFiles& recent)
{
    const std::vector<RecentEntry>& entries = recent.entries();
    // Runs over all the slots, not just those in use: a blank entry past the end removes the keys
    // a longer list left there.
    for (std::size_t i = 0; i < RecentFiles::kMaxEntries; ++i) {
        const RecentEntry entry = i < entries.size() ? entries[i] : RecentEntry{};
        keepText(settings, key("Data", i), entry.dataPath);
        keepText(settings, key("Anim", i), entry.animPath);
        keepText(settings, key("Package", i), entry.packagePath);
        keepText(settings, key("Mesh", i), entry.meshName);
    }
    settings.flush();
}

void fillRecentMenu(wxMenuItem& submenuItem, const RecentFiles& recent, int firstId)
{
    wxMenu& menu = *submenuItem.GetSubMenu();
    while (menu.GetMenuItemCount() > 0)
        menu.Destroy(menu.FindItemByPosition(0));
    const std::vector<RecentEntry>& entries = recent.entries();
    // Ids follow the entries' order, so id - firstId is the index.
    for (std::size_t i = 0; i < entries.size(); ++i)
        menu.Append(firstId + static_cast<int>(i), wxString::FromUTF8(recentMenuLabel(i, entries[i])));
    submenuItem.Enable(!entries.empty());
}
