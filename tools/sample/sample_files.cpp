#include "sample_files.h"

#include "file_io.h"

#include <cstdio>

bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    if (saveFileBytes(path, bytes.data(), bytes.size()).error >= 0) {
        std::fprintf(stderr, "make_sample: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> dataFileBytes(const SampleModel& model)
{
    std::vector<std::uint8_t> bytes(model.header.bytes.begin(), model.header.bytes.end());
    for (const MeshTriangle& triangle : model.triangles)
        bytes.insert(bytes.end(), triangle.bytes.begin(), triangle.bytes.end());
    return bytes;
}

std::vector<std::uint8_t> animFileBytes(const SampleModel& model)
{
    std::vector<std::uint8_t> bytes(model.animHeader.bytes.begin(), model.animHeader.bytes.end());
    for (const Frame& frame : model.frames) {
        for (const std::uint32_t word : frame) {
            std::uint8_t le[sizeof word];
            writeU32LE(le, word);
            bytes.insert(bytes.end(), le, le + sizeof word);
        }
    }
    return bytes;
}

bool writeSampleFiles(const SampleModel& model, const std::string& folder, const std::string& baseName)
{
    const std::string stem = folder + "/" + baseName;
    return writeFileBytes(stem + "_d.3d", dataFileBytes(model)) && writeFileBytes(stem + "_a.3d", animFileBytes(model));
}
