/*
 * Writes a usage error as one line, newlines in the message turned to spaces; an empty command
 * points at the program's own --help.
 */
#include "usage_error.h"

#include "exit_status.h"

#include <algorithm>

int reportUsageError(std::ostream& err, const std::string& command, const std::string& message)
{
    std::string line = message;
    std::replace(line.begin(), line.end(), '\n', ' ');
    const std::string help = command.empty() ? "polyvane-cli --help" : "polyvane-cli " + command + " --help";
    err << "polyvane-cli: " << line << " (see '" << help << "')\n";
    return ExitUsage;
}
