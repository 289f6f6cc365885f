/*
 * Writes the results of a check run in one of three formats. Text and JSON pass over pairs with
 * file errors and add up counts per pair and for the whole run, while CSV writes bare finding rows
 * with no counts. The counts come from countFindings, and addCounts gathers them.
 */
#include "check_output.h"

#include "finding_text.h"

#include <nlohmann/json.hpp>

namespace {

std::string countsText(const FindingCounts& counts)
{
    return countedText(counts.errors, "error", "errors") + ", " + countedText(counts.warnings, "warning", "warnings") +
           ", " + countedText(counts.infos, "info", "infos");
}

// Works on its own copy of total, so a caller has to assign the result back.
FindingCounts addCounts(FindingCounts total, const FindingCounts& more)
{
    total.errors += more.errors;
    total.warnings += more.warnings;
    total.infos += more.infos;
    return total;
}

// FILE[:LINE]: severity code[, faces LIST]: message
void printText(std::ostream& out, const std::vector<PairCheck>& checks)
{
    FindingCounts total;
    std::size_t checked = 0;
    for (const PairCheck& check : checks) {
        // Such a pair adds nothing to the model count or the totals; runCheck has already sent its
        // errors to err.
        if (!check.fileErrors.empty())
            continue;
        ++checked;
        for (const Finding& finding : check.findings) {
            out << finding.file;
            // A line number of 0 or less stands for a finding without a line, and the colon goes
            // with it.
            if (finding.line > 0)
                out << ':' << finding.line;
            out << ": " << severityName(finding.severity()) << ' ' << finding.rule().code;
            if (!finding.faces.empty())
                out << ", faces " << numberRanges(finding.faces);
            out << ": " << finding.message << '\n';
        }
        const FindingCounts counts = countFindings(check.findings);
        total = addCounts(total, counts);
        // Written for a pair without findings too, so each model that was checked shows up in the
        // output.
        out << check.pair.dataPath << ": " << countsText(counts) << '\n';
    }
    out << countedText(checked, "model", "models") << " checked: " << countsText(total) << '\n';
}

// One field as CSV takes it: quoted when it holds a comma, quote or line break.
std::string csvField(const std::string& text)
{
    // Text with none of these characters goes out as it is. Otherwise a 5" gun becomes "a 5""
    // gun", with the inner quote doubled and the whole wrapped.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A pair without findings leaves no row. Pairs with file errors are not skipped here, so findings
// they hold are written.
void printCsv(std::ostream& out, const std::vector<PairCheck>& checks)
{
    out << "model,file,line,severity,code,faces,message\n";
    for (const PairCheck& check : checks)
        for (const Finding& finding : check.findings)
            out << csvField(check.pair.dataPath) << ',' << csvField(finding.file) << ','
                << (finding.line > 0 ? std::to_string(finding.line) : "") << ',' << severityName(finding.severity())
                << ',' << finding.rule().code << ',' << csvField(numberRanges(finding.faces)) << ','
                << csvField(finding.message) << '\n';
}

nlohmann::ordered_json countsJson(const FindingCounts& counts)
{
    // Each inner list is a string and a value, which makes the library build an object and not an
    // array. Callers merge its keys into their own object with update.
    return {{"errors", counts.errors}, {"warnings", counts.warnings}, {"infos", counts.infos}};
}

void printJson(std::ostream& out, const std::vector<PairCheck>& checks, const GameProfile& profile)
{
    nlohmann::ordered_json models = nlohmann::ordered_json::array();
    FindingCounts total;
    for (const PairCheck& check : checks) {
        if (!check.fileErrors.empty())
            continue;
        nlohmann::ordered_json findings = nlohmann::ordered_json::array();
        // A finding without a line gets null here, so a reader can't take 0 for a line number.
        for (const Finding& finding : check.findings)
            findings.push_back({{"file", finding.file},
                                {"line", finding.line > 0 ? nlohmann::ordered_json(finding.line) : nullptr},
                                {"severity", severityName(finding.severity())},
                                {"code", finding.rule().code},
                                {"faces", finding.faces},
                                {"message", finding.message}});
        const FindingCounts counts = countFindings(check.findings);
        total = addCounts(total, counts);
        // An ordered_json keeps keys in the order they are added, so these steps fix the output:
        // data, anim, the three counts, then findings.
        nlohmann::ordered_json model = {{"data", check.pair.dataPath}, {"anim", check.pair.animPath}};
        model.update(countsJson(counts));
        model["findings"] = std::move(findings);
        models.push_back(std::move(model));
    }
    // models.size() has to be read here, before models is moved into the report below.
    nlohmann::ordered_json report = {{"game", profile.name}, {"models", models.size()}};
    report.update(countsJson(total));
    report["checked"] = std::move(models);
    // Paths and messages may hold bytes that are not UTF-8. With the replace handler they come out
    // as replacement characters, where the default handler would throw.
    out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

} // namespace

void printCheckReport(std::ostream& out, const std::vector<PairCheck>& checks, const GameProfile& profile,
                      TableFormat format)
{
    switch (format) {
    case TableFormat::Text:
        printText(out, checks);
        break;
    case TableFormat::Csv:
        printCsv(out, checks);
        break;
    case TableFormat::Json:
        printJson(out, checks, profile);
        break;
    }
}
