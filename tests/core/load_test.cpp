/*
 * Writes pairs of data and animation files to a temporary folder, often damaged first, opens them
 * through a scripted user interface and compares the calls it recorded and the store with what the
 * files justify. The table kLoadCases drives two tests: one checks each outcome in full, the other
 * checks that a load skipping the frames reports the same as one holding them. The remaining tests
 * cover overlapping frames, titles, unwritable files, memory running out and the bounded reading
 * of a whole file.
 */
#include "file_io.h"
#include "model_files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

constexpr std::uint16_t kFaces = 5;
constexpr std::uint16_t kVertices = 6;
constexpr std::uint16_t kFrames = 4;
constexpr std::uint8_t kStale = 0xEE; // what the store held before the Open

const char* const kOpenFailed = "showFileError: Could not open the file";
const char* const kReadFailed = "showFileError: Could not read from the file";
const char* const kUnexpectedEnd = "showFileError: Unexpected end of file. File is possibly corrupted";

enum class Missing { None, Data, Anim, Both };

// One damaged pair and its outcome. mutate edits the bytes before they are written, and missing
// then removes files from the disk. errors lists the messages in the order they are told, and
// errorFiles has one letter for each.
struct LoadCase {
    const char* name;
    void (*mutate)(PairBytes&);
    Missing missing;
    std::vector<std::string> errors;
    const char* errorFiles; // the file each error names: d (data) or a (animation)
    std::size_t triangles;
    std::size_t frames;
    // How many leading bytes of each header the files replaced.
    std::size_t dataHeaderBytes;
    std::size_t animHeaderBytes;
};

// For cases that need the pair unchanged, either to load whole or to have a file removed
// afterwards.
void keep(PairBytes&) {}

// Trouble in the data file ends the load before the animation header is read, hence 0 animation
// header bytes in the first two damaged cases. Trouble in the animation file keeps all faces. The
// file cut inside frame 3 has 4 + 48 + 12 = 64 bytes: two whole frames of 6 vertices x 4 bytes,
// and half of a third that is dropped.
const LoadCase kLoadCases[] = {
    {"complete pair", keep, Missing::None, {}, "", kFaces, kFrames, 48, 4},
    {"data file of 40 bytes", [](PairBytes& p) { p.data.resize(40); }, Missing::None, {kReadFailed}, "d", 0, 0, 40, 0},
    {"faceCount 10 with 5 records", [](PairBytes& p) { putU16(p.data, 0, 10); }, Missing::None, {kUnexpectedEnd}, "d",
     kFaces, 0, 48, 0},
    {"animation ends inside frame 3", [](PairBytes& p) { p.anim.resize(4 + 4 * kVertices * 2 + 4 * 3); },
     Missing::None, {kUnexpectedEnd}, "a", kFaces, 2, 48, 4},
    {"animation file of 2 bytes", [](PairBytes& p) { p.anim.resize(2); }, Missing::None, {kReadFailed}, "a", kFaces, 0,
     48, 2},
    {"counts far beyond the files",
     [](PairBytes& p) {
         // One frame would now take 65535 x 4 = 262140 bytes, far more than the file has, so not
         // even the first is held.
         putU16(p.data, 2, 65535);
         putU16(p.anim, 0, 65535);
     },
     Missing::None, {kUnexpectedEnd}, "a", kFaces, 0, 48, 4},
    {"vertexCount 0", [](PairBytes& p) {
         // A frame of no vertices takes no bytes, so the 4-byte header alone is a complete file
         // and all four empty frames are held.
         putU16(p.data, 2, 0);
         p.anim.resize(4);
     },
     Missing::None, {}, "", kFaces, kFrames, 48, 4},
    {"frameCount 0", [](PairBytes& p) { putU16(p.anim, 0, 0); }, Missing::None, {}, "", kFaces, 0, 48, 4},
    {"bytes after the last frame", [](PairBytes& p) { p.anim.resize(p.anim.size() + 7, 0x5A); }, Missing::None, {}, "",
     kFaces, kFrames, 48, 4},
    {"missing data file", keep, Missing::Data, {kOpenFailed}, "d", 0, 0, 0, 0},
    {"missing animation file", keep, Missing::Anim, {kOpenFailed}, "a", 0, 0, 0, 0},
    {"both files missing", keep, Missing::Both, {kOpenFailed, kOpenFailed}, "da", 0, 0, 0, 0},
};

// The bytes that arrived, then nothing of what was held before: a load that
// stops shows no count of the model it replaced.
void expectHeaderPrefix(const std::uint8_t* held, std::size_t size, const Bytes& file, std::size_t replaced)
{
    // With 40 of 48 bytes replaced, bytes 0 to 39 match the file and 40 to 47 are 0. The file is
    // indexed only below replaced, so a short one is not read past its end.
    for (std::size_t i = 0; i < size; ++i)
        EXPECT_EQ(held[i], i < replaced ? file[i] : 0) << "header byte " << i;
}

