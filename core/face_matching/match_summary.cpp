/*
 * Puts match results into words: counts, the mirror choice and the reason a face was not matched.
 */
#include "match_summary.h"

std::string withThousands(std::size_t n)
{
    std::string digits = std::to_string(n);
    // Works from the right, so commas already put in do not shift the places still to come:
    // 1234567 becomes 1234,567, then 1,234,567.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

std::string mirrorChoiceText(const MirroredMatching& matching, bool mirrorGiven)
{
    // Comes first because comparedBoth is false here too, which would otherwise read as not
    // mirrored.
    if (mirrorGiven)
        return "mirrored, as asked";
    if (!matching.comparedBoth)
        return "not mirrored";
    if (matching.mirrored)
        return "mirrored: that matches clearly more than the " + withThousands(matching.otherMatched) +
               " faces unmirrored";
    return "not mirrored; mirrored would match " + withThousands(matching.otherMatched);
}

std::string matchSummaryText(const MatchCounts& counts, std::size_t faces)
{
    // The subtraction is unsigned, so matched must not exceed faces.
    return withThousands(counts.matched) + " of " + withThousands(faces) + " faces matched, " +
           withThousands(faces - counts.matched) + " unmatched \u2014 selected";
}

const char* matchKindText(MatchKind kind)
{
    switch (kind) {
    case MatchKind::Matched:
        return "matched";
    case MatchKind::Unmatched:
        return "no reference face on its corners";
    case MatchKind::Ambiguous:
        return "several equally good matches";
    case MatchKind::OtherWinding:
        return "wound the other way round";
    case MatchKind::MissingVertex:
        return "names a vertex the frame does not hold";
    }
    return "";
}

std::string asSentence(std::string text)
{
    // Only a to z are changed; a text starting with a digit or a multi-byte letter stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
