#pragma once
// Opening, loading, saving and releasing the model pair.

#include "editor_ui.h"
#include "model_store.h"
#include "pair_finding.h"

#include <cstdint>
#include <string>
#include <vector>

extern const char* const titlePrefix; // "Polyvane - "

// Shows a FileError's text with the path it concerns, when there is one.
void reportFileError(EditorUi& ui, int code, const std::string& path = std::string());

// The editor holds the data file open for writing, so a pair it cannot save
// over is refused at Open; a tool that only reads a pair need not ask that.
enum class DataFileAccess { ReadWrite, ReadOnly };

// A tool that only reports on a pair need not hold its frames: Skip checks
// that the animation file is long enough for them and reads none.
enum class FrameReading { Hold, Skip };

// True when path names either file of the pair (see sameFile): a file that
// writing to path would replace. An empty path of the pair names nothing.
bool isFileOfPair(const PairPaths& pair, const std::string& path);

enum class OpenOutcome {
    Cancelled, // the dialog or the question to save was cancelled, or the save failed: nothing changed
    Opened,    // the held model was dropped for the new pair, read whole or in part
    Failed,    // a file of the new pair could not be opened, which was told; the held model stays
};

// File > Open, the whole sequence from the dialog to the list refresh.
OpenOutcome openPair(ModelStore& store, EditorUi& ui, DataFileAccess access = DataFileAccess::ReadWrite,
                     FrameReading frames = FrameReading::Hold);
// Open after its dialog: asks to save first, then opens the two files (a
// file named on the command line or dropped on a window comes here with
// derivePairPaths' pair, a recent pair with its own); titled by titlePath.
// Two paths that name one file are refused before either is opened. The
// held model is dropped only once both files are open.
OpenOutcome openPairFiles(ModelStore& store, EditorUi& ui, const PairPaths& paths, const std::string& titlePath,
                          DataFileAccess access = DataFileAccess::ReadWrite, FrameReading frames = FrameReading::Hold);
// Drops the held model, headers included, so that a load that stops
// part-way shows only what it read; called by openPair.
void resetModel(ModelStore& store);
// Reads both held streams; called by openPair once both are open. Whether
// the load was whole or not, ends with the title and the list refresh, so
// every window shows what is held.
void loadPair(ModelStore& store, EditorUi& ui, const std::string& pickedPath,
              FrameReading frames = FrameReading::Hold);

// The data file as read, with the edits: header, records, then the tail.
std::vector<std::uint8_t> dataFileBytes(const ModelStore& store);

// Writes header, triangles and whatever followed them in the data file to
// path (see saveFileBytes for how). Reports and returns false on failure,
// leaving modified as it was.
bool writeDataFile(ModelStore& store, EditorUi& ui, const std::string& path);

// File > Save: writes to dataPath when a model is open; true when written.
// When an edit made the held frames differ from the animation file (a
// weapon triangle added, or undone after a save that wrote it), the
// animation file is written too, together with the data file, and held
// open again; after a Save As that wrote the data file alone, that is the
// data file's partner (NAME_a.3d), never the file the pair was read from.
bool saveModel(ModelStore& store, EditorUi& ui);

enum SaveAsResult { SaveAsFailed = 0, SaveAsWritten = 1, SaveAsCancelled = 2 };
// File > Save As; with no model open there is nothing to save and no dialog.
// A file of the open pair is refused, so the model never overwrites its own
// animation file (nor, through another name, its data file). The written
// file becomes dataPath. Frames that differ from the animation file are
// written to the chosen name's partner (NAME_a.3d), which becomes animPath;
// a name whose partner is itself or a file of the open pair is refused
// before anything is written.
SaveAsResult saveModelAs(ModelStore& store, EditorUi& ui);

// After a Save As that wrote the model as a whole pair at paths, both files
// as held (a package file's mesh saved as a package folder, its frames with
// any vertices an edit added): that pair is the model from now on, as the
// file written is after saveModelAs. Save writes there, the title names it,
// the animation file held and the package scripts are the written pair's
// (the mesh chosen kept by name); the faces, frames and the frame on show
// stay as they are, so the edits and their history go on.
void adoptWrittenPair(ModelStore& store, EditorUi& ui, const PairPaths& paths);

// Asks "Do you want to save?" when the model is modified. True when the model
// may be dropped: not modified, answered No, or Yes and a file was written
// (its own file, or the one Save As chose for a model without a file).
bool confirmDropModel(ModelStore& store, EditorUi& ui);

// Empties the store at close and lets go of its files.
void releaseModel(ModelStore& store);
