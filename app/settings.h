#pragma once
// What the editor remembers between runs, kept through wxConfig: the
// registry on Windows, a file in the user's configuration folder elsewhere.
// A key never written reads as the fallback given, so a fresh configuration
// behaves as the editor always did.

#include <wx/string.h>

#include <memory>

class wxConfigBase;

class Settings {
public:
    // The user's own configuration of the editor.
    Settings();
    // A configuration file of its own (tests use a temporary one).
    explicit Settings(const wxString& filePath);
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

private:
    std::unique_ptr<wxConfigBase> config_;
};
