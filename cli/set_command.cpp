/*
 * Changes attributes of a model's faces, either from the rows of a faces export or by one edit on
 * a selection, and saves the result. runSet opens the model, lets one of the two paths edit the
 * triangles held in the store, and then leaves through the dry run or the save. SetCounts brings
 * back from either path the number of changed faces, which decides whether a save in place
 * happens, and the text for the closing line. A face out of range or an unusable export ends the
 * run before anything is saved.
 */
#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "face_export.h"
#include "file_error.h"
#include "model_files.h"
#include "usage_error.h"

namespace {

// How many faces an edit reached and how many of them came out different.
struct SetCounts {
    std::size_t changed = 0;
    std::string text; // "2 of 3 selected faces"
};

// The faces export's rows laid on their faces; what could not be is told on
// out with its line. False (told on err) when the export cannot be used.
bool applyFaceExport(const std::string& path, std::vector<MeshTriangle>& triangles, std::ostream& out, std::ostream& err,
                     SetCounts& counts, int& status)
{
    // Both checks that can fail come before the first edit, so a false return leaves triangles as
    // they were. status is set only on those two paths.
    FaceExport faces;
    std::string error;
    if (!readFaceExport(path, faces, error)) {
        err << "Not a faces export (" << error << "): " << path << '\n';
        status = ExitFileError;
        return false;
    }
    // Equal counts do not prove that each face has its row: one may still be listed twice or be
    // out of range, which the loop tests.
    if (faces.rows.size() != triangles.size()) {
        status = reportUsageError(err, "set",
                                  path + " lists " + std::to_string(faces.rows.size()) + " faces, the model has " +
                                      std::to_string(triangles.size()) + ": it is the export of another model");
        return false;
    }
    // Problems from reading come first, then the rows' own in row order. They are printed after
    // the edits, and none of them makes the call return false.
    std::vector<std::string> notes = faces.problems;
    std::vector<std::size_t> unchanged;
    std::vector<bool> seen(triangles.size());
    for (const FaceExportRow& row : faces.rows) {
        const std::string at = "line " + std::to_string(row.line) + ": ";
        // The sign is tested before the cast, as -1 turned into size_t would be a huge number.
        // With 3 faces, 0 to 2 pass and 3 is out of range.
        if (row.face < 0 || static_cast<std::size_t>(row.face) >= triangles.size()) {
            notes.push_back(at + (row.face < 0 ? "names no face" : "face " + std::to_string(row.face) + " is out of range"));
            continue;
        }
        const auto face = static_cast<std::size_t>(row.face);
        if (seen[face]) {
            notes.push_back(at + "face " + std::to_string(face) + " is listed twice, not applied again");
            continue;
        }
        // Marked before the vertex check, so the first row for a face settles it, even when that
        // row is then turned down.
        seen[face] = true;
        MeshTriangle& t = triangles[face];
        // The numbers are compared corner by corner, so 1, 2, 3 does not match 2, 3, 1. A row
        // without vertex numbers is applied by its face number alone.
        if (row.vertices && ((*row.vertices)[0] != t.vertexA() || (*row.vertices)[1] != t.vertexB() ||
                             (*row.vertices)[2] != t.vertexC())) {
            notes.push_back(at + "face " + std::to_string(face) + " has other vertex numbers in the model, not applied");
            continue;
        }
        const RowEdit edit = editOfRow(row, t);
        // A conflict does not drop the row: the values in edit are still compared and applied
        // below.
        for (const std::string& conflict : edit.conflicts)
            notes.push_back(at + conflict + ", left as it was");
        // A row asking for what the face already has is not counted. When all rows do so, changed
        // stays 0 and a save in place is skipped.
        if (edit.polyType == t.polyType() && edit.material == t.materialIndex()) {
            unchanged.push_back(row.line);
            continue;
        }
        t.setPolyType(edit.polyType);
        t.setMaterialIndex(edit.material);
        ++counts.changed;
    }
    for (const std::string& note : notes)
        out << note << '\n';
    if (!unchanged.empty())
        out << "Rows that change nothing: line" << (unchanged.size() > 1 ? "s " : " ") << lineRanges(unchanged) << '\n';
    counts.text = std::to_string(counts.changed) + " of " + std::to_string(triangles.size()) + " faces";
    return true;
}

} // namespace

int runSet(const SetOptions& options, std::ostream& out, std::ostream& err)
{
    if (options.output && isFileOfPair(derivePairPaths(options.model), *options.output))
        return reportUsageError(err, "set",
                                "--output names a file of the model pair: leave --output out to write the data file "
                                "in place");
    ModelStore store;
    CliUi ui(options.model, options.output);
    // Saving in place needs a writable data file; writing elsewhere does not.
    const OpenResult opened =
        openModel(store, ui, options.output ? DataFileAccess::ReadOnly : DataFileAccess::ReadWrite,
                  FrameReading::Skip);
    // Refused before editing, so a dry run tells the same as a real one.
    if (opened == OpenResult::Incomplete)
        reportFileError(ui, ErrIncompleteModel, store.dataPath);
    ui.printErrors(err);
    // A short animation file is not refused: its errors are printed above and the edit goes on.
    if (opened == OpenResult::Failed || opened == OpenResult::Incomplete)
        return ExitFileError;

    SetCounts counts;
    if (options.from) {
        int status = ExitDone;
        if (!applyFaceExport(*options.from, store.triangles, out, err, counts, status))
            return status;
    } else {
        const FaceSelection selection = selectFaces(options.faces, store.triangles, store.faceCount());
        if (selection.outOfRange)
            return reportUsageError(err, "set",
                                    "face " + std::to_string(*selection.outOfRange) + " is out of range: the model has " +
                                        std::to_string(store.faceCount()) + " faces");
        counts.changed = applyAttributeEdit(options.edit, store.triangles, selection.faces);
        counts.text = std::to_string(counts.changed) + " of " + std::to_string(selection.faces.size()) + " selected faces";
    }
    const std::size_t changed = counts.changed;
    // The held triangles are already edited here, so the count is that of a real run; returning
    // before the save is what leaves the files untouched.
    if (options.dryRun) {
        out << counts.text << " would change (dry run, nothing written)\n";
        return ExitDone;
    }

    // Without --output an edit that changes nothing leaves the file alone.
    const std::size_t loadErrors = ui.errors().size();
    // With --output the file is written even when no face changed.
    if (options.output)
        saveModelAs(store, ui);
    else if (changed != 0)
        saveModel(store, ui);
    // A short animation file was told at the load; only a failed save fails the run.
    if (ui.errors().size() > loadErrors) {
        ui.printErrors(err);
        return ExitFileError;
    }
    if (options.output || changed != 0)
        out << counts.text << " changed, written to " << options.output.value_or(store.dataPath) << '\n';
    else
        out << counts.text << " changed, nothing written\n";
    return ExitDone;
}
