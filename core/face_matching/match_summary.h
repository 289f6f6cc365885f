#pragma once
// The words in which a match is told, in the editor and on the command line.

#include "face_matching.h"

#include <cstddef>
#include <string>

// 1,204: a count as the summaries write it.
std::string withThousands(std::size_t n);

// Which way the reference was taken and what the other way matched:
// "not mirrored; mirrored would match 48".
std::string mirrorChoiceText(const MirroredMatching& matching, bool mirrorGiven);

// "1,204 of 1,210 faces matched, 6 unmatched — selected": the matched faces
// are the ones selected; unmatched counts every face not matched.
std::string matchSummaryText(const MatchCounts& counts, std::size_t faces);

// Why a face that is not matched was not: "no reference face on its corners".
const char* matchKindText(MatchKind kind);

// The text with its first letter a capital, to stand as a sentence of its own.
std::string asSentence(std::string text);
