/*
 * Turns one block of bytes into a pair of model files on disk and takes it through the editor's
 * own path: open, list, edit, step, build vertices, save and release. ScriptedUi answers the
 * prompts, so nothing waits for a user. The files sit in one folder per process and are
 * overwritten by the next input, until removeModelInputFiles deletes the folder.
 */
#include "model_input.h"

#include "face_attributes.h"
#include "frame_geometry.h"
#include "model_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Open and save get different paths, so saving does not write over the input pair. Errors are
// dropped, as most inputs are not valid models.
class ScriptedUi : public EditorUi {
public:
    explicit ScriptedUi(std::string openPath, std::string savePath)
        : openPath_(std::move(openPath)), savePath_(std::move(savePath))
    {
    }
    std::optional<std::string> chooseOpenPath() override { return openPath_; }
    std::optional<std::string> chooseSavePath() override { return savePath_; }
    SaveAnswer askSaveChanges() override { return SaveAnswer::No; }
    void showFileError(const std::string&, const std::string&) override {}
    void setTitle(const std::string&) override {}
    void refreshFaceList() override {}
    void stopPlayback() override {}

private:
    std::string openPath_;
    std::string savePath_;
};

void writeBytes(const fs::path& path, const std::uint8_t* data, std::size_t size)
{
    // The path's own type opens it: wide on Windows.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const fs::path& workFolder()
{
    // Made once, on first use. The process id keeps fuzzers running side by side out of each
    // other's files.
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("polyvane-fuzz-" + std::to_string(getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

} // namespace

void removeModelInputFiles()
{
    std::error_code ec;
    fs::remove_all(workFolder(), ec);
}

void exerciseModelInput(const std::uint8_t* data, std::size_t size)
{
    // The first two bytes say where the mesh data file ends.
    std::size_t split = size >= 2 ? (data[0] | (data[1] << 8)) : 0;
    const std::uint8_t* body = size >= 2 ? data + 2 : data;
    const std::size_t bodySize = size >= 2 ? size - 2 : 0;
    // A split past the end gives the mesh file everything: with 5 bytes left and a split of 16,
    // the animation file is empty.
    if (split > bodySize)
        split = bodySize;

    const fs::path dataPath = workFolder() / "m_d.3d";
    writeBytes(dataPath, body, split);
    writeBytes(workFolder() / "m_a.3d", body + split, bodySize - split);

    ModelStore store;
    ScriptedUi ui(dataPath.string(), (workFolder() / "saved_d.3d").string());
    openPair(store, ui);

    const std::size_t faces = store.heldFaceCount();
    std::vector<int> selected;
    for (std::size_t i = 0; i < faces; ++i) {
        faceRowTexts(static_cast<int>(i), store.triangles[i]);
        // The input itself picks the faces to edit, through the low bit of each record's last
        // byte.
        if (store.triangles[i].bytes[15] & 1)
            selected.push_back(static_cast<int>(i));
    }
    if (!selected.empty()) {
        FaceEditState state = mergeFaceAttributes(store.triangles, selected);
        // A negative style is not one to write, so 0 takes its place.
        if (state.style < 0)
            state.style = 0;
        applyFaceAttributes(state, store.triangles, selected);
        store.modified = true;
    }

    FrameVertexBuffer buffer;
    for (int step = 0; step < 4; ++step) {
        buildFrameVertices(store, buffer);
        nextFrame(store);
    }
    previousFrame(store);
    previousFrame(store);
    buildFrameVertices(store, buffer);

    saveModelAs(store, ui);
    saveModel(store, ui);
    releaseModel(store);
}
