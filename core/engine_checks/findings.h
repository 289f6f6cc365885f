#pragma once
// What the engine checks report: one table of every finding they know, each
// with its code, severity, the condition it stands for and what the game
// does with such a model, and the findings of one check run.

#include <cstddef>
#include <string>
#include <vector>

enum class Severity { Info, Warning, Error };

enum class FindingId {
    VertexOutOfRange,
    TooManyVertices,
    StyleWithoutMeaning,
    Material16OrMore,
    Material8OrMore,
    SeveralWeaponTriangles,
    DegenerateWeaponTriangle,
    DuplicateFaces,
    ZeroAreaFaces,
    UnusedVertices,
    FrameSizeWriterBug,
    HeaderWriterBug,
    IncompleteDataFile,
    IncompleteAnimationFile,
    TrailingDataBytes,
    TrailingAnimationBytes,
    UnusualFrameSize,
    SequencePastEnd,
    SequenceWithoutFrames,
    NotifyBeforeSequence,
    TextureSlotUnused,
    TextureSlotMissing,
    SkinFileMissing,
    MeshImportedTwice,
};

struct FindingRule {
    FindingId id;
    const char* code; // stable, for scripts
    Severity severity;
    const char* condition;
    const char* gameDoes;
};

// Every rule, in the order findings are listed.
const std::vector<FindingRule>& findingRules();
const FindingRule& findingRule(FindingId id);

const char* severityName(Severity severity); // "error", "warning", "info"

struct Finding {
    FindingId id;
    std::string file;       // the model file or script it concerns
    std::vector<int> faces; // the faces it names, ascending; none for a script line
    int line = 0;           // the script line it names, from 1; 0 for none
    std::string message;

    const FindingRule& rule() const { return findingRule(id); }
    Severity severity() const { return rule().severity; }
};

struct FindingCounts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t infos = 0;
};

FindingCounts countFindings(const std::vector<Finding>& findings);
