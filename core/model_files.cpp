#include "model_files.h"

#include "anim_file_bytes.h"
#include "file_error.h"
#include "file_io.h"
#include "package_choice.h"
#include "package_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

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
        reportFileError(ui, shortReadError(store.dataFile.get()), store.dataPath);
    return whole;
}

// Everything after the last record, to the end of the file.
bool loadDataTail(ModelStore& store, EditorUi& ui)
{
    std::FILE* file = store.dataFile.get();
    std::uint8_t chunk[1 << 16];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file))
        store.dataTail.insert(store.dataTail.end(), chunk, chunk + got);
    if (std::ferror(file)) {
        reportFileError(ui, ErrReadFailed, store.dataPath);
        return false;
    }
    return true;
}

bool hostIsLittleEndian()
{
    const std::uint32_t one = 1;
    std::uint8_t first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// Frame 0's pad words tell a 16-bit file from a packed one whose frames are
// padded to the same size. Reads what the file holds of frame 0 as 16-bit
// vertices and goes back to where it started.
bool readFrameZeroPads(ModelStore& store, EditorUi& ui)
{
    store.frameZeroPadsClear = true;
    if (store.frameCount() == 0 || animLayoutOf(store.vertexCount(), store.animHeader.frameSizeField(), true) !=
                                       AnimLayout::Int16)
        return true;
    std::FILE* file = store.animFile.get();
    std::vector<std::uint8_t> frame(kInt16VertexSize * store.vertexCount());
    const std::size_t got = std::fread(frame.data(), 1, frame.size(), file);
    if (std::ferror(file) || !seekFromHere(file, -static_cast<std::int64_t>(got))) {
        reportFileError(ui, ErrReadFailed, store.animPath);
        return false;
    }
    store.frameZeroPadsClear = int16PadsClear(frame.data(), got);
    return true;
}

// Frame by frame, each at its frameStart, so a header that promises more
// than the file holds never makes us allocate more than one frame beyond
// what arrived. Frames that overlap each hold their own copy of the bytes
// they share, as the game's do, within frameWithinHeldBudget; the frames
// past it are not held, as when the memory runs out.
bool loadFrames(ModelStore& store, EditorUi& ui)
{
    const std::size_t words = store.frameWords();
    // From the end of one frame's vertices to the start of the next frame.
    const std::int64_t gap =
        std::int64_t{store.animHeader.frameSizeField()} - static_cast<std::int64_t>(store.frameBytes());
    const bool convert = !hostIsLittleEndian();
    std::FILE* file = store.animFile.get();
    for (std::size_t f = 0; f < store.frameCount(); ++f) {
        if (f > 0 && gap != 0 && !seekFromHere(file, gap)) {
            reportFileError(ui, ErrReadFailed, store.animPath);
            return false;
        }
        if (!frameWithinHeldBudget(f, store.animHeader.frameSizeField(), store.frameBytes())) {
            reportFileError(ui, ErrOutOfMemory, store.animPath);
            return false;
        }
        Frame frame(words);
        std::size_t got = 0;
        auto* bytes = reinterpret_cast<std::uint8_t*>(frame.data());
        if (!readRecords(file, bytes, sizeof(std::uint32_t), words, got)) {
            reportFileError(ui, shortReadError(file), store.animPath);
            return false;
        }
        for (std::size_t v = 0; convert && v < words; ++v)
            frame[v] = readU32LE(bytes + v * sizeof(std::uint32_t));
        store.frames.push_back(std::move(frame));
    }
    return true;
}

// The frames' bytes are only counted: by the file's size, which the open
// stream has already shown to be a regular file's.
bool checkFrameLength(ModelStore& store, EditorUi& ui)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(store.animPath), ec);
    if (ec) {
        reportFileError(ui, ErrReadFailed, store.animPath);
        return false;
    }
    store.framesSkipped = true;
    if (heldFramesIn(size, store.animHeader.frameSizeField(), store.frameBytes(), store.frameCount()) <
        store.frameCount()) {
        reportFileError(ui, ErrUnexpectedEnd, store.animPath);
        return false;
    }
    return true;
}

