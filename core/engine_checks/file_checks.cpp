/*
 * Compares what a model pair's headers promise with the bytes its two files hold, and turns the
 * differences into findings. checkModelFiles tests the data file first and the animation file
 * after it, and returns early once a finding leaves the later tests without meaning. checkModel
 * runs that, looks at the ids that came back to decide whether the faces and the frames can be
 * checked too, and sorts the joined list. The tests keep no state of their own, so it is their
 * order in checkModelFiles that decides which findings can appear together.
 */
#include "model_checks.h"

#include "anim_format.h"
#include "finding_text.h"
#include "mesh_format.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Some exporters wrote a 76-byte header of their own before the records.
constexpr std::size_t kLongHeaderSize = 76;
// The most vertices a 16-bit frame-size field can describe per layout.
constexpr unsigned kMaxPackedVertices = 0xFFFF / kPackedVertexSize;
// With 4 bytes per packed vertex the limit above is 65,535 / 4 = 16,383; with 8 bytes this one is
// 8,191.
constexpr unsigned kMaxInt16Vertices = 0xFFFF / kInt16VertexSize;

std::uintmax_t sizeOnDisk(const std::string& path)
{
    // The error code overload keeps a missing file from throwing. A size of 0 fails the equality
    // and greater-than tests below, so a file that cannot be measured adds no trailing-bytes or
    // writer-bug finding.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(path), ec);
    return ec ? 0 : size;
}

// A record the game could draw: three different vertices below the count.
bool plausibleRecord(const std::uint8_t* record, unsigned vertices)
{
    const unsigned a = readU16LE(record);
    const unsigned b = readU16LE(record + 2);
    const unsigned c = readU16LE(record + 4);
    return a < vertices && b < vertices && c < vertices && a != b && b != c && a != c;
}

// The data file as read: header, records and what followed them.
std::vector<std::uint8_t> heldDataBytes(const ModelStore& store)
{
    // Joining the parts in file order makes an index into the result the same as an offset in the
    // file, so records can be tried at a start other than the one they were read from.
    std::vector<std::uint8_t> bytes(store.header.bytes.begin(), store.header.bytes.end());
    for (const MeshTriangle& triangle : store.triangles)
        bytes.insert(bytes.end(), triangle.bytes.begin(), triangle.bytes.end());
    bytes.insert(bytes.end(), store.dataTail.begin(), store.dataTail.end());
    return bytes;
}

bool recordsPlausibleAt(const std::vector<std::uint8_t>& bytes, std::size_t start, std::size_t faces,
                        unsigned vertices)
{
    // The size on disk and the bytes held come from separate places, so the length is checked here
    // before records are indexed. With 0 faces the answer would be true, which is why the caller
    // rules that out first.
    if (bytes.size() < start + kTriangleSize * faces)
        return false;
    for (std::size_t t = 0; t < faces; ++t)
        if (!plausibleRecord(&bytes[start + kTriangleSize * t], vertices))
            return false;
    return true;
}

bool hasHeaderWriterBug(const ModelStore& store, const PairSizes& sizes)
{
    const std::size_t faces = store.faceCount();
    // Size alone proves nothing: with 10 faces, 76 + 160 = 236 bytes is also a normal 48 + 160 =
    // 208 byte file with 28 bytes after it.
    if (faces == 0 || store.dataFileIncomplete() || sizes.data != kLongHeaderSize + kTriangleSize * faces)
        return false;
    const std::vector<std::uint8_t> bytes = heldDataBytes(store);
    // Both halves are needed. The records must make sense from byte 76 and fail to from byte 48,
    // otherwise a good file with 28 trailing bytes would be reported.
    return recordsPlausibleAt(bytes, kLongHeaderSize, faces, store.vertexCount()) &&
           !recordsPlausibleAt(bytes, kMeshHeaderSize, faces, store.vertexCount());
}

// Packed frames under a 16-bit field. A 16-bit file cut to half its frames
// has the same size, but its pad words are 0, so it reads as 16-bit.
bool hasFrameSizeWriterBug(const ModelStore& store, const PairSizes& sizes)
{
    // The wide type keeps the products below from wrapping. For example, 100 vertices and 10
    // frames match with a field of 800 and a file of 4 + 4 x 100 x 10 = 4,004 bytes.
    const std::uintmax_t vertices = store.vertexCount();
    return vertices > 0 && store.animLayout() == AnimLayout::Packed &&
           store.animHeader.frameSizeField() == kInt16VertexSize * vertices &&
           sizes.anim == kAnimHeaderSize + kPackedVertexSize * vertices * store.frameCount();
}

