/*
 * Turns a generated model's records into the bytes of its two files and writes them, data file
 * first.
 */
#include "sample_files.h"

#include "file_io.h"
#include "pair_bytes.h"

#include <cstdio>

bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // Success is a negative error value, so zero counts as a failure too.
    if (saveFileBytes(path, bytes.data(), bytes.size()).error >= 0) {
        std::fprintf(stderr, "make_sample: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::vector<std::uint8_t> dataFileBytes(const SampleModel& model)
{
    return dataFileBytes(model.header, model.triangles);
}

std::vector<std::uint8_t> animFileBytes(const SampleModel& model)
{
    return animFileBytes(model.animHeader, model.frames);
}

bool writeSampleFiles(const SampleModel& model, const std::string& folder, const std::string& baseName)
{
    const std::string stem = folder + "/" + baseName;
    // A failed data file stops the animation file from being tried.
    return writeFileBytes(stem + "_d.3d", dataFileBytes(model)) && writeFileBytes(stem + "_a.3d", animFileBytes(model));
}
