// restore: gives a pair back the attributes an export stripped, from a
// reference pair or a package file's mesh matched face by face by geometry,
// or from a faces export laid on by face number.

#include "anim_file_bytes.h"
#include "attribute_copy.h"
#include "cli_ui.h"
#include "commands.h"
#include "exit_status.h"
#include "face_number_match.h"
#include "file_error.h"
#include "file_io.h"
#include "model_files.h"
#include "model_matching.h"
#include "package_reference.h"
#include "restore_report.h"
#include "usage_error.h"
#include "weapon_triangle.h"

namespace {

// The weapon choice is left out: it adds a face and is handled apart from the copying of
// attributes.
CopiedAttributes copiedOf(const RestoreParts& what)
{
    return {what.style, what.flags, what.material};
}

std::vector<std::string> partNames(const RestoreParts& what)
{
    std::vector<std::string> names;
    if (what.style)
        names.push_back("style");
    if (what.flags)
        names.push_back("flags");
    if (what.material)
        names.push_back("material");
    return names;
}

// Prints the message and hands back the status, so that a caller can fail in one return statement.
int fileFailure(std::ostream& err, const std::string& text, const std::string& path)
{
    err << text << ": " << path << '\n';
    return ExitFileError;
}

} // namespace

// Loads the reference, then the target, matches their faces, copies the chosen attributes in
// memory and only then writes. Every failure returns before the report is printed, so out receives
// a whole report or nothing.
int runRestore(const RestoreOptions& options, std::ostream& out, std::ostream& err)
{
    // The reference is one of three kinds, tried in this order: a mesh in a package, a faces
    // export, or else a model pair.
    const std::optional<PackageMeshName> packageMesh = packageMeshNameOf(options.reference);
    const bool fromFaces = !packageMesh && isFaceExportPath(options.reference);
    const PairPaths targetPair = derivePairPaths(options.target);
    // Refused before anything is opened. Writing in place has its own path below, which opens the
    // file for writing.
    if (options.output && isFileOfPair(targetPair, *options.output))
        return reportUsageError(err, "restore",
                                "--output names a file of the target pair: leave --output out to write it in place");

    // Only one of these two gets filled; after a faces export, reference stays empty and must not
    // be used.
    FaceExport faces;
    ModelStore reference;
    if (fromFaces) {
        std::string error;
        if (!readFaceExport(options.reference, faces, error))
            return fileFailure(err, "Not a faces export (" + error + ")", options.reference);
    } else if (packageMesh) {
        std::string error;
        if (!readPackageReference(*packageMesh, reference, error))
            return fileFailure(err, error, options.reference);
        // Frames count from 0, so frame 3 needs at least four held frames.
        if (static_cast<std::size_t>(options.frame) >= reference.heldFrameCount())
            return fileFailure(err, "The reference holds no frame " + std::to_string(options.frame), options.reference);
    } else {
        CliUi ui(options.reference);
        const OpenResult opened = openModel(reference, ui);
        ui.printErrors(err);
        if (opened == OpenResult::Failed || opened == OpenResult::Incomplete)
            return ExitFileError;
        if (static_cast<std::size_t>(options.frame) >= reference.heldFrameCount())
            return fileFailure(err, "The reference holds no frame " + std::to_string(options.frame), options.reference);
    }

    ModelStore target;
    CliUi ui(options.target, options.output);
    // Matching by face number needs no positions, so the target's frames are skipped for a faces
    // export. Write access is asked for only when the target itself is to be rewritten.
    const OpenResult opened =
        openModel(target, ui, options.output ? DataFileAccess::ReadOnly : DataFileAccess::ReadWrite,
                  fromFaces ? FrameReading::Skip : FrameReading::Hold);
    // Must come before printErrors, which prints what has been reported to ui so far.
    if (opened == OpenResult::Incomplete)
        reportFileError(ui, ErrIncompleteModel, target.dataPath);
    ui.printErrors(err);
    if (opened == OpenResult::Failed || opened == OpenResult::Incomplete)
        return ExitFileError;

    RestoreReport report;
    report.target = options.target;
    report.reference = options.reference;
    report.fromFaceExport = fromFaces;
    report.fromPackage = packageMesh.has_value();
    report.frame = options.frame;
    // Taken before a weapon triangle can be added, so the report gives the count the target came
    // with.
    report.faces = target.faceCount();
    report.what = partNames(options.what);
    report.dryRun = options.dryRun;

    std::vector<MeshTriangle> referenceFaces;
    if (fromFaces) {
        std::string refusal;
        // Both kinds of matching end in the same two things, report.match and referenceFaces, and
        // the code after this branch works from those.
        FaceNumberMatch byNumber;
        if (!matchByFaceNumber(faces, target.triangles, byNumber, refusal))
            return reportUsageError(err, "restore", refusal);
        report.match = std::move(byNumber.match);
        report.notes = std::move(byNumber.notes);
        referenceFaces = std::move(byNumber.reference);
    } else {
        if (static_cast<std::size_t>(options.frame) >= target.heldFrameCount())
            return fileFailure(err, "The target holds no frame " + std::to_string(options.frame), options.target);
        std::optional<MirroredMatching> matched =
            matchModels(target, reference, static_cast<std::size_t>(options.frame),
                        options.mirror ? MirrorChoice::Mirrored : MirrorChoice::Auto);
        report.match = std::move(*matched);
        report.mirrorGiven = options.mirror;
        referenceFaces = reference.triangles;
    }
    // Changes target.triangles in memory only and returns what differed; that list decides below
    // whether an in-place file is written at all.
    report.changed = copyAttributes(report.match.matching, referenceFaces, target.triangles, copiedOf(options.what));

    // The weapon triangle: three new vertices in every frame, so both files.
    WeaponAdded added;
    // Needs the reference's own triangles, which a faces export does not load. It runs while the
    // target still has the faces that were matched.
    if (!fromFaces)
        report.missingWeapon = missingWeaponFace(target.triangles, reference.triangles, report.match.matching);
    if (report.missingWeapon && options.what.weapon) {
        const std::optional<std::string> animFile = readWholeFile(target.animPath, animReadLimit(target));
        if (!animFile)
            return fileFailure(err, fileErrorText(ErrReadFailed), target.animPath);
        const std::vector<std::uint8_t> animBytes(animFile->begin(), animFile->end());
        WeaponError error = WeaponError::None;
        // Frames missing on either side rule out the new triangle, but not the restore: the
        // refusal goes into the report and the copied attributes are still saved.
        if (reference.isIncomplete() || target.isIncomplete())
            error = WeaponError::AnimationShort;
        else
            error = addWeaponTriangle({target.header, target.triangles, animBytes, target.animLayout()},
                                      {reference.triangles[*report.missingWeapon], reference.frames, reference.animLayout(),
                                       reference.vertexCount(), report.match.mirrored},
                                      added);
        // The new face is the last one: a target of 200 faces grows to 201 and reports face 200.
        if (error == WeaponError::None)
            report.addedWeaponFace = static_cast<std::uint32_t>(target.triangles.size() - 1);
        else
            report.weaponRefusal = weaponErrorText(error);
    }

    // A dry run has done all the matching and copying by now, the weapon triangle included, so its
    // report tells what a real run would change.
    if (!options.dryRun) {
        const std::string dataPath = options.output.value_or(target.dataPath);
        SaveResult saved;
        // The store lets go of its files first, as either way of saving below may write over them.
        target.dataFile.reset();
        target.animFile.reset();
        if (report.addedWeaponFace) {
            const std::string animPath = options.output ? derivePairPaths(*options.output).animPath : target.animPath;
            // The animation path is derived from the output name, so it can fall on the data file
            // itself or on a file of the target pair. Both are refused before anything is written.
            if (options.output && (sameFile(animPath, dataPath) || isFileOfPair(targetPair, animPath)))
                return reportUsageError(err, "restore",
                                        "--output gives no animation file of its own for the weapon triangle: name it "
                                        "NAME_d.3d");
            // Kept in a variable because the save gets only a pointer and a size; the bytes must
            // live until it returns.
            const std::vector<std::uint8_t> data = dataFileBytes(target);
            saved = saveFilesTogether(
                {{dataPath, data.data(), data.size()}, {animPath, added.animFile.data(), added.animFile.size()}});
            // A negative error means success. Otherwise saved.file tells which of the two failed:
            // 0 is the data file, 1 the animation.
            if (saved.error < 0)
                report.written = {dataPath, animPath};
            else {
                if (!saved.keptCopy.empty())
                    err << fileErrorText(ErrOldContentKept) << ": " << saved.keptCopy << '\n';
                return fileFailure(err, fileErrorText(saved.error), saved.file == 0 ? dataPath : animPath);
            }
        } else if (options.output || !report.changed.empty()) {
            if (!writeDataFile(target, ui, dataPath)) {
                ui.printErrors(err);
                return ExitFileError;
            }
            report.written = {dataPath};
        }
    }
    if (options.json)
        printRestoreJson(out, report);
    else
        printRestoreText(out, report);
    return ExitDone;
}
