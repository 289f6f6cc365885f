/*
 * Builds the report on a loaded pair: the header counts, how far loading got, the faces per style,
 * flag and material, and a list of warnings. buildModelReport fills in the plain facts and the
 * stage before anything else, because the checks read them from the report, and each check then
 * appends its own warnings. The store is only read. A pair that stopped loading part-way is
 * reported on as well, with the stage deciding which checks apply.
 */
#include "model_report.h"

#include "anim_format.h"
#include "mesh_format.h"
#include "package_checks.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

std::uintmax_t sizeOf(const std::string& path)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(path), ec);
    // A file whose size cannot be read counts as 0 bytes, which for an incomplete store looks the
    // same as a header that never arrived.
    return ec ? 0 : size;
}

// The two phrases may carry a verb, so that it agrees with the number: 1 gives "1 face names" and
// 2 gives "2 faces name". 0 takes the plural.
std::string counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Works out where loading stopped by testing the pieces in order: data header, triangles,
// animation header, frames. Each test relies on the ones before it; faceCount, for one, means
// nothing until the data header is whole. Other functions compare stages with < and >, so the
// enumerators must stay in this same order.
LoadStage loadStage(const ModelStore& store, const FileSizes& sizes)
{
    if (!store.isIncomplete())
        return LoadStage::Complete;
    if (sizes.data < kMeshHeaderSize)
        return LoadStage::DataHeader;
    if (store.triangles.size() < store.faceCount())
        return LoadStage::Triangles;
    if (sizes.anim < kAnimHeaderSize)
        return LoadStage::AnimHeader;
    return LoadStage::Frames;
}

std::string whatWasRead(const ModelReport& report)
{
    const std::string faces = std::to_string(report.facesRead) + " of " + std::to_string(report.faceCount) + " faces";
    switch (report.stage) {
    case LoadStage::DataHeader:
        return std::to_string(report.sizes.data) + " of " + std::to_string(kMeshHeaderSize) +
               " bytes of the data file's header";
    case LoadStage::Triangles:
        return faces + "; the animation file was not read";
    case LoadStage::AnimHeader:
        return faces + " and " + std::to_string(report.sizes.anim) + " of " + std::to_string(kAnimHeaderSize) +
               " bytes of the animation header";
    case LoadStage::Frames:
    case LoadStage::Complete:
        break;
    }
    // Frames are numbered from 0, so after 3 whole frames, 0 to 2, the file stops inside frame 3.
    return faces + " and " + std::to_string(report.framesRead) + " of " + std::to_string(report.frameCount) +
           " frames; the animation file stops inside frame " + std::to_string(report.framesRead);
}

// One pass that only counts each polyType value, so the largest models cost
// little; styles and flags are read off the 256 counts.
void countAttributes(const ModelStore& store, ModelReport& report)
{
    std::array<std::size_t, 256> perPolyType{};
    // The faces held are counted, not the header's number, which can be larger when loading
    // stopped early.
    const std::size_t faces = store.heldFaceCount();
    for (std::size_t t = 0; t < faces; ++t) {
        ++perPolyType[store.triangles[t].polyType()];
        ++report.facesPerMaterial[store.triangles[t].materialIndex()];
    }
    // Each value adds its whole count at once: one that 500 faces share adds 500 to its style and
    // 500 to each flag whose bit it carries. A face has one style but may have several flags, so
    // the flag counts can add up to more than the number of faces.
    for (std::size_t polyType = 0; polyType < perPolyType.size(); ++polyType) {
        report.facesPerStyle[polyType & kStyleMask] += perPolyType[polyType];
        for (std::size_t i = 0; i < kFlagCount; ++i)
            if (polyType & kFlagNames[i].mask)
                report.facesPerFlag[i] += perPolyType[polyType];
    }
}

// Counts with the first case, so the modder knows where to look.
struct Finding {
    std::size_t count = 0;
    // Means something only when count is not 0, since 0 is also a real face or vertex number.
    std::size_t first = 0;

