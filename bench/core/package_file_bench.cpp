// Package-file figures on a 4 MB package: listing its meshes and extracting
// the largest, each beside reading the file's bytes. Prints Google
// Benchmark's table, then one result row per ratio with its target.

#include "large_pair.h"
#include "mesh_extract.h"
#include "package_listing.h"
#include "package_writer.h"
#include "ratio_bench.h"
#include "weathervane.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One large LodMesh (20,000 faces, 8,000 vertices, 100 frames) beside three
// copies of the sample vane, with their skins: about 4 MB, as a game's
// larger character packages are.
const fs::path& packagePath()
{
    static const fs::path path = [] {
        const fs::path folder = fs::temp_directory_path() / "polyvane-bench";
        fs::create_directories(folder);
        const SampleModel large = buildLargePair({20000, 8000, 100}, 1);
        const SampleModel vane = buildWeathervane(AnimLayout::Packed);
        const std::vector<std::uint8_t> bytes = writeModelsPackage(
            {{"Large", &large}, {"VaneA", &vane}, {"VaneB", &vane}, {"VaneC", &vane}}, {69, VaneMeshClass::LodMesh});
        const fs::path file = folder / "Bench.u";
        writeFileBytes(file.string(), bytes);
        return file;
    }();
    return path;
}

void ReadPackageBytes(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<char> bytes = readWhole(packagePath());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(ReadPackageBytes)->Unit(benchmark::kMillisecond);

void ListPackageMeshes(benchmark::State& state)
{
    for (auto _ : state) {
        PackageFile file;
        readPackageFile(packagePath().string(), file);
        std::vector<ExportSummary> rows = listExports(file);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(ListPackageMeshes)->Unit(benchmark::kMillisecond);

// Read, decode, rebuild the pair and make every file's bytes: all but the
// writing, which is the disk's.
void ExtractLargestMesh(benchmark::State& state)
{
    for (auto _ : state) {
        PackageFile file;
        readPackageFile(packagePath().string(), file);
        SkinFinder finder(file, {});
        ExtractedModel model;
        extractMesh(file, file.exports.size() - 4, finder, model);
        std::vector<ExtractedFile> files = extractedFiles(std::move(model));
        benchmark::DoNotOptimize(files.data());
    }
}
BENCHMARK(ExtractLargestMesh)->Unit(benchmark::kMillisecond);

constexpr const char* kReadWhole = "the file's bytes read whole";

} // namespace

int main(int argc, char** argv)
{
    const double megabytes = static_cast<double>(fs::file_size(packagePath())) / 1e6;
    RatioReporter reporter;
    runInterleaved(argc, argv, reporter);
    const std::string size = formatted("%.1f MB", megabytes);
    printRatio(reporter, "Listing the meshes of a " + size + " package file", "ListPackageMeshes",
               kReadWhole, "ReadPackageBytes", 2.0, "ms", 1e3);
    printRatio(reporter, "Extracting its largest mesh (20,000 faces, 100 frames) to file bytes", "ExtractLargestMesh",
               kReadWhole, "ReadPackageBytes", 2.0, "ms", 1e3);
    benchmark::Shutdown();
    return 0;
}
