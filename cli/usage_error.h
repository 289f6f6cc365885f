#pragma once
// The one-line hint for a command line that cannot be carried out.

#include <ostream>
#include <string>

// Prints the hint, pointing at the command's --help, and returns ExitUsage.
int reportUsageError(std::ostream& err, const std::string& command, const std::string& message);