    void add(std::size_t where)
    {
        // count++ gives the count before this call, so only the first call stores where.
        if (count++ == 0)
            first = where;
    }
};

void checkVertexIndices(const ModelStore& store, ModelReport& report)
{
    const std::size_t vertices = store.vertexCount();
    // Bytes, not bits: the largest models name 196,605 corners.
    std::vector<std::uint8_t> used(vertices, 0);
    Finding outOfRange;
    Finding repeated;
    const std::size_t faces = store.heldFaceCount();
    for (std::size_t t = 0; t < faces; ++t) {
        const MeshTriangle& triangle = store.triangles[t];
        const std::uint16_t a = triangle.vertexA();
        const std::uint16_t b = triangle.vertexB();
        const std::uint16_t c = triangle.vertexC();
        // Indices run from 0 to vertices - 1: with 100 vertices, 100 is already out of range. A
        // face counts once here however many of its corners are wrong, and it can count as
        // repeated too.
        if (a >= vertices || b >= vertices || c >= vertices)
            outOfRange.add(t);
        if (a == b || b == c || a == c)
            repeated.add(t);
        // The test keeps an index that is out of range from writing past the end of used. The
        // other corners of such a face still mark their vertices.
        for (const std::uint16_t v : {a, b, c})
            if (v < vertices)
                used[v] = 1;
    }
    // Until every face is read, a vertex may be used by one not yet seen.
    Finding unused;
    for (std::size_t v = 0; v < vertices && report.stage > LoadStage::Triangles; ++v)
        if (!used[v])
            unused.add(v);

    if (outOfRange.count != 0)
        report.warnings.push_back({"vertexIndexOutOfRange",
                                   counted(outOfRange.count, "face names", "faces name") +
                                       " a vertex not below vertexCount " + std::to_string(vertices) +
                                       " (first: face " + std::to_string(outOfRange.first) + ")"});
    if (unused.count != 0)
        report.warnings.push_back({"unusedVertices", counted(unused.count, "vertex is", "vertices are") +
                                                         " used by no face (first: vertex " +
                                                         std::to_string(unused.first) + ")"});
    if (repeated.count != 0)
        report.warnings.push_back({"repeatedVertex", counted(repeated.count, "face repeats", "faces repeat") +
                                                         " a vertex (first: face " + std::to_string(repeated.first) +
                                                         ")"});
}

void checkFileLengths(ModelReport& report)
{
    // Widened before the multiplication, so that a large face count is not multiplied in a
    // narrower type.
    const std::uintmax_t dataEnd = kMeshHeaderSize + std::uintmax_t{kTriangleSize} * report.faceCount;
    if (report.stage > LoadStage::Triangles && report.sizes.data > dataEnd)
        report.warnings.push_back({"trailingDataBytes", "the data file has " +
                                                            counted(report.sizes.data - dataEnd, "byte", "bytes") +
                                                            " after its last face record"});
    // The last frame ends after its vertices or its padding, whichever is later.
    const std::uintmax_t vertexBytes = std::uintmax_t{vertexSize(report.layout)} * report.vertexCount;
    // With 120 packed vertices of 4 bytes and a field of 400, the last frame ends 480 bytes after
    // its start; with a field of 500 it ends after 500. A model without frames is kept apart
    // because frameCount - 1 would name no frame.
    const std::uintmax_t animEnd =
        report.frameCount == 0 ? kAnimHeaderSize
                               : frameStart(static_cast<std::uint16_t>(report.frameSizeField), report.frameCount - 1) +
                                     std::max<std::uintmax_t>(report.frameSizeField, vertexBytes);
    if (report.stage == LoadStage::Complete && report.sizes.anim > animEnd)
        report.warnings.push_back({"trailingAnimBytes", "the animation file has " +
                                                            counted(report.sizes.anim - animEnd, "byte", "bytes") +
                                                            " after its last frame"});
}

