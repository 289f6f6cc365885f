/*
 * Wraps a wxConfigBase so that reads, writes and saves run with the toolkit's log diverted, and
 * failures come out through report_ instead. On Windows the default store is the registry and
 * file_ stays empty; otherwise the file is filtered line by line, parsed from memory, and written
 * back whole by flush. Writes change the store in memory and set unsaved_, which a successful file
 * save clears. The destructor flushes before it lets the store go.
 */
#include "settings.h"

#include "file_io.h"
#include "settings_text.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Far more than the editor ever writes; a larger file is not its settings.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// What the toolkit would have shown in boxes of its own while one call ran.
class HeldBackLog : public wxLog {
public:
    wxString first;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        // Lower levels are graver, so this takes fatal errors, errors and warnings. Later messages
        // and mere information are swallowed.
        if (level <= wxLOG_Warning && first.empty())
            first = message;
    }
};

// Runs call with the toolkit's messages held back; returns the first one.
template <typename Call>
wxString quietly(Call&& call)
{
    HeldBackLog held;
    // held lives on this stack frame, so the former target must be back in place before returning.
    wxLog* const previous = wxLog::SetActiveTarget(&held);
    call();
    wxLog::SetActiveTarget(previous);
    return held.first;
}

// Goes through UTF-8 both ways, so that names outside the locale's narrow encoding survive.
wxString pathText(const fs::path& path)
{
    return wxString::FromUTF8(path.u8string());
}

} // namespace

Settings::Settings() : report_(toStderr)
{
#ifdef _WIN32
    quietly([this] {
        config_ = std::make_unique<wxConfig>("Polyvane", wxEmptyString, wxEmptyString, wxEmptyString,
                                             wxCONFIG_USE_LOCAL_FILE);
    });
#else
    // ~/.config/Polyvane.conf rather than a dot file in home.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    openFile(fs::path(wxFileConfig::GetLocalFileName("Polyvane").utf8_string()));
#endif
}

Settings::Settings(const wxString& filePath, Report report) : report_(std::move(report))
{
    openFile(fs::u8path(filePath.utf8_string()));
}

Settings::~Settings()
{
    // Comes first because flush works through config_, which the next step destroys.
    flush();
    // The toolkit's own store saves what is left unsaved as it closes.
    const wxString failure = quietly([this] { config_.reset(); });
    if (!failure.empty())
        reportSaveFailure(failure);
}

void Settings::openFile(const fs::path& path)
{
    // Read and saved through a symbolic link, which stays.
    file_ = path;
    std::error_code error;
    const bool present = fs::exists(path, error);
    // Keeps two cases apart: a missing file counts as empty text and is not reported, while one
    // that exists but cannot be read, or is over the limit, gives no value and is reported below.
    const std::optional<std::string> bytes =
        present ? readWholeFile(path.u8string(), kMaxSettingsBytes) : std::optional<std::string>(std::string());
    const SettingsText text = readableSettingsLines(bytes.value_or(std::string()));
    quietly([&] {
        // The stream reads text.kept in place without copying it; the config takes in everything
        // while it is constructed, so the buffer need not outlive this block.
        wxMemoryInputStream stream(text.kept.data(), text.kept.size());
        config_ = std::make_unique<wxFileConfig>(stream, wxConvUTF8);
    });
    if (!bytes)
        report_("polyvane: the settings file " + pathText(path) + " could not be read; the defaults are used");
    else if (text.droppedLines > 0)
        report_("polyvane: " + std::to_string(text.droppedLines) + " lines of the settings file " + pathText(path) +
                " could not be read; their settings are the defaults");
}

void Settings::reportSaveFailure(const wxString& why)
{
    // One report per Settings object, however many saves fail after it.
    if (saveFailureReported_)
        return;
    saveFailureReported_ = true;
    report_("polyvane: the settings could not be saved (" + why + ")");
}

bool Settings::readBool(const wxString& key, bool fallback) const
{
    // Read as a number: the toolkit's own boolean read warns in a box about a
    // value other than 0 or 1 in a hand-edited file.
    return readInt(key, fallback ? 1 : 0, 0, 1) != 0;
}

long Settings::readInt(const wxString& key, long fallback, long min, long max) const
{
    long value = fallback;
    bool found = false;
    quietly([&] { found = config_->Read(key, &value); });
    // Out of range means the fallback, not the nearest limit: with 0 to 1 allowed, a stored 7
    // reads as the fallback. The fallback itself is not checked against the limits.
    if (!found || value < min || value > max)
        return fallback;
    return value;
}

wxString Settings::readText(const wxString& key, const wxString& fallback) const
{
    wxString value;
    quietly([&] { value = config_->Read(key, fallback); });
    return value;
}

void Settings::writeBool(const wxString& key, bool value)
{
    writeInt(key, value ? 1 : 0);
}

void Settings::writeInt(const wxString& key, long value)
{
    quietly([&] { config_->Write(key, value); });
    unsaved_ = true;
}

void Settings::writeText(const wxString& key, const wxString& value)
{
    quietly([&] { config_->Write(key, value); });
    unsaved_ = true;
}

void Settings::remove(const wxString& key)
{
    // The false keeps the group even when its last entry goes.
    quietly([&] { config_->DeleteEntry(key, false); });
    unsaved_ = true;
}

void Settings::flush()
{
    // The registry branch neither looks at unsaved_ nor clears it. A false result or a held-back
    // message each count as failure.
    if (file_.empty()) {
        bool saved = true;
        const wxString failure = quietly([&] { saved = config_->Flush(); });
        if (!saved || !failure.empty())
            reportSaveFailure(failure.empty() ? wxString("the registry refused them") : failure);
        return;
    }
    if (!unsaved_)
        return;
    wxMemoryOutputStream stream;
    bool written = false;
    // The cast holds because file_ is set only in openFile, which makes config_ a wxFileConfig. A
    // config built from a stream has no file name of its own to save to, hence the detour through
    // memory.
    quietly([&] { written = static_cast<wxFileConfig&>(*config_).Save(stream, wxConvUTF8); });
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    std::error_code ignored;
    // The folder may not exist on a first run. An error here is not examined; the result of the
    // save decides.
    fs::create_directories(file_.parent_path(), ignored);
    const SaveResult result =
        written ? saveFileBytes(file_.u8string(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
                : SaveResult{};
    // An error of zero or more marks a failed save. unsaved_ then stays set, so the next flush
    // tries again.
    if (!written || result.error >= 0) {
        reportSaveFailure(pathText(file_));
        return;
    }
    unsaved_ = false;
}

void Settings::toStderr(const wxString& line)
{
    std::fprintf(stderr, "%s\n", line.utf8_str().data());
}
