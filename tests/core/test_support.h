#pragma once
// Shared by the core tests: a scripted EditorUi that records every call,
// throw-away folders, generated model pairs and folders that even root
// cannot write.

#include "editor_ui.h"
#include "model_store.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// Each call is recorded as its name, with its argument after ": " where it has one.
class ScriptedUi : public EditorUi {
public:
    std::deque<std::optional<std::string>> openPaths;
    std::deque<std::optional<std::string>> savePaths;
    std::deque<SaveAnswer> answers;
    std::deque<bool> replaceAnswers;
    std::vector<std::string> calls;
    // The path of each showFileError, in order.
    std::vector<std::string> errorPaths;

    std::optional<std::string> chooseOpenPath() override;
    std::optional<std::string> chooseSavePath() override;
    SaveAnswer askSaveChanges() override;
    bool confirmReplace(const std::string& path) override;
    void showFileError(const std::string& text, const std::string& path) override;
    void setTitle(const std::string& title) override;
    void refreshFaceList() override;
    void stopPlayback() override;

    // The calls recorded since the last take, which forgets them.
    std::vector<std::string> takeCalls();
};

// A new empty folder under the system's temporary folder, removed with all it
// holds on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// A tmpfs mounted on a new folder when the process may mount, so a test can
// fill it or make it read-only whoever runs it. Undone on destruction.
class ScratchMount {
public:
    ScratchMount(const fs::path& where, const std::string& options);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& mountError() const { return mountError_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Makes the folder and the files in it unwritable, root included: a
    // read-only remount, or else the immutable attribute. Empty on success,
    // otherwise why neither worked.
    std::string lock();

private:
    fs::path path_;
    bool mounted_ = false;
    std::string mountError_;
    std::vector<fs::path> immutable_;
};

// A file bound over another (a bind mount) when the process may mount: the
// system then refuses to rename anything over the target or the target
// away, while it reads and writes as the file bound over it. Undone on
// destruction.
class BindMount {
public:
    BindMount(const fs::path& source, const fs::path& target);
    ~BindMount();
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    // Empty when mounted, otherwise why not.
    const std::string& error() const { return error_; }

private:
    fs::path target_;
    std::string error_;
};

// Runs body in a child process once prepare (a limit, a change of user)
// succeeded there. Returns body's result, 0-127, or 128 + the signal that
// ended the child; whyNot says why it could not run (then the result is -1).
int runInChild(const std::function<bool()>& prepare, const std::function<int()>& body, std::string& whyNot);

// Runs body as a user whom permission bits bind: in a child process as
// nobody when this process runs as root, else here. Returns body's result;
// whyNot says why it could not run (then the result is -1).
int runUnprivileged(const std::function<int()>& body, std::string& whyNot);

struct PairBytes {
    Bytes data;
    Bytes anim;
};

// A valid pair: header bytes 4..47, triangle bytes 6..15 and every vertex's
// bytes drawn from the seed, a 16-bit vertex's pad word 0; vertex indices
// below vertices; the frame-size field set for the layout.
PairBytes makePair(std::uint16_t faces, std::uint16_t vertices, std::uint16_t frames, unsigned seed = 1,
                   AnimLayout layout = AnimLayout::Packed);

void putU16(Bytes& bytes, std::size_t offset, std::uint16_t value);

void writeBytes(const std::string& path, const Bytes& bytes);
Bytes readBytes(const std::string& path);

struct PairFiles {
    std::string data;
    std::string anim;
};
// base_d.3d and base_a.3d in folder.
PairFiles writePair(const fs::path& folder, const std::string& base, const PairBytes& pair);

// File > Open of picked, with the Open dialog scripted to return it.
void openScripted(ModelStore& store, ScriptedUi& ui, const std::string& picked);

// The offsets at which two byte strings differ, the longer one's tail included.
std::vector<std::size_t> differingOffsets(const Bytes& a, const Bytes& b);
