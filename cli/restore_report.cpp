/*
 * Turns a finished RestoreReport into output for a reader or for a program; nothing is matched or
 * copied here. Both printers pick faces out of the same matching by kind through facesOfKind, so
 * text and JSON list the same face numbers in the same ascending order. The text leaves out a kind
 * that holds no face, while the JSON writes it as an empty array. Neither printer changes the
 * report.
 */
#include "restore_report.h"

#include "match_summary.h"

#include <nlohmann/json.hpp>

namespace {

// A face's number is its index in matching.faces, so scanning in order gives an ascending list,
// empty when no face has the kind.
std::vector<std::uint32_t> facesOfKind(const FaceMatching& matching, MatchKind kind)
{
    std::vector<std::uint32_t> faces;
    for (std::size_t f = 0; f < matching.faces.size(); ++f)
        if (matching.faces[f].kind == kind)
            faces.push_back(static_cast<std::uint32_t>(f));
    return faces;
}

std::string numberList(const std::vector<std::uint32_t>& numbers)
{
    std::string text;
    // The separator goes before every number but the first, as text is empty only then: 4, 7 and 9
    // give "4, 7, 9".
    for (std::uint32_t n : numbers)
        text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : ", ") + w;
    return text;
}

// Faces with the reference faces each could have been.
void printCandidates(std::ostream& out, const char* heading, const FaceMatching& matching, MatchKind kind)
{
    const std::vector<std::uint32_t> faces = facesOfKind(matching, kind);
    if (faces.empty())
        return;
    out << heading << ": ";
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::vector<std::uint32_t>& candidates = matching.faces[faces[i]].candidates;
        // An empty candidate list is told as a corner with too many reference faces, not as a face
        // without candidates. Face 4 with candidates 7 and 9, then face 12 with none, print as "4
        // (reference faces 7, 9); 12 (too many reference faces at one corner)".
        out << (i ? "; " : "") << faces[i]
            << (candidates.empty() ? " (too many reference faces at one corner)" : " (reference faces " + numberList(candidates) + ")");
    }
    out << '\n';
}

nlohmann::ordered_json candidatesJson(const FaceMatching& matching, MatchKind kind)
{
    // Made an array explicitly: a default json value is null and would be printed as null when no
    // face has the kind.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::uint32_t f : facesOfKind(matching, kind))
        list.push_back({{"face", f}, {"referenceFaces", matching.faces[f].candidates}});
    return list;
}

} // namespace

void printRestoreText(std::ostream& out, const RestoreReport& r)
{
    const MatchCounts& c = r.match.matching.counts;
    out << withThousands(c.matched) << " of " << withThousands(r.faces) << " faces matched";
    if (r.fromFaceExport)
        out << " by face number and vertex numbers (a faces export holds no positions)\n";
    else
        out << " by their corners in frame " << r.frame << " (" << mirrorChoiceText(r.match, r.mirrorGiven) << ")\n";
    const std::vector<std::uint32_t> unmatched = facesOfKind(r.match.matching, MatchKind::Unmatched);
    if (!unmatched.empty())
        out << (r.fromFaceExport ? "No row with the same vertex numbers" : "Unmatched") << ": faces " << numberList(unmatched)
            << '\n';
    printCandidates(out, "Several equally good matches, none taken", r.match.matching, MatchKind::Ambiguous);
    printCandidates(out, "Wound the other way round, not taken", r.match.matching, MatchKind::OtherWinding);
    const std::vector<std::uint32_t> missing = facesOfKind(r.match.matching, MatchKind::MissingVertex);
    if (!missing.empty())
        out << "Naming a vertex frame " << r.frame << " does not hold: faces " << numberList(missing) << '\n';
    for (const std::string& note : r.notes)
        out << "Faces export " << note << '\n';
    if (r.missingWeapon) {
        // The outcomes are tested in this order: an added face wins, then a refusal with its
        // reason, and with neither the line tells how to ask for the triangle.
        out << "Weapon triangle: reference face " << *r.missingWeapon << ", the target has none";
        if (r.addedWeaponFace)
            out << ": added as face " << *r.addedWeaponFace << " on three new vertices";
        else if (!r.weaponRefusal.empty())
            out << ": not added, " << r.weaponRefusal;
        else
            out << ": give --what weapon to add it";
        out << '\n';
    }
    out << "Changed: " << withThousands(r.changed.size()) << " faces (" << (r.what.empty() ? "nothing asked" : joined(r.what))
        << ")\n";
    // dryRun is tested first, because a dry run with an empty written list would otherwise be told
    // as having nothing to change.
    if (r.dryRun)
        out << "Dry run: nothing written\n";
    else if (r.written.empty())
        out << "Nothing to change: nothing written\n";
    else
        out << "Written: " << joined(r.written) << '\n';
}

void printRestoreJson(std::ostream& out, const RestoreReport& r)
{
    const MatchCounts& c = r.match.matching.counts;
    // ordered_json keeps the keys in the order given here, where plain json would sort them. In
    // referenceKind a faces export takes precedence over a package, and in mirror a given choice
    // over a comparison.
    nlohmann::ordered_json report = {
        {"target", r.target},
        {"reference", r.reference},
        {"referenceKind", r.fromFaceExport ? "faces export" : r.fromPackage ? "package mesh" : "pair"},
        {"frame", r.frame},
        {"mirrored", r.match.mirrored},
        {"mirror", r.mirrorGiven ? "given" : r.match.comparedBoth ? "compared" : "not needed"},
        {"faces", r.faces},
        {"matched", c.matched},
        {"unmatched", facesOfKind(r.match.matching, MatchKind::Unmatched)},
        {"ambiguous", candidatesJson(r.match.matching, MatchKind::Ambiguous)},
        {"otherWinding", candidatesJson(r.match.matching, MatchKind::OtherWinding)},
        {"missingVertex", facesOfKind(r.match.matching, MatchKind::MissingVertex)},
        {"notes", r.notes},
        {"what", r.what},
        {"changed", r.changed},
        {"dryRun", r.dryRun},
        {"written", r.written},
    };
    // The key is absent unless both ways were compared, so a consumer must test for it.
    if (r.match.comparedBoth)
        report["otherMatched"] = r.match.otherMatched;
    if (r.missingWeapon) {
        nlohmann::ordered_json weapon = {{"referenceFace", *r.missingWeapon}};
        // addedFace is present whenever the weapon triangle is reported, null when none was added;
        // refused appears only with a reason.
        weapon["addedFace"] = r.addedWeaponFace ? nlohmann::ordered_json(*r.addedWeaponFace) : nlohmann::ordered_json();
        if (!r.weaponRefusal.empty())
            weapon["refused"] = r.weaponRefusal;
        report["weaponTriangle"] = weapon;
    }
    out << report.dump(2) << '\n';
}
