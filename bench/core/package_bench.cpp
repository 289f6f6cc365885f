// An Open in a package folder made to be slow: scripts just under the size a
// script may have, each line an #exec the reader keeps, every skin missing
// in a Models folder of thousands of files, and a pair whose partner only a
// script gives. Prints the wall time and the extra peak memory of that Open
// beside the same pair's Open outside any package, as result rows.

#include "large_pair.h"
#include "model_files.h"
#include "result_row.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kScripts = 16;
// 8,388,608 - 4,096 = 8,384,512 bytes. writeScript stops after the group of lines that reaches
// this count, and the 4,096 bytes leave room for that overrun below 8 MiB.
constexpr std::size_t kScriptBytes = (8u << 20) - 4096;
constexpr int kSkinFiles = 5000;

// openMs hands the path straight to openPairFiles, so the file choosers have nothing to offer.
// Errors go to stderr, apart from the result rows.
class QuietUi : public EditorUi {
public:
    std::optional<std::string> chooseOpenPath() override { return std::nullopt; }
    std::optional<std::string> chooseSavePath() override { return std::nullopt; }
    SaveAnswer askSaveChanges() override { return SaveAnswer::No; }
    void showFileError(const std::string& text, const std::string& path) override
    {
        std::fprintf(stderr, "open failed: %s: %s\n", text.c_str(), path.c_str());
    }
    void setTitle(const std::string&) override {}
    void refreshFaceList() override {}
    void stopPlayback() override {}
};

void writeScript(const fs::path& path, bool withImport)
{
    // Binary mode keeps each newline one byte, so that written equals the file's real size.
    std::ofstream out(path, std::ios::binary);
    std::size_t written = 0;
    // The import line is what ties DATA20.3D to ANIV20.3D; main must give the pair exactly these
    // names.
    if (withImport) {
        const std::string import =
            "#exec MESH IMPORT MESH=Hostile ANIVFILE=Models\\ANIV20.3D DATAFILE=Models\\DATA20.3D\n";
        out << import;
        written += import.size();
    }
    for (long n = 0; written < kScriptBytes; ++n) {
        // Adding the script's stem keeps names distinct across scripts: n = 5 in H100.uc gives
        // S5H100 and T5H100. The other numbers wrap, so n = 300 gives start frame 100 and texture
        // slot 44.
        const std::string number = std::to_string(n) + path.stem().string();
        const std::string lines = "#exec MESH SEQUENCE MESH=Hostile SEQ=S" + number + " STARTFRAME=" +
                                  std::to_string(n % 200) + " NUMFRAMES=1\n#exec TEXTURE IMPORT NAME=T" + number +
                                  " FILE=Models/T" + number + ".pcx // a comment\n#exec MESHMAP SETTEXTURE MESHMAP=Hostile NUM=" +
                                  std::to_string(n % 256) + " TEXTURE=T" + number + "\n";
        out << lines;
        written += lines.size();
    }
}

fs::path hostilePackage(const fs::path& root)
{
    const fs::path package = root / "Hostile";
    fs::create_directories(package / "Classes");
    fs::create_directories(package / "Models");
    // Writes H100.uc to H115.uc, with the import line in the first alone.
    for (int s = 0; s < kScripts; ++s)
        writeScript(package / "Classes" / ("H" + std::to_string(100 + s) + ".uc"), s == 0);
    // The temporary stream creates an empty file and closes it at once. No skinN.pcx matches a T
    // name from the scripts, so a search through the folder finds none of them.
    for (int k = 0; k < kSkinFiles; ++k)
        std::ofstream(package / "Models" / ("skin" + std::to_string(k) + ".pcx"));
    return package;
}

// The process's high-water mark, which Linux gives in kilobytes. It does not fall when memory is
// freed, so only growth beyond an earlier peak shows up in a difference.
long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Milliseconds of the open the command line and File > Open do.
double openMs(const std::string& picked, ModelStore& store)
{
    // Deriving the pair's paths is timed along with the open. The store belongs to the caller, so
    // freeing it is not.
    QuietUi ui;
    const auto start = std::chrono::steady_clock::now();
    openPairFiles(store, ui, derivePairPaths(picked), picked);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main()
{
    const fs::path root = fs::temp_directory_path() / "polyvane-package-bench";
    // Clears what an interrupted earlier run may have left, so the folder holds just the files
    // made below.
    fs::remove_all(root);
    const fs::path package = hostilePackage(root);
    const SampleModel model = buildLargePair({2000, 1000, 50}, 3);
    writeSampleFiles(model, (package / "Models").string(), "x");
    // After these renames the file names no longer follow the _d and _a pattern, and the link
    // between the two is left to the script.
    fs::rename(package / "Models" / "x_d.3d", package / "Models" / "DATA20.3D");
    fs::rename(package / "Models" / "x_a.3d", package / "Models" / "ANIV20.3D");
    fs::create_directories(root / "Plain");
    writeSampleFiles(model, (root / "Plain").string(), "plain");

    // Starts above any plausible time, so the first round replaces it. The best of five rounds is
    // kept, which drops rounds slowed by other work on the machine.
    double plain = 1e9;
    double hostile = 1e9;
    long extraKb = 0;
    std::size_t sequences = 0;
    for (int round = 0; round < 5; ++round) {
        ModelStore plainStore;
        plain = std::min(plain, openMs((root / "Plain" / "plain_d.3d").string(), plainStore));
        // Read after the plain open, so that memory peak is not charged to the package. Since the
        // peak cannot fall, later rounds may add nothing, and the largest growth is the one kept.
        const long before = peakKb();
        ModelStore store;
        hostile = std::min(hostile, openMs((package / "Models" / "DATA20.3D").string(), store));
        extraKb = std::max(extraKb, peakKb() - before);
        sequences = store.package.sequences.size();
    }
    // The count shows whether the scripts were really read; a fast time with no sequences would
    // mean little.
    std::fprintf(stderr, "hostile package: %zu sequences read\n", sequences);
    printRow({"Open of a small pair in a hostile package folder (16 scripts of 8 MB, 5,000 skins)",
              formatted("%.0f ms", hostile), "the same pair outside a package", formatted("%.0f ms", plain), "-",
              "<= 1000 ms", verdictOf(hostile <= 1000.0)});
    // extraKb is in kilobytes: the limit of 100 MB is 102,400, and dividing by 1024 is for
    // display.
    printRow({"Extra peak memory of that Open", formatted("%.0f MB", extraKb / 1024.0), "-", "-", "-", "<= 100 MB",
              verdictOf(extraKb <= 100 * 1024)});
    fs::remove_all(root);
    return 0;
}
