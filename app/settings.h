#pragma once
// What the editor remembers between runs, kept through wxConfig: the
// registry on Windows, a file in the user's configuration folder elsewhere.
// A key never written reads as the fallback given, so a fresh configuration
// behaves as the editor always did. A file that cannot be read or written
// shows no box of the toolkit's: what could not be read is the defaults, and
// each kind of failure is told once, in one line (on stderr unless the
// Report given says otherwise). A settings file that is a symbolic link
// stays one: its target is written.

#include <wx/string.h>

#include <filesystem>
#include <functional>
#include <memory>

class wxConfigBase;

class Settings {
public:
    using Report = std::function<void(const wxString& line)>;

    // The user's own configuration of the editor.
    Settings();
    // A configuration file of its own (tests use a temporary one).
    explicit Settings(const wxString& filePath, Report report = toStderr);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Stored as 0 or 1; anything else reads as the fallback.
    bool readBool(const wxString& key, bool fallback) const;
    // A stored number outside min ... max reads as the fallback.
    long readInt(const wxString& key, long fallback, long min, long max) const;
    wxString readText(const wxString& key, const wxString& fallback = wxString()) const;
    void writeBool(const wxString& key, bool value);
    void writeInt(const wxString& key, long value);
    void writeText(const wxString& key, const wxString& value);
    void remove(const wxString& key);
    // Puts what was written into the store now, so that a run that ends
    // abruptly (exit status 1 after a failed Open) keeps it.
    void flush();

    static void toStderr(const wxString& line);

private:
    void openFile(const std::filesystem::path& path);
    void reportSaveFailure(const wxString& why);

    Report report_;
    std::unique_ptr<wxConfigBase> config_;
    // The file read and written; empty for the registry.
    std::filesystem::path file_;
    bool unsaved_ = false;
    bool saveFailureReported_ = false;
};