// A fixed-size header: the bytes that arrived replace the held ones even when
// the read came up short, which is code 1 whatever its cause.
template <std::size_t N>
bool loadHeader(std::FILE* file, std::array<std::uint8_t, N>& header, EditorUi& ui, const std::string& path)
{
    std::uint8_t buffer[N];
    const std::size_t got = std::fread(buffer, 1, N, file);
    std::memcpy(header.data(), buffer, got);
    if (got < N) {
        reportFileError(ui, ErrReadFailed, path);
        return false;
    }
    return true;
}

// Reads the data file whole, then the animation file; stops at the first
// failure, which it has reported.
void readPair(ModelStore& store, EditorUi& ui, FrameReading frames)
{
    if (!loadHeader(store.dataFile.get(), store.header.bytes, ui, store.dataPath) || !loadTriangles(store, ui) ||
        !loadDataTail(store, ui))
        return;
    store.dataLoadIncomplete = false;
    store.animFileVertexCount = store.vertexCount();
    if (!loadHeader(store.animFile.get(), store.animHeader.bytes, ui, store.animPath))
        return;
    if (!readFrameZeroPads(store, ui) ||
        !(frames == FrameReading::Hold ? loadFrames(store, ui) : checkFrameLength(store, ui)))
        return;
    store.animLoadIncomplete = false;
}

} // namespace

std::vector<std::uint8_t> dataFileBytes(const ModelStore& store)
{
    const std::size_t count = store.faceCount();
    std::vector<std::uint8_t> bytes(kMeshHeaderSize + count * kTriangleSize);
    std::memcpy(bytes.data(), store.header.bytes.data(), kMeshHeaderSize);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(&bytes[kMeshHeaderSize + i * kTriangleSize], store.triangles[i].bytes.data(), kTriangleSize);
    bytes.insert(bytes.end(), store.dataTail.begin(), store.dataTail.end());
    return bytes;
}

void reportFileError(EditorUi& ui, int code, const std::string& path)
{
    ui.showFileError(fileErrorText(code), path);
}

bool isFileOfPair(const PairPaths& pair, const std::string& path)
{
    return sameFile(path, pair.dataPath) || sameFile(path, pair.animPath);
}

void resetModel(ModelStore& store)
{
    store.modelOpen = false;
    store.header = {};
    store.animHeader = {};
    store.dataFile.reset();
    store.animFile.reset();
    std::vector<MeshTriangle>().swap(store.triangles);
    std::vector<std::uint8_t>().swap(store.dataTail);
    std::vector<Frame>().swap(store.frames);
    store.framesSkipped = false;
    store.frameZeroPadsClear = true;
    store.animFileVertexCount = 0;
    store.framesEdited = false;
    store.dataSavedElsewhere = false;
    attachPackage(store, {});
}

OpenOutcome openPair(ModelStore& store, EditorUi& ui, DataFileAccess access, FrameReading frames)
{
    const std::optional<std::string> picked = ui.chooseOpenPath();
    if (!picked)
        return OpenOutcome::Cancelled;
    return openPairFiles(store, ui, derivePairPaths(*picked), *picked, access, frames);
}