bool hasTooManyVertices(const ModelStore& store)
{
    const unsigned vertices = store.vertexCount();
    // The cast keeps the low 16 bits, as storing the size in the field would: 10,000 vertices need
    // 80,000 bytes, which becomes 14,464.
    const auto wrappedInt16Field = static_cast<std::uint16_t>(kInt16VertexSize * vertices);
    // Above 16,383 vertices neither layout fits. From 8,192 to 16,383 a packed frame still fits,
    // so the count is a problem there only when the field holds the wrapped 16-bit size.
    return vertices > kMaxPackedVertices ||
           (vertices > kMaxInt16Vertices && store.animHeader.frameSizeField() == wrappedInt16Field);
}

// Where the game's reading of the last frame ends: frame i starts at
// 4 + i x the field and holds the layout's vertices, or the field's bytes
// when those are more.
std::uintmax_t animationEnd(const ModelStore& store)
{
    // Without this return, the frame count less 1 below would wrap round to a huge frame index.
    if (store.frameCount() == 0)
        return kAnimHeaderSize;
    const std::uint16_t field = store.animHeader.frameSizeField();
    // For 100 packed vertices and 10 frames, a field of 400 ends at 4 + 9 x 400 + 400 = 4,004. A
    // field of 200 ends at 4 + 9 x 200 + 400 = 2,204, because the last frame still holds all its
    // vertices.
    return frameStart(field, store.frameCount() - 1u) + std::max<std::uintmax_t>(field, store.frameBytes());
}

Finding incompleteData(const ModelStore& store, const PairSizes& sizes)
{
    // A file shorter than its header has no whole face count to quote, so that case is worded by
    // size and the other by the records held.
    std::string message;
    if (sizes.data < kMeshHeaderSize)
        message = "the data file is " + countedText(sizes.data, "byte", "bytes") + ", shorter than its " +
                  std::to_string(kMeshHeaderSize) + "-byte header";
    else
        message = "the data file holds " + std::to_string(store.triangles.size()) + " of the " +
                  countedText(store.faceCount(), "face", "faces") + " its header promises";
    return {FindingId::IncompleteDataFile, store.dataPath, {}, 0,
            message + ": the game's import fails or reads past the end"};
}

Finding incompleteAnimation(const ModelStore& store, const PairSizes& sizes)
{
    std::string message;
    if (sizes.anim < kAnimHeaderSize)
        message = "the animation file is " + countedText(sizes.anim, "byte", "bytes") + ", shorter than its " +
                  std::to_string(kAnimHeaderSize) + "-byte header";
    else
        message = "the animation file holds " + std::to_string(store.frames.size()) + " of the " +
                  countedText(store.frameCount(), "frame", "frames") + " its header promises";
    return {FindingId::IncompleteAnimationFile, store.animPath, {}, 0,
            message + ": the game's import fails or reads past the end"};
}

} // namespace

PairSizes pairSizesOnDisk(const ModelStore& store)
{
    return {sizeOnDisk(store.dataPath), sizeOnDisk(store.animPath)};
}

