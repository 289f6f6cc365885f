#include "model_files.h"

#include "file_error.h"
#include "file_io.h"
#include "package_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

const char* const titlePrefix = "Polyvane - ";

namespace {

// Reads count records of recordSize bytes; a short read is reported by its
// cause, as the stream's end-of-file indicator tells it.
bool readRecords(std::FILE* file, std::uint8_t* into, std::size_t recordSize, std::size_t count,
                 std::size_t& recordsRead)
{
    recordsRead = count == 0 ? 0 : std::fread(into, recordSize, count, file);
    return recordsRead == count;
}

int shortReadError(std::FILE* file)
{
    return std::feof(file) ? ErrUnexpectedEnd : ErrReadFailed;
}

static_assert(sizeof(MeshTriangle) == kTriangleSize, "a triangle is held as its file bytes");

bool loadTriangles(ModelStore& store, EditorUi& ui)
{
    const std::size_t count = store.faceCount();
    store.triangles.resize(count);
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<std::uint8_t*>(store.triangles.data());
    const bool whole = readRecords(store.dataFile.get(), bytes, kTriangleSize, count, got);
    store.triangles.resize(got);
    if (!whole)
        reportFileError(ui, shortReadError(store.dataFile.get()));
    return whole;
}

bool hostIsLittleEndian()
{
    const std::uint32_t one = 1;
    std::uint8_t first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// Frame by frame, so a header that promises more than the file holds never
// makes us allocate more than one frame beyond what arrived.
bool loadFrames(ModelStore& store, EditorUi& ui)
{
    const std::size_t words = store.frameWords();
    const bool convert = !hostIsLittleEndian();
    for (std::size_t f = 0; f < store.frameCount(); ++f) {
        Frame frame(words);
        std::size_t got = 0;
        auto* bytes = reinterpret_cast<std::uint8_t*>(frame.data());
        if (!readRecords(store.animFile.get(), bytes, sizeof(std::uint32_t), words, got)) {
            reportFileError(ui, shortReadError(store.animFile.get()));
            return false;
        }
        for (std::size_t v = 0; convert && v < words; ++v)
            frame[v] = readU32LE(bytes + v * sizeof(std::uint32_t));
        store.frames.push_back(std::move(frame));
    }
    return true;
}

// A fixed-size header: the bytes that arrived replace the held ones even when
// the read came up short, which is code 1 whatever its cause.
template <std::size_t N>
bool loadHeader(std::FILE* file, std::array<std::uint8_t, N>& header, EditorUi& ui)
{
    std::uint8_t buffer[N];
    const std::size_t got = std::fread(buffer, 1, N, file);
    std::memcpy(header.data(), buffer, got);
    if (got < N) {
        reportFileError(ui, ErrReadFailed);
        return false;
    }
    return true;
}

// The file a path finally names, so that saving over a symbolic link replaces
// the linked file and keeps the link.
fs::path writeTarget(const fs::path& path)
{
    std::error_code ec;
    const fs::path resolved = fs::canonical(path, ec);
    return ec ? path : resolved;
}

// A new file beside the target that no one else has.
FileStream createTemporaryBeside(const fs::path& target, fs::path& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += ".pvsave" + std::to_string(attempt);
        if (std::FILE* file = openFile(temporary.u8string(), "wbx"))
            return FileStream(file);
        std::error_code ec;
        if (!fs::exists(temporary, ec))
            break; // not a name clash: the folder refuses new files
    }
    return nullptr;
}

bool writeModelBytes(const ModelStore& store, std::FILE* file)
{
    const std::size_t count = store.faceCount();
    std::vector<std::uint8_t> bytes(kMeshHeaderSize + count * kTriangleSize);
    std::memcpy(bytes.data(), store.header.bytes.data(), kMeshHeaderSize);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(&bytes[kMeshHeaderSize + i * kTriangleSize], store.triangles[i].bytes.data(), kTriangleSize);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && flushToDisk(file);
}

} // namespace

PairPaths derivePairPaths(const std::string& pickedPath)
{
    const std::size_t nameStart = pickedPath.find_last_of("/\\");
    const std::string name = nameStart == std::string::npos ? pickedPath : pickedPath.substr(nameStart + 1);
    const std::string title = name.substr(0, name.rfind('.'));
    const std::string stem = pickedPath.substr(0, pickedPath.size() - std::min<std::size_t>(5, pickedPath.size()));

    const bool pickedAnim = title.size() >= 2 && title.compare(title.size() - 2, 2, "_a") == 0;
    if (pickedAnim)
        return {stem + "_d.3d", pickedPath};
    return {pickedPath, stem + "_a.3d"};
}

void reportFileError(EditorUi& ui, int code)
{
    ui.showFileError(fileErrorText(code));
}

