#include "settings.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/stdpaths.h>

namespace {

std::unique_ptr<wxConfigBase> userConfig()
{
    // Elsewhere than Windows: ~/.config/Polyvane.conf rather than a dot file in home.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return std::make_unique<wxConfig>("Polyvane", wxEmptyString, wxEmptyString, wxEmptyString,
                                      wxCONFIG_USE_LOCAL_FILE);
}

} // namespace

Settings::Settings() : config_(userConfig()) {}

Settings::Settings(const wxString& filePath)
    : config_(std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, filePath, wxEmptyString,
                                             wxCONFIG_USE_LOCAL_FILE))
{
}

Settings::~Settings() = default;

bool Settings::readBool(const wxString& key, bool fallback) const
{
    // Read as a number: the toolkit's own boolean read warns in a box about a
    // value other than 0 or 1 in a hand-edited file.
    return readInt(key, fallback ? 1 : 0, 0, 1) != 0;
}

long Settings::readInt(const wxString& key, long fallback, long min, long max) const
{
    long value = fallback;
    if (!config_->Read(key, &value) || value < min || value > max)
        return fallback;
    return value;
}

wxString Settings::readText(const wxString& key, const wxString& fallback) const
{
    return config_->Read(key, fallback);
}

void Settings::writeBool(const wxString& key, bool value)
{
    config_->Write(key, value);
}

void Settings::writeInt(const wxString& key, long value)
{
    config_->Write(key, value);
}

void Settings::writeText(const wxString& key, const wxString& value)
{
    config_->Write(key, value);
}

void Settings::remove(const wxString& key)
{
    config_->DeleteEntry(key, false);
}

void Settings::flush()
{
    config_->Flush();
}