TEST(LoadPair, EachMutationReportsItsErrorAndKeepsWhatWasRead)
{
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        PairBytes pair = makePair(kFaces, kVertices, kFrames);
        c.mutate(pair);
        const PairFiles files = writePair(dir.path(), "robot", pair);
        if (c.missing == Missing::Data || c.missing == Missing::Both)
            fs::remove(files.data);
        if (c.missing == Missing::Anim || c.missing == Missing::Both)
            fs::remove(files.anim);

        ModelStore store;
        // Marks both headers before the open, so that bytes left alone, replaced and cleared can
        // be told apart afterwards.
        store.header.bytes.fill(kStale);
        store.animHeader.bytes.fill(kStale);
        ScriptedUi ui;
        openScripted(store, ui, files.data);

        // A pair that cannot be opened is told, and what was held stays as it was.
        const bool opens = c.missing == Missing::None;
        // The order matters: playback stops only once both files are open, before any read error
        // is told, and the title and face list follow even after an error. A pair that does not
        // open causes no call but the choice and its errors.
        std::vector<std::string> expected = {"chooseOpenPath"};
        if (opens)
            expected.push_back("stopPlayback");
        expected.insert(expected.end(), c.errors.begin(), c.errors.end());
        if (opens)
            expected.insert(expected.end(), {"setTitle: Polyvane - " + files.data, "refreshFaceList"});
        EXPECT_EQ(ui.calls, expected);
        std::vector<std::string> paths;
        for (const char* f = c.errorFiles; *f; ++f)
            paths.push_back(*f == 'd' ? files.data : files.anim);
        EXPECT_EQ(ui.errorPaths, paths);

        EXPECT_EQ(store.modelOpen, opens);
        if (opens) {
            expectHeaderPrefix(store.header.bytes.data(), 48, pair.data, c.dataHeaderBytes);
            expectHeaderPrefix(store.animHeader.bytes.data(), 4, pair.anim, c.animHeaderBytes);
        } else {
            const auto stale = [](std::uint8_t b) { return b == kStale; };
            EXPECT_TRUE(std::all_of(store.header.bytes.begin(), store.header.bytes.end(), stale));
            EXPECT_TRUE(std::all_of(store.animHeader.bytes.begin(), store.animHeader.bytes.end(), stale));
        }

        // Must stop the test on a mismatch, since the loop below indexes the triangles by the
        // expected count.
        ASSERT_EQ(store.triangles.size(), c.triangles);
        for (std::size_t t = 0; t < c.triangles; ++t)
            EXPECT_EQ(std::memcmp(store.triangles[t].bytes.data(), &pair.data[48 + 16 * t], 16), 0) << "face " << t;

        ASSERT_EQ(store.frames.size(), c.frames);
        // Taken from the loaded header instead of kVertices, because some cases change the count.
        const std::size_t words = store.vertexCount();
        for (std::size_t f = 0; f < c.frames; ++f) {
            ASSERT_EQ(store.frames[f].size(), words) << "frame " << f;
            // The store keeps the packed words undecoded. With 6 vertices, vertex 1 of frame 2 is
            // word 13 and lies at byte 4 + 4 x 13 = 56.
            for (std::size_t v = 0; v < words; ++v)
                EXPECT_EQ(store.frames[f][v], readU32LE(&pair.anim[4 + 4 * (f * words + v)]));
        }
    }
}

