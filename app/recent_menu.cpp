#include "recent_menu.h"

#include "settings.h"

#include <wx/menu.h>

namespace {

wxString dataKey(std::size_t index)
{
    return wxString::Format("Recent/Data%u", static_cast<unsigned>(index + 1));
}

wxString animKey(std::size_t index)
{
    return wxString::Format("Recent/Anim%u", static_cast<unsigned>(index + 1));
}

} // namespace

RecentFiles loadRecentFiles(const Settings& settings)
{
    std::vector<RecentPair> pairs;
    for (std::size_t i = 0; i < RecentFiles::kMaxPairs; ++i)
        pairs.push_back({settings.readText(dataKey(i)).utf8_string(), settings.readText(animKey(i)).utf8_string()});
    return RecentFiles(pairs);
}

void saveRecentFiles(Settings& settings, const RecentFiles& recent)
{
    const std::vector<RecentPair>& pairs = recent.pairs();
    for (std::size_t i = 0; i < RecentFiles::kMaxPairs; ++i) {
        if (i < pairs.size()) {
            settings.writeText(dataKey(i), wxString::FromUTF8(pairs[i].dataPath));
            settings.writeText(animKey(i), wxString::FromUTF8(pairs[i].animPath));
        } else {
            settings.remove(dataKey(i));
            settings.remove(animKey(i));
        }
    }
    settings.flush();
}

void fillRecentMenu(wxMenuItem& submenuItem, const RecentFiles& recent, int firstId)
{
    wxMenu& menu = *submenuItem.GetSubMenu();
    while (menu.GetMenuItemCount() > 0)
        menu.Destroy(menu.FindItemByPosition(0));
    const std::vector<RecentPair>& pairs = recent.pairs();
    for (std::size_t i = 0; i < pairs.size(); ++i)
        menu.Append(firstId + static_cast<int>(i), wxString::FromUTF8(recentMenuLabel(i, pairs[i])));
    submenuItem.Enable(!pairs.empty());
}