// A packed model whose frames do not follow one another: what the field
// makes of them, which is what the game makes of them too.
void checkFrameSizeField(ModelReport& report)
{
    const unsigned packed = kPackedVertexSize * report.vertexCount;
    // For 8192 vertices this is 65536, more than the 16-bit field can hold, so the message below
    // offers the 16-bit size only up to 0xFFFF.
    const unsigned int16 = kInt16VertexSize * report.vertexCount;
    const unsigned field = report.frameSizeField;
    // Before the Frames stage the animation header did not arrive whole, so there is no field to
    // judge. Without vertices a frame has no contents to pad or overlap.
    if (report.stage < LoadStage::Frames || report.layout == AnimLayout::Int16 || report.vertexCount == 0 ||
        field == packed)
        return;
    std::string message = "the frame-size field is ";
    if (field == int16)
        message += "8 x vertexCount = " + std::to_string(field) + " but frame 0's pad words are not all 0";
    else if (int16 <= 0xFFFF)
        message += std::to_string(field) + ", neither 4 x vertexCount = " + std::to_string(packed) +
                   " (packed) nor 8 x vertexCount = " + std::to_string(int16) + " (16-bit)";
    else
        message += std::to_string(field) + ", not 4 x vertexCount = " + std::to_string(packed);
    message += ": the frames are read as packed";
    // An equal field has already returned, so the rest is larger or smaller. With 100 vertices a
    // packed frame takes 400 bytes: a field of 410 leaves 10 bytes of padding, 390 makes frames
    // overlap by 10, and 0 starts each of them at frame 0.
    if (field > packed)
        message +=
            " with " + counted(field - packed, "byte", "bytes") + " of padding after each, which the game skips too";
    else if (field > 0)
        message +=
            ", each overlapping the next by " + counted(packed - field, "byte", "bytes") + ", as the game reads them";
    else
        message += ", every one from frame 0's bytes, as the game reads them";
    report.warnings.push_back({"frameSizeField", message});
}

} // namespace

FileSizes pairFileSizes(const ModelStore& store)
{
    return {sizeOf(store.dataPath), sizeOf(store.animPath)};
}

ModelReport buildModelReport(const ModelStore& store, const FileSizes& sizes,
                             const std::vector<std::string>& loadErrors)
{
    ModelReport report;
    report.dataPath = store.dataPath;
    report.animPath = store.animPath;
    report.sizes = sizes;
    report.faceCount = store.faceCount();
    report.vertexCount = store.vertexCount();
    report.frameCount = store.frameCount();
    report.frameSizeField = store.animHeader.frameSizeField();
    report.layout = store.animLayout();
    report.facesRead = store.heldFaceCount();
    // When the frames were skipped, store.frames cannot tell how many there are, so the number is
    // worked out from the size of the animation file.
    report.framesRead = store.framesSkipped ? heldFramesIn(sizes.anim, store.animHeader.frameSizeField(),
                                                           store.frameBytes(), store.frameCount())
                                            : store.frames.size();
    // Set before whatWasRead and the checks are called, as they read the stage and the counts from
    // the report.
    report.stage = loadStage(store, sizes);
    report.package = store.package;
    report.packageMeshes = store.packageMeshes;

    if (report.stage != LoadStage::Complete) {
        std::string text;
        for (const std::string& error : loadErrors)
            text += (text.empty() ? "" : "; ") + error;
        report.warnings.push_back({"incomplete", text + " (read " + whatWasRead(report) + ")"});
    }
    // A header that did not arrive whole holds no counts worth checking.
    if (report.stage == LoadStage::DataHeader)
        return report;
    countAttributes(store, report);
    checkFileLengths(report);
    checkVertexIndices(store, report);
    checkFrameSizeField(report);
    // checkPackage is given only the report, so the package, its meshes and the counts must be in
    // place by now.
    checkPackage(report);
    return report;
}
