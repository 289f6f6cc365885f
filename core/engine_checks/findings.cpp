/*
 * Holds the table that gives each finding id its code, severity and wording, and answers questions
 * about it. A Finding stores just its id, so its severity is looked up here each time it is asked
 * for, and a change to a row changes how existing findings are named and counted. Checks create
 * findings by id, countFindings sums them by severity, and callers that list the rules read the
 * same table. Nothing writes to the table once it is built.
 */
#include "findings.h"

#include <algorithm>

namespace {

// One row for each FindingId, in the order of the enum. Sorting findings goes by the enum's values
// while findingRules() hands out this order, so a new id has to be put at the same place in both
// or the two listings disagree. The code strings are what scripts match on, so rewording a
// condition is harmless but renaming a code is not.
const std::vector<FindingRule> kRules = {
    {FindingId::VertexOutOfRange, "vertex-out-of-range", Severity::Error,
     "a face names a vertex at or past the vertex count", "the renderer reads memory past the frame"},
    {FindingId::TooManyVertices, "too-many-vertices", Severity::Error,
     "more vertices than a frame-size field can describe (4 x V above 65,535 packed, 8 x V for 16-bit)",
     "frames wrap round and come out garbled"},
    {FindingId::StyleWithoutMeaning, "style-without-meaning", Severity::Warning,
     "a face of style 5-7 or 9-15 (5 is Alpha Blend in Unreal 227)", "drawn as an opaque one-sided face"},
    {FindingId::Material16OrMore, "material-16-or-more", Severity::Error, "a face's texture number is 16 or more",
     "the renderer stops on an assertion when it draws the face"},
    {FindingId::Material8OrMore, "material-8-or-more", Severity::Warning, "a face's texture number is 8 to 15",
     "no skin can be given to it per actor (MultiSkins has 8 slots)"},
    {FindingId::SeveralWeaponTriangles, "several-weapon-triangles", Severity::Warning,
     "more than one face of style 8 (weapon triangle)", "the last one drawn wins"},
    {FindingId::DegenerateWeaponTriangle, "degenerate-weapon-triangle", Severity::Warning,
     "the weapon triangle's corners coincide or lie in a line in some frame",
     "the weapon has no orientation in those frames"},
    {FindingId::DuplicateFaces, "duplicate-faces", Severity::Warning,
     "faces on the same three vertices as an earlier face, in any order", "they z-fight and cost drawing time"},
    {FindingId::ZeroAreaFaces, "zero-area-faces", Severity::Info,
     "faces without area in every frame, or in frame 0 only", "nothing is drawn for them there"},
    {FindingId::UnusedVertices, "unused-vertices", Severity::Info, "vertices that no face names",
     "they are animated and stored for nothing"},
    {FindingId::FrameSizeWriterBug, "frame-size-writer-bug", Severity::Error,
     "the frame-size field is 8 x V but the file holds exactly frames x 4 x V bytes after its header",
     "it reads every other frame"},
    {FindingId::HeaderWriterBug, "header-writer-bug", Severity::Error,
     "the data file is 76 + 16 x faces bytes and its face records make sense from byte 76, not 48",
     "it reads the faces from byte 48 and gets garbage"},
    {FindingId::IncompleteDataFile, "incomplete-data-file", Severity::Error,
     "the data file ends before its header's faces", "the import fails or reads past the file"},
    {FindingId::IncompleteAnimationFile, "incomplete-animation-file", Severity::Error,
     "the animation file ends before its header's frames", "the import fails or reads past the file"},
    {FindingId::TrailingDataBytes, "trailing-data-bytes", Severity::Warning,
     "the data file has bytes after its last face record", "they are ignored; often a sign of a wrong face count"},
    {FindingId::TrailingAnimationBytes, "trailing-animation-bytes", Severity::Warning,
     "the animation file has bytes after its last frame", "they are ignored; often a sign of a wrong frame count"},
    {FindingId::UnusualFrameSize, "unusual-frame-size", Severity::Warning,
     "the frame-size field is neither 4 x V (packed) nor 8 x V (16-bit)",
     "frame i starts at 4 + i x the field, padding or overlapping the frames"},
    {FindingId::SequencePastEnd, "sequence-past-end", Severity::Error,
     "a MESH SEQUENCE runs past the model's last frame", "the animation reads past the last frame"},
    {FindingId::SequenceWithoutFrames, "sequence-without-frames", Severity::Error, "a MESH SEQUENCE with NUMFRAMES=0",
     "the engine divides by zero when it plays it"},
    {FindingId::NotifyBeforeSequence, "notify-before-sequence", Severity::Warning,
     "a MESH NOTIFY before the MESH SEQUENCE it names, or for a sequence never given",
     "the importer drops the notify"},
    {FindingId::TextureSlotUnused, "texture-slot-unused", Severity::Info,
     "a MESHMAP SETTEXTURE NUM=n that no face uses", "the texture is loaded for nothing"},
    {FindingId::TextureSlotMissing, "texture-slot-missing", Severity::Warning,
     "faces use a texture number that no MESHMAP SETTEXTURE gives",
     "they show whatever skin the actor has, or the default texture"},
    {FindingId::SkinFileMissing, "skin-file-missing", Severity::Warning,
     "a TEXTURE IMPORT FILE= of the mesh's textures that is not on disk",
     "the texture cannot be imported and its faces get no skin"},
    {FindingId::MeshImportedTwice, "mesh-imported-twice", Severity::Warning,
     "two MESH IMPORT lines for one mesh name", "the later import replaces the earlier"},
};

} // namespace

const std::vector<FindingRule>& findingRules()
{
    // Handed out by reference, so callers can keep references to rows for as long as the program
    // runs.
    return kRules;
}

const FindingRule& findingRule(FindingId id)
{
    // The result of the search is dereferenced without a test, so an id must have its row before
    // any check reports it. The search is linear, which is cheap for a table this short, and it
    // goes by id, not by position, so a lookup does not depend on the order of the rows.
    return *std::find_if(kRules.begin(), kRules.end(), [id](const FindingRule& rule) { return rule.id == id; });
}

const char* severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Info:
        // Leaves the switch for the return at the end, so that the function gives a name on every
        // path, even for a value outside the enum. With no default label, a compiler can still
        // warn when a new severity is not handled.
        break;
    }
    return "info";
}

FindingCounts countFindings(const std::vector<Finding>& findings)
{
    // The counters start at 0 by their member initialisers, so an empty list gives three zeros.
    // Each finding adds to exactly one of them, and the three together equal the length of the
    // list.
    FindingCounts counts;
    for (const Finding& finding : findings)
        switch (finding.severity()) {
        case Severity::Error:
            ++counts.errors;
            break;
        case Severity::Warning:
            ++counts.warnings;
            break;
        case Severity::Info:
            ++counts.infos;
            break;
        }
    return counts;
}