// A report needs only the frames' count: a load that skips them tells every
// error a full load tells and counts as many whole frames as it holds.
TEST(LoadPair, SkippingTheFramesTellsWhatHoldingThemTells)
{
    struct Variant {
        const LoadCase* load;
        AnimLayout layout;
    };
    // Nine cases have both files, and each is tried in both layouts, which makes 18 variants.
    std::vector<Variant> variants;
    for (const LoadCase& c : kLoadCases)
        if (c.missing == Missing::None)
            for (const AnimLayout layout : {AnimLayout::Packed, AnimLayout::Int16})
                variants.push_back({&c, layout});
    for (const Variant& variant : variants) {
        const LoadCase& c = *variant.load;
        SCOPED_TRACE(std::string(c.name) + (variant.layout == AnimLayout::Int16 ? ", 16-bit" : ", packed"));
        TempDir dir;
        PairBytes pair = makePair(kFaces, kVertices, kFrames, 1, variant.layout);
        // The cuts are measured for packed frames and fall elsewhere in a 16-bit file: the 60
        // bytes after the header in the case cut inside frame 3 hold one whole frame of 48 bytes,
        // not two. The full load therefore serves as the reference, not the counts in the table.
        c.mutate(pair);
        const PairFiles files = writePair(dir.path(), "robot", pair);

        ModelStore held;
        ScriptedUi heldUi;
        openScripted(held, heldUi, files.data);
        ModelStore skipped;
        ScriptedUi skippedUi;
        skippedUi.openPaths.push_back(files.data);
        openPair(skipped, skippedUi, DataFileAccess::ReadOnly, FrameReading::Skip);

        EXPECT_EQ(skippedUi.calls, heldUi.calls);
        EXPECT_EQ(skippedUi.errorPaths, heldUi.errorPaths);
        EXPECT_EQ(skipped.isIncomplete(), held.isIncomplete());
        EXPECT_EQ(skipped.triangles.size(), held.triangles.size());
        EXPECT_TRUE(skipped.frames.empty());
        if (skipped.framesSkipped) {
            // The count comes from the file's size and the header fields alone, and must match the
            // frames that the other store really holds.
            EXPECT_EQ(heldFramesIn(pair.anim.size(), skipped.animHeader.frameSizeField(), skipped.frameBytes(),
                                   skipped.frameCount()),
                      held.frames.size());
        }
    }
}

TEST(LoadPair, OverlappingFramesAreHeldOnlyAsFarAsTheFileJustifies)
{
    // A field of 0 repeats frame 0's 4,000 bytes 65,535 times: 262 MB from a
    // file of 4 KB. A field of 2 x vertexCount, as real files have, keeps all.
    struct Case {
        std::uint16_t frames;
        std::uint16_t field;
        bool whole;
    };
    constexpr std::uint16_t kManyVertices = 1000;
    for (const Case c : {Case{65535, 0, false}, Case{200, 2 * kManyVertices, true}}) {
        SCOPED_TRACE("field " + std::to_string(c.field));
        TempDir dir;
        PairBytes pair = makePair(1, kManyVertices, 1);
        putU16(pair.anim, 0, c.frames);
        putU16(pair.anim, 2, c.field);
        // Frames start field bytes apart and are 4000 bytes long. The first case gives 4 + 0 +
        // 4000 = 4004 bytes, the second 4 + 199 x 2000 + 4000 = 402004, where each frame shares
        // half its bytes with the next and the 800000 bytes held are about twice the file.
        pair.anim.resize(kAnimHeaderSize + (std::size_t{c.frames} - 1) * c.field + 4 * kManyVertices);
        ModelStore store;
        ScriptedUi ui;
        const PairFiles files = writePair(dir.path(), "overlap", pair);
        openScripted(store, ui, files.data);
        if (c.whole) {
            EXPECT_TRUE(ui.errorPaths.empty());
            EXPECT_EQ(store.frames.size(), c.frames);
            EXPECT_FALSE(store.isIncomplete());
            continue;
        }
        EXPECT_EQ(ui.errorPaths, std::vector<std::string>{files.anim});
        EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "showFileError: Not enough memory to hold this model"),
                  ui.calls.end());
        EXPECT_GT(store.frames.size(), 0u);
        // 20 MB is room for at most 5242 of the 65535 frames, so the load has to stop early but
        // may keep the frames it already has.
        EXPECT_LT(store.frames.size() * 4 * kManyVertices, std::size_t{20} << 20);
        EXPECT_EQ(store.triangles.size(), 1u) << "the faces are kept";
    }
}

// Picking either file of the pair must lead to the same two paths and the same model; only the
// title follows the choice.
TEST(LoadPair, TitleShowsThePathThatWasPicked)
{
    TempDir dir;
    const PairFiles files = writePair(dir.path(), "robot", makePair(kFaces, kVertices, kFrames));
    for (const std::string& picked : {files.data, files.anim}) {
        SCOPED_TRACE(picked);
        ModelStore store;
        ScriptedUi ui;
        openScripted(store, ui, picked);
        EXPECT_EQ(ui.calls, (std::vector<std::string>{"chooseOpenPath", "stopPlayback",
                                                      "setTitle: Polyvane - " + picked, "refreshFaceList"}));
        EXPECT_EQ(store.dataPath, files.data);
        EXPECT_EQ(store.animPath, files.anim);
        EXPECT_EQ(store.triangles.size(), kFaces);
        EXPECT_FALSE(store.isIncomplete());
    }
}

