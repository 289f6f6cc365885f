/*
 * Builds small model pairs on disk and reads files back as raw bytes, so that tests can check
 * single offsets. The data file is a 48-byte header with 16 bytes for each face after it, and both
 * files go into a folder that testFolder has emptied first.
 */
#include "model_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Low byte first on any host: 300 is stored as 2C 01. Nothing grows the buffer, so at + 1 must
// already lie inside it.
void putU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t value)
{
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

std::string testFolder(const std::string& name)
{
    const fs::path folder = fs::current_path() / "gui_test_models" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

std::string writeModelPair(const std::string& folder, const std::string& base, const std::vector<FaceSpec>& faces,
                           std::uint16_t vertexCount)
{
    // Zero-filled at full size, so bytes not set below stay 0. Two faces make 80 bytes, the second
    // starting at 64.
    std::vector<std::uint8_t> data(48 + 16 * faces.size());
    putU16(data, 0, static_cast<std::uint16_t>(faces.size()));
    putU16(data, 2, vertexCount);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::size_t at = 48 + 16 * i;
        putU16(data, at, faces[i].a);
        putU16(data, at + 2, faces[i].b);
        putU16(data, at + 4, faces[i].c);
        data[at + 6] = faces[i].polyType;
        data[at + 14] = faces[i].material;
        data[at + 15] = 0xA5; // a byte the editor must carry over
    }
    std::vector<std::uint8_t> anim(4 + 4 * std::size_t{vertexCount});
    putU16(anim, 0, 1);

    const std::string dataPath = folder + "/" + base + "_d.3d";
    writeBytes(dataPath, data);
    writeBytes(folder + "/" + base + "_a.3d", anim);
    return dataPath;
}

std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
