// polyvane-cli package: every export of each package file, with the model
// pair each mesh gives.

#include "commands.h"
#include "exit_status.h"
#include "package_listing.h"

#include <nlohmann/json.hpp>

#include <iomanip>

namespace {

// A mesh row ends in its counts or, where reading it failed, in the problem text; any other export
// shows just class, name and size.
void printText(std::ostream& out, const PackageFile& file, const std::vector<ExportSummary>& rows)
{
    out << file.path << ": package version " << file.version << ", licensee " << file.licensee << ", "
        << file.names.size() << " names, " << file.imports.size() << " imports, " << file.exports.size()
        << " exports\n";
    for (const ExportSummary& row : rows) {
        // left and right stay set on the stream, so each row sets both again. setw is a minimum: a
        // longer name shifts the row and is not cut.
        out << "  " << std::left << std::setw(14) << row.className << ' ' << std::setw(24) << row.name << ' '
            << std::right << std::setw(9) << row.size;
        if (row.mesh && row.problem.empty())
            out << "  " << row.faces << " faces, " << row.vertices << " vertices, " << row.frames << " frames, "
                << row.sequences << " sequences, " << row.skins << " skins";
        else if (row.mesh)
            out << "  " << row.problem;
        out << '\n';
    }
}

// The same rows for scripts: an entry has "mesh" or "problem" if it is a mesh and neither key if
// it is not.
nlohmann::ordered_json packageJson(const PackageFile& file, const std::vector<ExportSummary>& rows)
{
    nlohmann::ordered_json exports = nlohmann::ordered_json::array();
    for (const ExportSummary& row : rows) {
        nlohmann::ordered_json entry{{"class", row.className}, {"name", row.name}, {"size", row.size}};
        if (row.mesh && row.problem.empty())
            entry["mesh"] = {{"faces", row.faces},
                             {"vertices", row.vertices},
                             {"frames", row.frames},
                             {"sequences", row.sequences},
                             {"skins", row.skins}};
        else if (row.mesh)
            entry["problem"] = row.problem;
        exports.push_back(std::move(entry));
    }
    // Each inner pair starts with a string, which makes nlohmann build an object here and not an
    // array.
    return {{"file", file.path},     {"version", file.version}, {"licensee", file.licensee},
            {"flags", file.flags},   {"names", file.names.size()}, {"imports", file.imports.size()},
            {"exports", std::move(exports)}};
}

} // namespace

// Files are handled one by one: a failed one is reported and skipped, yet the exit status stays
// ExitFileError even if later files read well.
int runPackageList(const PackageListOptions& options, std::ostream& out, std::ostream& err)
{
    int status = ExitDone;
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const std::string& path : options.files) {
        // A new PackageFile each time, so nothing of the previous file carries over.
        PackageFile file;
        if (const PackageError error = readPackageFile(path, file)) {
            err << path << ": " << packageErrorText(error) << '\n';
            if (options.json)
                all.push_back({{"file", path}, {"error", packageErrorText(error)}});
            status = ExitFileError;
            continue;
        }
        const std::vector<ExportSummary> rows = listExports(file);
        if (options.json)
            all.push_back(packageJson(file, rows));
        else
            printText(out, file, rows);
    }
    // JSON is printed once, as a single array that also holds the failed files. Text in it may not
    // be valid UTF-8; replace puts a substitute character there, where the default handler would
    // throw.
    if (options.json)
        out << all.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return status;
}