TEST(LoadPair, ReadOnlyDataFileCannotBeOpened)
{
    TempDir dir;
    ScratchMount mount(dir.path() / "ro", "size=64k");
    // The files have to be written before the lock, which makes them unwritable.
    const PairFiles files = writePair(dir.path() / "ro", "robot", makePair(kFaces, kVertices, kFrames));
    if (const std::string whyNot = mount.lock(); !whyNot.empty())
        GTEST_SKIP() << "cannot make a file unwritable here: " << whyNot;

    ModelStore store;
    ScriptedUi ui;
    openScripted(store, ui, files.data);
    // Opening for editing needs a writable data file, so the refusal comes at the open, before
    // playback is stopped or anything is read.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"chooseOpenPath", kOpenFailed}));
    EXPECT_FALSE(store.modelOpen);

    // A reader that does not save opens the same pair.
    ModelStore reader;
    ScriptedUi readerUi;
    readerUi.openPaths.push_back(files.data);
    openPair(reader, readerUi, DataFileAccess::ReadOnly);
    EXPECT_EQ(readerUi.calls.back(), "refreshFaceList");
    EXPECT_EQ(reader.triangles.size(), kFaces);
}

// 65535 frames of 65535 vertices, 17 GB on paper and sparse on the disk.
TEST(LoadPair, AModelTooBigForTheMemoryLeavesAUsableEditor)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#elif defined(_WIN32)
    GTEST_SKIP() << "needs a limit on the address space (setrlimit), which Windows has not";
#else
    TempDir dir;
    // Made without frames, so that the test itself does not need the memory; the file is stretched
    // on disk instead.
    PairBytes pair = makePair(kFaces, 65535, 0);
    const PairFiles files = writePair(dir.path(), "huge", pair);
    fs::resize_file(files.anim, 4 + 4ull * 65535 * 65535);
    {
        // Little-endian 65535 frames, then a field of 65532, the low 16 bits of 65535 x 4 =
        // 262140.
        Bytes header = {0xFF, 0xFF, 0xFC, 0xFF};
        // Opened for update, because a mode that truncates would throw away the length just set.
        std::FILE* anim = std::fopen(files.anim.c_str(), "r+b");
        ASSERT_NE(anim, nullptr);
        std::fwrite(header.data(), 1, header.size(), anim);
        std::fclose(anim);
    }

    std::string whyNot;
    // The limit cannot be allowed to bind the other tests, so it is set in a child process, and
    // the result comes back as a single number.
    const int outcome = runInChild(
        [] {
            // 600 MB of address space, against the 17 GB that all the frames would take.
            const rlimit limit{600u << 20, 600u << 20};
            return ::setrlimit(RLIMIT_AS, &limit) == 0;
        },
        [&] {
            ModelStore store;
            ScriptedUi ui;
            openScripted(store, ui, files.data);
            const std::vector<std::string> calls = ui.takeCalls();
            // The five calls are chooseOpenPath, stopPlayback, the error, setTitle and
            // refreshFaceList, so the error is at index 2 and is told once.
            const bool told = calls.size() == 5 && calls[2] == "showFileError: Not enough memory to hold this model" &&
                              ui.errorPaths == std::vector<std::string>{files.anim} && calls[4] == "refreshFaceList";
            // The frames that filled the memory are gone; the faces stay, and may be saved.
            const bool kept = store.frames.empty() && store.triangles.size() == kFaces && !store.dataFileIncomplete();
            // The earlier calls were taken, so an empty record afterwards means that the save
            // reported nothing.
            saveModel(store, ui);
            // One bit for each check, so 7 means that all passed and 5, for example, that the
            // faces or frames were not as expected.
            return (told ? 1 : 0) + (kept ? 2 : 0) + (ui.calls.empty() ? 4 : 0);
        },
        whyNot);
    if (!whyNot.empty())
        GTEST_SKIP() << whyNot;
    EXPECT_EQ(outcome, 7) << "1: told once, naming the file; 2: faces kept, frames let go; 4: saved";
#endif
}

TEST(ReadWholeFile, ReadsARegularFileWithinItsLimitOnly)
{
    TempDir dir;
    writeBytes(dir.file("ten"), Bytes(10, 'x'));
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
    EXPECT_EQ(readWholeFile(dir.file("ten"), 10), std::string(10, 'x'));
    EXPECT_FALSE(readWholeFile(dir.file("ten"), 9)) << "larger than the limit";
    // A hole of 4 GB: only the limit's worth is read before it is refused.
    std::filesystem::resize_file(dir.file("ten"), std::uintmax_t{4} << 30);
    EXPECT_FALSE(readWholeFile(dir.file("ten"), 1u << 20));
    EXPECT_FALSE(readWholeFile(dir.path().string(), 10)) << "a folder";
#ifndef _WIN32
    // Windows has no FIFOs; one without a writer would hold a blocking open for good.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0666), 0);
    EXPECT_FALSE(readWholeFile(dir.file("fifo"), 10));
#endif
}

} // namespace
