#include "model_matching.h"

#include "model_files.h"
#include "pair_finding.h"

namespace {

// Only the error boxes reach the windows: the reference is no model of theirs.
class ErrorsOnly : public EditorUi {
public:
    // Holds a reference only, so errors must outlive this object.
    explicit ErrorsOnly(EditorUi& errors) : errors_(errors) {}
    std::optional<std::string> chooseOpenPath() override { return std::nullopt; }
    std::optional<std::string> chooseSavePath() override { return std::nullopt; }
    // Cancel and the empty paths above answer as a user who backs out, so nothing is chosen or
    // saved on the user's behalf.
    SaveAnswer askSaveChanges() override { return SaveAnswer::Cancel; }
    void showFileError(const std::string& text, const std::string& path) override { errors_.showFileError(text, path); }
    void setTitle(const std::string&) override {}
    void refreshFaceList() override {}
    void stopPlayback() override {}

private:
    EditorUi& errors_;
};

} // namespace

bool openReferencePair(ModelStore& reference, EditorUi& errors, const std::string& path)
{
    ErrorsOnly ui(errors);
    if (openPairFiles(reference, ui, derivePairPaths(path), path, DataFileAccess::ReadOnly) != OpenOutcome::Opened)
        return false;
    // The load told why; a reference read in part would match in part.
    return !reference.dataFileIncomplete();
}

std::optional<MirroredMatching> matchModels(const ModelStore& target, const ModelStore& reference, std::size_t frame,
                                            MirrorChoice choice)
{
    // Must come before the frames are indexed below. Both models need the frame, since corners are
    // compared at the same frame number.
    if (frame >= target.heldFrameCount() || frame >= reference.heldFrameCount())
        return std::nullopt;
    const MatchMesh targetMesh = matchMeshOf(target.triangles, target.frames[frame], target.animLayout(), target.vertexCount());
    const MatchMesh referenceMesh =
        matchMeshOf(reference.triangles, reference.frames[frame], reference.animLayout(), reference.vertexCount());
    return matchFacesMirrored(targetMesh, referenceMesh, choice);
}
