// Core figures on the largest pair the format allows, each beside the plain
// operation it is measured against. Prints Google Benchmark's table, then one
// result row per ratio with its target.

#include "attribute_copy.h"
#include "face_matching.h"
#include "frame_geometry.h"
#include "large_pair.h"
#include "model_files.h"
#include "ratio_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stands in for the user during a load: it hands over the one path, declines to save and ignores
// window updates. A load error goes to stderr, apart from the result rows.
class QuietUi : public EditorUi {
public:
    explicit QuietUi(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> chooseOpenPath() override { return path_; }
    std::optional<std::string> chooseSavePath() override { return std::nullopt; }
    SaveAnswer askSaveChanges() override { return SaveAnswer::No; }
    void showFileError(const std::string& text, const std::string& path) override
    {
        std::fprintf(stderr, "load failed: %s: %s\n", text.c_str(), path.c_str());
    }
    void setTitle(const std::string&) override {}
    void refreshFaceList() override {}
    void stopPlayback() override {}

private:
    std::string path_;
};

struct LargestPair {
    fs::path dataPath;
    fs::path animPath;
};

// The returned paths rely on writeSampleFiles adding _d.3d and _a.3d to the name. Existing folders
// are fine for create_directories, so repeated runs share one folder.
LargestPair writeLargePair(LargePairSize size, AnimLayout layout, const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / "polyvane-bench";
    fs::create_directories(folder);
    writeSampleFiles(buildLargePair(size, 1, layout), folder.string(), name);
    return LargestPair{folder / (name + "_d.3d"), folder / (name + "_a.3d")};
}

const LargestPair& largestPair()
{
    // A function-local static, so the pair is built and written on the first call and later calls
    // just return its paths.
    static const LargestPair pair = writeLargePair(kLargestPair, AnimLayout::Packed, "largest");
    return pair;
}

const LargestPair& largestInt16Pair()
{
    // Its own file name keeps this pair from overwriting the packed one in the shared folder.
    static const LargestPair pair = writeLargePair(kLargestInt16Pair, AnimLayout::Int16, "largest16");
    return pair;
}

void LoadLargestPair(benchmark::State& state)
{
    // Asking for the path here makes sure the files are written before the timed loop begins.
    QuietUi ui(largestPair().dataPath.string());
    for (auto _ : state) {
        // A new store for every pass, so no pass starts with data from the one before. Its
        // destruction falls inside the timed loop too.
        ModelStore store;
        openPair(store, ui);
        benchmark::DoNotOptimize(store.frames.data());
    }
}
BENCHMARK(LoadLargestPair)->Unit(benchmark::kMillisecond);

// The yardstick for LoadLargestPair. Its vectors are created in the loop, so allocating them is
// timed, as the store's memory is in the load.
void ReadBothFilesWhole(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<char> data = readWhole(largestPair().dataPath);
        std::vector<char> anim = readWhole(largestPair().animPath);
        benchmark::DoNotOptimize(data.data());
        benchmark::DoNotOptimize(anim.data());
    }
}
BENCHMARK(ReadBothFilesWhole)->Unit(benchmark::kMillisecond);

