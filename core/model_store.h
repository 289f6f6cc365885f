#pragma once
// The one in-memory model: both files' content, the open pair's paths and
// streams, the frame on show, the modified flag and what the package the
// pair sits in says about it.

#include "anim_format.h"
#include "mesh_format.h"
#include "package_script.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileStream = std::unique_ptr<std::FILE, FileCloser>;

struct ModelStore {
    MeshDataHeader header;
    std::vector<MeshTriangle> triangles;
    // Whatever the data file holds after its last triangle record: not part
    // of the model, but written back by every save.
    std::vector<std::uint8_t> dataTail;
    AnimHeader animHeader;
    std::vector<Frame> frames;
    std::int32_t currentFrame = 0;
    std::string dataPath;
    std::string animPath;
    FileStream dataFile;
    FileStream animFile;
    bool modified = false;
    bool modelOpen = false;
    // Each set while its file is being read and left set when the read
    // stopped part-way.
    bool dataLoadIncomplete = false;
    bool animLoadIncomplete = false;
    // Set when the load only checked that the animation file holds every
    // frame: frames stays empty, and that is not a short file.
    bool framesSkipped = false;
    // Whether frame 0, read as 16-bit vertices, has every pad word 0 (or no
    // whole vertex to tell); the load sets it before reading any frame.
    bool frameZeroPadsClear = true;
    // The vertex count the animation file at animPath has frames of: the
    // data header's at a load, the model's after a save that wrote both
    // files. Only an edit that added vertices, or its Undo, makes the held
    // frames differ from that file (framesEdited).
    std::uint16_t animFileVertexCount = 0;
    bool framesEdited = false;
    // Save As wrote the data file alone to another name: a later save that
    // must write the animation file writes the data file's partner
    // (NAME_a.3d), never the animation file of the pair that was read.
    bool dataSavedElsewhere = false;
    // Every mesh the package's import scripts make of the pair, the default
    // first; empty outside a package.
    std::vector<PackageInfo> packageMeshes;
    // What the package's scripts say of the chosen one of them (see
    // package_choice.h); empty outside a package.
    std::size_t packageMesh = 0;
    PackageInfo package;

    std::uint16_t faceCount() const { return header.faceCount(); }
    std::uint16_t vertexCount() const { return header.vertexCount(); }
    std::uint16_t frameCount() const { return animHeader.frameCount(); }
    // Told by the two headers and frame 0's pad words, so it is settled
    // before the first frame is read.
    AnimLayout animLayout() const
    {
        return animLayoutOf(vertexCount(), animHeader.frameSizeField(), frameZeroPadsClear);
    }
    // The words and bytes of one frame's vertices; frames start the header's
    // frame-size field apart, which may be more or less.
    std::size_t frameWords() const { return wordsPerVertex(animLayout()) * vertexCount(); }
    std::size_t frameBytes() const { return vertexSize(animLayout()) * vertexCount(); }
    // The frames that may be shown and stepped through: the header's count,
    // never past what is held.
    std::uint16_t heldFrameCount() const;
    // The data file was not read whole: such a model is never written. A
    // short animation file alone only leaves frames out.
    bool dataFileIncomplete() const;
    // Either file of the pair was not read whole.
    bool isIncomplete() const;
    // Triangles that may be walked: the header's count, never past what is held.
    std::size_t heldFaceCount() const;
};