OpenOutcome openPairFiles(ModelStore& store, EditorUi& ui, const PairPaths& paths, const std::string& titlePath,
                          DataFileAccess access, FrameReading frames)
{
    if (!confirmDropModel(store, ui))
        return OpenOutcome::Cancelled;

    // Read as both halves, a file would show garbage, and a save would
    // write mesh data over the animation.
    if (sameFile(paths.dataPath, paths.animPath)) {
        reportFileError(ui, ErrPairIsOneFile, paths.animPath);
        return OpenOutcome::Failed;
    }
    // Both are tried, so a pair of which neither opens reports twice. The
    // held model stays until both are open: a failed Open loses nothing.
    FileStream data(openRegularFile(paths.dataPath, access == DataFileAccess::ReadWrite ? "r+b" : "rb"));
    if (!data)
        reportFileError(ui, ErrOpenFailed, paths.dataPath);
    FileStream anim(openRegularFile(paths.animPath, "rb"));
    if (!anim)
        reportFileError(ui, ErrOpenFailed, paths.animPath);
    if (!data || !anim)
        return OpenOutcome::Failed;

    ui.stopPlayback();
    store.currentFrame = 0;
    resetModel(store);
    store.modified = false;

    store.dataPath = paths.dataPath;
    store.animPath = paths.animPath;
    store.dataFile = std::move(data);
    store.animFile = std::move(anim);
    store.modelOpen = true;
    attachPackage(store, findPackageMeshes(store.dataPath, store.animPath));
    loadPair(store, ui, titlePath, frames);
    return OpenOutcome::Opened;
}

void loadPair(ModelStore& store, EditorUi& ui, const std::string& pickedPath, FrameReading frames)
{
    store.dataLoadIncomplete = true;
    store.animLoadIncomplete = true;
    try {
        readPair(store, ui, frames);
    } catch (const std::bad_alloc&) {
        // What filled the memory goes, so the editor can go on with the rest.
        const bool inData = store.dataLoadIncomplete;
        if (inData)
            std::vector<std::uint8_t>().swap(store.dataTail);
        std::vector<Frame>().swap(store.frames);
        reportFileError(ui, ErrOutOfMemory, inData ? store.dataPath : store.animPath);
    }
    // Whole or not, the windows show what is held, all of them the same.
    ui.setTitle(titlePrefix + pickedPath);
    ui.refreshFaceList();
}

bool writeDataFile(ModelStore& store, EditorUi& ui, const std::string& path)
{
    store.dataFile.reset();
    SaveResult result;
    try {
        const std::vector<std::uint8_t> bytes = dataFileBytes(store);
        result = saveFileBytes(path, bytes.data(), bytes.size());
    } catch (const std::bad_alloc&) {
        result.error = ErrOutOfMemory;
    }
    if (result.error >= 0) {
        reportFileError(ui, result.error, path);
        if (!result.keptCopy.empty())
            reportFileError(ui, ErrOldContentKept, result.keptCopy);
        return false;
    }
    store.modified = false;
    return true;
}

namespace {

// Where a save writes the animation file.
enum class AnimTarget {
    Held,    // the animation file the model holds
    Partner, // the data file's partner (NAME_a.3d), which may be the one held
    NewPair, // Save As: the partner of the name chosen, never a file of the open model
};

// The data file to dataPath and, when the held frames differ from the
// animation file, the animation file too, together.
bool writeHeldModel(ModelStore& store, EditorUi& ui, const std::string& dataPath, AnimTarget target)
{
    HeldAnimFile anim;
    if (store.framesEdited) {
        anim = heldAnimFile(store);
        if (anim.error >= 0) {
            reportFileError(ui, anim.error, store.animPath);
            return false;
        }
        // Undone back to what the file holds.
        store.framesEdited = anim.differsFromFile;
    }
    if (!anim.differsFromFile)
        return writeDataFile(store, ui, dataPath);
    const std::string animPath = target == AnimTarget::Held ? store.animPath : derivePairPaths(dataPath).animPath;
    if (target != AnimTarget::Held) {
        if (sameFile(animPath, dataPath) ||
            (target == AnimTarget::NewPair && isFileOfPair({store.dataPath, store.animPath}, animPath))) {
            reportFileError(ui, ErrNoAnimationFileOfItsOwn, dataPath);
            return false;
        }
        // Another model's animation file may have that name.
        std::error_code error;
        if (!sameFile(animPath, store.animPath) && std::filesystem::exists(std::filesystem::u8path(animPath), error) &&
            !ui.confirmReplace(animPath))
            return false;
    }
    // Neither stream may stand in the way of replacing its file (Windows).
    store.dataFile.reset();
    store.animFile.reset();
    SaveResult saved;
    try {
        const std::vector<std::uint8_t> data = dataFileBytes(store);
        saved = saveFilesTogether({{dataPath, data.data(), data.size()}, {animPath, anim.bytes.data(), anim.bytes.size()}});
    } catch (const std::bad_alloc&) {
        saved.error = ErrOutOfMemory;
    }
    if (saved.error < 0) {
        store.animPath = animPath;
        store.animFileVertexCount = store.vertexCount();
        store.framesEdited = false;
        store.dataSavedElsewhere = false;
    }
    // Held again as after the Open: the new file, or the old one, whole as it was.
    store.animFile.reset(openRegularFile(store.animPath, "rb"));
    if (saved.error >= 0) {
        reportFileError(ui, saved.error, saved.file == 0 ? dataPath : animPath);
        if (!saved.keptCopy.empty())
            reportFileError(ui, ErrOldContentKept, saved.keptCopy);
        return false;
    }
    store.modified = false;
    return true;
}

} // namespace

