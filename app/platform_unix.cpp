// Elsewhere than Windows the game runs under Wine: its registry is the
// default prefix's system.reg, and its folders lie in the prefix.
#include "platform.h"

#include "file_io.h"
#include "wine_registry.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/utils.h>

#include <cstdio>
#include <sstream>

namespace {

// A prefix's system.reg is a few megabytes; far more is not one.
constexpr std::size_t kMaxRegistryBytes = 64u << 20;

} // namespace

std::string lookUpGameFolder()
{
    const std::string prefix = wxGetHomeDir().utf8_string() + "/.wine";
    const std::optional<std::string> registry = readWholeFile(prefix + "/system.reg", kMaxRegistryBytes);
    if (!registry)
        return std::string();
    // A 32-bit game in a 64-bit prefix writes under Wow6432Node.
    for (const std::string& key : {std::string(kGameFolderKey), "Software\\Wow6432Node\\" +
                                                                   std::string(kGameFolderKey).substr(9)}) {
        std::istringstream file(*registry);
        if (const std::optional<std::string> folder = readWineRegistryString(file, key, kGameFolderValue))
            return winePathToUnix(*folder, prefix);
    }
    return std::string();
}

void addAboutToSystemMenu(wxTopLevelWindow&, int)
{
    // GTK and the others have no system menu that the application owns.
}

int showMessageBox(wxWindow* owner, const wxString& text, const wxString& caption, long style)
{
    // GTK's own message box shows no icon; the toolkit's generic one does.
    wxGenericMessageDialog box(owner, text, caption, style);
    switch (box.ShowModal()) {
    case wxID_YES:
        return wxYES;
    case wxID_NO:
        return wxNO;
    case wxID_OK:
        return wxOK;
    default:
        return wxCANCEL;
    }
}

void tellCommandLineUser(const std::string& text, bool error)
{
    std::FILE* stream = error ? stderr : stdout;
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}
