/*
 * Builds two candidate paths from the executable's folder and returns the first that exists.
 */
#include "user_guide.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString findUserGuide()
{
    const wxFileName executable(wxStandardPaths::Get().GetExecutablePath());
    wxFileName besideIt(executable.GetPath(), "user-guide.html");
    besideIt.AppendDir("doc");
    wxFileName installed(executable.GetPath(), "user-guide.html");
    for (const char* dir : {"..", "share", "doc", "polyvane"})
        installed.AppendDir(dir);
    for (wxFileName* guide : {&besideIt, &installed}) {
        // Resolves the "..": for /opt/bin/polyvane the second candidate becomes
        // /opt/share/doc/polyvane/user-guide.html.
        guide->Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        if (guide->FileExists())
            return guide->GetFullPath();
    }
    return wxString();
}
