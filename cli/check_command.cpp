/*
 * Checks every pair found under the given paths, sending file trouble to err as it comes up and
 * one report to out at the end, then turns the outcome into an exit status.
 */
#include "check_output.h"
#include "check_targets.h"
#include "commands.h"
#include "exit_status.h"

int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err)
{
    const GameProfile& profile = gameProfile(options.game);
    CheckRun run(profile);
    std::vector<PairCheck> checks;
    bool unreadable = false;
    for (const std::string& path : options.paths) {
        const CheckTargets targets = findCheckTargets(path);
        for (const std::string& problem : targets.problems)
            err << problem << '\n';
        // A bad path does not stop the run; it is only remembered for the exit status.
        unreadable = unreadable || !targets.problems.empty();
        for (const PairPaths& pair : targets.pairs) {
            PairCheck check = run.checkPair(pair);
            for (const std::string& error : check.fileErrors)
                err << error << '\n';
            unreadable = unreadable || !check.fileErrors.empty();
            checks.push_back(std::move(check));
        }
    }
    printCheckReport(out, checks, profile, options.format);

    FindingCounts total;
    for (const PairCheck& check : checks) {
        const FindingCounts counts = countFindings(check.findings);
        total.errors += counts.errors;
        total.warnings += counts.warnings;
    }
    // File trouble outranks findings. Otherwise two warnings and no errors give ExitDone, or
    // ExitWarnings under strict.
    if (unreadable)
        return ExitFileError;
    return total.errors > 0 || (options.strict && total.warnings > 0) ? ExitWarnings : ExitDone;
}