// Shared by both layouts. Loading stays outside the loop, and the buffer outlives the passes, so
// its memory can be reused and the figure is about building vertices.
void buildFrameOf(benchmark::State& state, const LargestPair& pair)
{
    ModelStore store;
    QuietUi ui(pair.dataPath.string());
    openPair(store, ui);
    store.currentFrame = 100;
    FrameVertexBuffer buffer;
    for (auto _ : state) {
        buildFrameVertices(store, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BuildFrameVertices(benchmark::State& state)
{
    buildFrameOf(state, largestPair());
}
BENCHMARK(BuildFrameVertices)->Unit(benchmark::kMicrosecond);

// The same faces over 8,191 vertices in the 16-bit layout.
void BuildFrameVertices16(benchmark::State& state)
{
    buildFrameOf(state, largestInt16Pair());
}
BENCHMARK(BuildFrameVertices16)->Unit(benchmark::kMicrosecond);

void CopyFrameVertexBytes(benchmark::State& state)
{
    // Sized to what buildFrameVertices fills for this pair: 65,535 faces of nine floats are
    // 589,815 floats, or 2,359,260 bytes. The size_t makes the product wide enough whatever type
    // faces has.
    const std::size_t floats = std::size_t{kLargestPair.faces} * kFloatsPerFace;
    const std::vector<float> source(floats, 1.0f);
    // Zero-filling the target touches its memory before timing, so first-use page faults do not
    // count against the copy.
    std::vector<float> target(floats);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), floats * sizeof(float));
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the written memory as read, so that repeated copies of
        // identical data are not dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyFrameVertexBytes)->Unit(benchmark::kMicrosecond);
// Restoring the largest pair from itself: the target's faces shuffled and
// their attributes zeroed, a hundred of them moved off the reference so
// that the mirrored match is tried as well. From the two frames held to
// the attributes copied.
void RestoreLargestPair(benchmark::State& state)
{
    const SampleModel reference = buildLargePair(kLargestPair, 1);
    SampleModel target = reference;
    // A fixed seed gives the same shuffle in every repetition, so they all time the same work.
    std::mt19937 rng{3};
    std::shuffle(target.triangles.begin(), target.triangles.end(), rng);
    for (MeshTriangle& t : target.triangles) {
        t.setPolyType(0);
        t.setMaterialIndex(0);
    }
    // Overwrites the first two bytes of faces 0 to 99 with 1 to 100. Coming after the shuffle,
    // this hits whichever faces landed in front.
    for (std::size_t f = 0; f < 100; ++f)
        writeU16LE(&target.triangles[f].bytes[0], static_cast<std::uint16_t>(f + 1));
    const std::size_t vertices = reference.header.vertexCount();
    for (auto _ : state) {
        // Both meshes are built inside the loop because preparing them is part of what a restore
        // costs.
        const MatchMesh referenceMesh = matchMeshOf(reference.triangles, reference.frames[0], AnimLayout::Packed, vertices);
        const MatchMesh targetMesh = matchMeshOf(target.triangles, target.frames[0], AnimLayout::Packed, vertices);
        const MirroredMatching matching = matchFacesMirrored(targetMesh, referenceMesh, MirrorChoice::Auto);
        // copyAttributes writes into a fresh copy, so every pass starts from zeroed attributes.
        // Making that copy is timed as well.
        std::vector<MeshTriangle> restored = target.triangles;
        benchmark::DoNotOptimize(copyAttributes(matching.matching, reference.triangles, restored, {}));
        benchmark::DoNotOptimize(restored.data());
    }
}
BENCHMARK(RestoreLargestPair)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    runInterleaved(argc, argv, reporter);
    // The names must match the benchmark functions exactly, since the reporter files its times
    // under them. A row is left out when either figure is missing, for instance after a filter
    // flag. The reporter holds seconds, hence 1e3 for milliseconds here and 1e6 for microseconds
    // below.
    printRatio(reporter, "Load of the largest pair, every frame held", "LoadLargestPair",
               "both files read whole, one call each", "ReadBothFilesWhole", 1.5, "ms", 1e3);
    printRatio(reporter, "buildFrameVertices, one frame of the largest pair", "BuildFrameVertices",
               "memcpy of the same output bytes", "CopyFrameVertexBytes", 3.0, "us", 1e6);
    // The 16-bit pair has the same number of faces, so the same memcpy serves as its comparison.
    printRatio(reporter, "buildFrameVertices, one frame of the largest 16-bit pair", "BuildFrameVertices16",
               "memcpy of the same output bytes", "CopyFrameVertexBytes", 3.0, "us", 1e6);
    // This figure has no comparison, so it is held to a fixed limit: a median of 0.42 s prints as
    // 420.0 ms and passes. The check skips the row when the benchmark did not run.
    const auto restore = reporter.seconds.find("RestoreLargestPair");
    if (restore != reporter.seconds.end()) {
        const double ms = median(restore->second) * 1e3;
        printRow({"Restore of a 65,535-face pair from a reference of the same size", formatted("%.1f ms", ms), "-", "-",
                  "-", "<= 1000 ms", verdictOf(ms <= 1000.0)});
    }
    benchmark::Shutdown();
    return 0;
}