void resetModel(ModelStore& store)
{
    store.modelOpen = false;
    store.dataFile.reset();
    store.animFile.reset();
    std::vector<MeshTriangle>().swap(store.triangles);
    std::vector<Frame>().swap(store.frames);
    store.package = {};
}

void openPair(ModelStore& store, EditorUi& ui, DataFileAccess access)
{
    const std::optional<std::string> picked = ui.chooseOpenPath();
    if (!picked || !confirmDropModel(store, ui))
        return;

    ui.stopPlayback();
    store.currentFrame = 0;
    resetModel(store);
    store.modified = false;

    const PairPaths paths = derivePairPaths(*picked);
    store.dataPath = paths.dataPath;
    store.animPath = paths.animPath;

    // Both are tried, so a pair of which neither opens reports twice.
    FileStream data(openFile(store.dataPath, access == DataFileAccess::ReadWrite ? "r+b" : "rb"));
    if (!data)
        reportFileError(ui, ErrOpenFailed);
    FileStream anim(openFile(store.animPath, "rb"));
    if (!anim)
        reportFileError(ui, ErrOpenFailed);
    if (!data || !anim) {
        ui.exitProcess(1);
        return;
    }

    store.dataFile = std::move(data);
    store.animFile = std::move(anim);
    store.modelOpen = true;
    store.package = findPackageInfo(store.dataPath, store.animPath);
    loadPair(store, ui, *picked);
}

void loadPair(ModelStore& store, EditorUi& ui, const std::string& pickedPath)
{
    store.loadIncomplete = true;
    if (!loadHeader(store.dataFile.get(), store.header.bytes, ui) || !loadTriangles(store, ui) ||
        !loadHeader(store.animFile.get(), store.animHeader.bytes, ui) || !loadFrames(store, ui))
        return;
    store.loadIncomplete = false;
    ui.setTitle(titlePrefix + pickedPath);
    ui.refreshFaceList();
}

namespace {

// A device or other special file cannot be replaced by a rename: write into
// it directly.
bool writeInPlace(const ModelStore& store, EditorUi& ui, const fs::path& target)
{
    FileStream file(openFile(target.u8string(), "wb"));
    if (!file) {
        reportFileError(ui, ErrOpenFailed);
        return false;
    }
    const bool written = writeModelBytes(store, file.get());
    if (std::fclose(file.release()) != 0 || !written) {
        reportFileError(ui, ErrWriteFailed);
        return false;
    }
    return true;
}

bool replaceFile(const ModelStore& store, EditorUi& ui, const fs::path& target)
{
    fs::path temporary;
    FileStream file = createTemporaryBeside(target, temporary);
    if (!file) {
        reportFileError(ui, ErrOpenFailed);
        return false;
    }

    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);

    bool written = writeModelBytes(store, file.get());
    written = std::fclose(file.release()) == 0 && written;
    if (written) {
        fs::rename(temporary, target, ec);
        written = !ec;
    }
    if (!written) {
        fs::remove(temporary, ec);
        reportFileError(ui, ErrWriteFailed);
    }
    return written;
}

} // namespace

bool writeDataFile(ModelStore& store, EditorUi& ui, const std::string& path)
{
    store.dataFile.reset();

    const fs::path target = writeTarget(fs::u8path(path));
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool special = !ec && fs::exists(status) && !fs::is_regular_file(status);
    if (!(special ? writeInPlace(store, ui, target) : replaceFile(store, ui, target)))
        return false;
    store.modified = false;
    return true;
}

void saveModel(ModelStore& store, EditorUi& ui)
{
    if (store.dataPath.empty() || !store.modelOpen)
        return;
    if (store.isIncomplete()) {
        reportFileError(ui, ErrIncompleteModel);
        return;
    }
    writeDataFile(store, ui, store.dataPath);
}

SaveAsResult saveModelAs(ModelStore& store, EditorUi& ui)
{
    if (store.isIncomplete()) {
        reportFileError(ui, ErrIncompleteModel);
        return SaveAsFailed;
    }
    const std::optional<std::string> path = ui.chooseSavePath();
    if (!path)
        return SaveAsCancelled;
    if (!writeDataFile(store, ui, *path))
        return SaveAsFailed;
    ui.setTitle(titlePrefix + *path);
    return SaveAsWritten;
}

bool confirmDropModel(ModelStore& store, EditorUi& ui)
{
    if (!store.modified)
        return true;
    switch (ui.askSaveChanges()) {
    case SaveAnswer::Yes:
        return saveModelAs(store, ui) == SaveAsWritten;
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void releaseModel(ModelStore& store)
{
    if (!store.modelOpen)
        return;
    std::vector<MeshTriangle>().swap(store.triangles);
    std::vector<Frame>().swap(store.frames);
    store.modelOpen = false;
}