std::vector<Finding> checkModelFiles(const ModelStore& store, const PairSizes& sizes)
{
    std::vector<Finding> findings;
    // Must come first: the tests after it rely on header values and on an animation that was read.
    if (store.dataFileIncomplete()) {
        findings.push_back(incompleteData(store, sizes));
        return findings; // the animation file was not read
    }
    const unsigned vertices = store.vertexCount();
    const unsigned field = store.animHeader.frameSizeField();

    const bool longHeader = hasHeaderWriterBug(store, sizes);
    if (longHeader)
        findings.push_back({FindingId::HeaderWriterBug, store.dataPath, {}, 0,
                            "the data file is 76 + 16 x " + std::to_string(store.faceCount()) +
                                " bytes and its face records start at byte 76: its exporter wrote a 76-byte header, "
                                "the game reads them from byte 48 and gets garbage; delete bytes 48-75"});
    // The end the header implies, 48 + 16 x faces, widened before the multiplication. With the
    // long header the 28 extra bytes are already explained by that finding, so they are not
    // reported a second time as trailing.
    const std::uintmax_t dataEnd = kMeshHeaderSize + std::uintmax_t{kTriangleSize} * store.faceCount();
    if (!longHeader && sizes.data > dataEnd)
        findings.push_back({FindingId::TrailingDataBytes, store.dataPath, {}, 0,
                            "the data file has " + countedText(sizes.data - dataEnd, "byte", "bytes") +
                                " after its last face record, which the game ignores"});

    // Kept for the end of the function, where the tests that trust the frame-size field are
    // skipped when it is true.
    const bool tooMany = hasTooManyVertices(store);
    if (tooMany)
        findings.push_back({FindingId::TooManyVertices, store.dataPath, {}, 0,
                            std::to_string(vertices) + " vertices: one frame of them does not fit the 16-bit "
                                                       "frame-size field (at most " +
                                std::to_string(kMaxPackedVertices) + " packed, " + std::to_string(kMaxInt16Vertices) +
                                " in 16-bit), so the game's frames wrap round and come out garbled"});

    const bool writerBug = hasFrameSizeWriterBug(store, sizes);
    if (writerBug)
        findings.push_back({FindingId::FrameSizeWriterBug, store.animPath, {}, 0,
                            "the frame-size field is 8 x " + std::to_string(vertices) + " = " + std::to_string(field) +
                                " but the file holds " + std::to_string(store.frameCount()) + " packed frames of 4 x " +
                                std::to_string(vertices) + " bytes: its exporter stored an 8-byte size, and the game "
                                                           "reads every other frame; set bytes 2-3 to " +
                                std::to_string(kPackedVertexSize * vertices)});
    if (writerBug)
        return findings; // it explains the shortfall and the field

    // Has to follow the writer-bug test, since a doubled field makes a file with all its packed
    // frames look short. Returning here also keeps the tests of the field away from a cut file.
    if (store.isIncomplete()) {
        findings.push_back(incompleteAnimation(store, sizes));
        return findings;
    }
    // A field that cannot describe a frame tells nothing of where they end.
    const std::uintmax_t animEnd = animationEnd(store);
    if (!tooMany && sizes.anim > animEnd)
        findings.push_back({FindingId::TrailingAnimationBytes, store.animPath, {}, 0,
                            "the animation file has " + countedText(sizes.anim - animEnd, "byte", "bytes") +
                                " after its last frame, which the game ignores"});
    // The layout test leaves out 16-bit files, whose field is rightly 8 x V. With 100 vertices, a
    // field of 416 leaves 16 bytes between frames, and one of 392 makes each frame start 8 bytes
    // inside the one before.
    if (!tooMany && vertices > 0 && store.animLayout() == AnimLayout::Packed && field != kPackedVertexSize * vertices)
        findings.push_back({FindingId::UnusualFrameSize, store.animPath, {}, 0,
                            "the frame-size field is " + std::to_string(field) + ", not 4 x " +
                                std::to_string(vertices) + " = " + std::to_string(kPackedVertexSize * vertices) +
                                ": the game starts frame i at 4 + i x " + std::to_string(field) +
                                (field > kPackedVertexSize * vertices ? ", skipping padding between the frames"
                                                                      : ", so the frames overlap")});
    return findings;
}

std::vector<Finding> checkModel(const ModelStore& store, const PairSizes& sizes, const GameProfile& profile)
{
    std::vector<Finding> findings = checkModelFiles(store, sizes);
    // Captures the list by reference, so it sees what is in it at the time of the call; here it is
    // asked before the face findings are added.
    const auto found = [&](FindingId id) {
        return std::any_of(findings.begin(), findings.end(), [id](const Finding& finding) { return finding.id == id; });
    };
    // An incomplete data file does not stop the face checks; only the misplaced records of the
    // long header do.
    if (!found(FindingId::HeaderWriterBug)) {
        const bool framesMisread = found(FindingId::FrameSizeWriterBug) || found(FindingId::TooManyVertices);
        std::vector<Finding> faces = checkModelFaces(store, profile, !framesMisread);
        findings.insert(findings.end(), faces.begin(), faces.end());
    }
    sortFindings(findings);
    return findings;
}

void sortFindings(std::vector<Finding>& findings)
{
    // Ids compare by their place in the enum, which therefore has to list them in the same order
    // as the table of rules. The stable sort keeps findings of one id in the order they were
    // found.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.id < b.id; });
}
