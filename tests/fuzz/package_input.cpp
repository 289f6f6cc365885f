// Runs one fuzz input through everything that reads a package file: the
// tables, every mesh decoded and rebuilt as a pair with its script and
// skins, every texture and palette. Nothing is written to the disk.

#include "fuzz_input.h"
#include "mesh_extract.h"

#include <vector>

void exerciseFuzzInput(const std::uint8_t* data, std::size_t size)
{
    PackageFile file;
    if (parsePackageFile(std::vector<std::uint8_t>(data, data + size), file))
        return;
    // Skins are looked for beside the package file: a folder that is not there.
    file.path = "/polyvane-fuzz-nowhere/input.u";
    SkinFinder finder(file, {});
    for (std::size_t i = 0; i < file.exports.size(); ++i) {
        (void)file.exportClass(i);
        if (meshClassOf(file, i) != MeshClass::None) {
            ExtractedModel model;
            if (!extractMesh(file, i, finder, model))
                (void)extractedFiles(std::move(model));
        } else if (isTextureExport(file, i)) {
            PackageTexture texture;
            readPackageTexture(file, i, texture);
        } else if (isPaletteExport(file, i)) {
            std::vector<PaletteColour> colours;
            readPackagePalette(file, i, colours);
        }
    }
    for (std::size_t i = 0; i < file.imports.size(); ++i)
        (void)file.importRoot(i);
}

void finishFuzzInputs() {}
