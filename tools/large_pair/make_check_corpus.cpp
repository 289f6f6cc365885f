// Writes a mod's worth of models for the check benchmark:
// make_check_corpus <folder> [models [seed]]. Ten package folders share the
// models (Pkg0/Models/..., each with its Classes/PkgN.uc importing them,
// with sequences, textures and skins), their names in mixed case, of 100 to
// 2,000 faces and 30 frames each. The same arguments give the same bytes.

#include "large_pair.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr unsigned kPackages = 10;

// Writes the script for models first to first + count - 1. The Classes folder must exist already.
// Model numbers run on across packages, so no two packages import the same model name.
bool writeScript(const fs::path& package, const std::string& name, unsigned first, unsigned count)
{
    // Binary mode keeps each \r\n as written; text mode on Windows would turn it into \r\r\n.
    std::ofstream script(package / "Classes" / (name + ".uc"), std::ios::binary);
    script << "class " << name << " extends Actor;\r\n\r\n";
    for (unsigned m = first; m < first + count; ++m) {
        const std::string mesh = "Model" + std::to_string(m);
        // The capital _A.3D matches the name main gives the animation file after writing it, and
        // the 30 frames of the All sequence match the size main asks for.
        script << "#exec MESH IMPORT MESH=" << mesh << " ANIVFILE=MODELS\\" << mesh << "_A.3D DATAFILE=MODELS\\"
               << mesh << "_d.3d X=0 Y=0 Z=0\r\n"
               << "#exec MESH ORIGIN MESH=" << mesh << " X=0 Y=0 Z=0\r\n"
               << "#exec MESH SEQUENCE MESH=" << mesh << " SEQ=All STARTFRAME=0 NUMFRAMES=30\r\n"
               << "#exec MESH SEQUENCE MESH=" << mesh << " SEQ=Walk STARTFRAME=0 NUMFRAMES=10\r\n"
               << "#exec MESH NOTIFY MESH=" << mesh << " SEQ=Walk TIME=0.5 FUNCTION=Step\r\n"
               << "#exec MESHMAP NEW MESHMAP=" << mesh << " MESH=" << mesh << "\r\n"
               << "#exec MESHMAP SCALE MESHMAP=" << mesh << " X=0.1 Y=0.1 Z=0.2\r\n";
        // The skin files are shared by the whole package, while the texture names carry the mesh
        // name to stay distinct.
        for (unsigned skin = 0; skin < 4; ++skin)
            script << "#exec TEXTURE IMPORT NAME=" << mesh << "Skin" << skin << " FILE=Skins\\skin" << skin
                   << ".pcx\r\n"
                   << "#exec MESHMAP SETTEXTURE MESHMAP=" << mesh << " NUM=" << skin << " TEXTURE=" << mesh << "Skin"
                   << skin << "\r\n";
    }
    // A stream that failed to open stays failed through the writes, so one test at the end covers
    // both.
    return static_cast<bool>(script);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: make_check_corpus <folder> [models [seed]]\n");
        return 2;
    }
    // Text that is no number reads as 0 models; perPackage is then 0 too, and the loop below ends
    // at once with nothing written.
    const unsigned models = argc >= 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1000;
    const auto seed = static_cast<std::uint32_t>(argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 1);
    // Rounded up, so the last package may be short and fewer than ten may be made: 25 models give
    // eight packages of three and a ninth with one.
    const unsigned perPackage = (models + kPackages - 1) / kPackages;
    for (unsigned p = 0; p * perPackage < models; ++p) {
        const std::string name = "Pkg" + std::to_string(p);
        const fs::path package = fs::path(argv[1]) / name;
        fs::create_directories(package / "Classes");
        fs::create_directories(package / "Models");
        fs::create_directories(package / "Skins");
        for (unsigned skin = 0; skin < 4; ++skin)
            std::ofstream(package / "Skins" / ("skin" + std::to_string(skin) + ".pcx"), std::ios::binary) << "PCX";
        const unsigned first = p * perPackage;
        const unsigned count = std::min(perPackage, models - first);
        if (!writeScript(package, name, first, count))
            return 1;
        for (unsigned m = first; m < first + count; ++m) {
            // Gives 100 to 2,000 faces without a random draw: model 20 has 1940 % 1901 = 39, so
            // 139 faces.
            const auto faces = static_cast<std::uint16_t>(100 + (m * 97) % 1901);
            // With more vertices than half the faces, buildLargePair stays in its first lap, so
            // faces join near neighbours only.
            const LargePairSize size{faces, static_cast<std::uint16_t>(faces / 2 + 2), 30};
            const std::string folder = (package / "Models").string();
            const std::string mesh = "Model" + std::to_string(m);
            // Each model gets its own seed, so models differ in styles and materials as well as in
            // size.
            if (!writeSampleFiles(buildLargePair(size, seed + m), folder, mesh))
                return 1;
            // Names as modders' tools leave them: the animation file in capitals.
            fs::rename(package / "Models" / (mesh + "_a.3d"), package / "Models" / (mesh + "_A.3D"));
        }
    }
    return 0;
}