bool saveModel(ModelStore& store, EditorUi& ui)
{
    if (store.dataPath.empty() || !store.modelOpen)
        return false;
    if (store.dataFileIncomplete()) {
        reportFileError(ui, ErrIncompleteModel, store.dataPath);
        return false;
    }
    return writeHeldModel(store, ui, store.dataPath, store.dataSavedElsewhere ? AnimTarget::Partner : AnimTarget::Held);
}

SaveAsResult saveModelAs(ModelStore& store, EditorUi& ui)
{
    if (!store.modelOpen)
        return SaveAsCancelled; // nothing to save: no file of 48 empty bytes
    if (store.dataFileIncomplete()) {
        reportFileError(ui, ErrIncompleteModel, store.dataPath);
        return SaveAsFailed;
    }
    const std::optional<std::string> path = ui.chooseSavePath();
    if (!path)
        return SaveAsCancelled;
    if (isFileOfPair({store.dataPath, store.animPath}, *path)) {
        reportFileError(ui, ErrFileOfOpenModel, *path);
        return SaveAsFailed;
    }
    const std::string animBefore = store.animPath;
    if (!writeHeldModel(store, ui, *path, AnimTarget::NewPair))
        return SaveAsFailed;
    // From now on Save writes the file the title names; the animation is
    // still the file it was read from unless this save wrote it too.
    store.dataSavedElsewhere = store.animPath == animBefore;
    store.dataPath = *path;
    ui.setTitle(titlePrefix + *path);
    return SaveAsWritten;
}

void adoptWrittenPair(ModelStore& store, EditorUi& ui, const PairPaths& paths)
{
    const std::string meshName = store.package.meshName;
    // As after every save, the data file is not held; the animation file
    // read is let go for the one written, which holds the same bytes.
    store.dataFile.reset();
    store.animFile.reset(openRegularFile(paths.animPath, "rb"));
    store.dataPath = paths.dataPath;
    store.animPath = paths.animPath;
    // The animation file was written from the frames held, vertices added included.
    store.animFileVertexCount = store.vertexCount();
    store.framesEdited = false;
    store.dataSavedElsewhere = false;
    attachPackage(store, findPackageMeshes(store.dataPath, store.animPath));
    if (const std::optional<std::size_t> chosen = packageMeshNamed(store, meshName))
        choosePackageMesh(store, *chosen);
    ui.setTitle(titlePrefix + paths.dataPath);
}

bool confirmDropModel(ModelStore& store, EditorUi& ui)
{
    if (!store.modified)
        return true;
    switch (ui.askSaveChanges()) {
    case SaveAnswer::Yes:
        // Back to its own file; only a model without one asks for a name.
        if (!store.dataPath.empty())
            return saveModel(store, ui);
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
    store.dataFile.reset();
    store.animFile.reset();
    store.modelOpen = false;
}
