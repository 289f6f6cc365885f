#pragma once
// Files dropped on the editor's windows: which of them is a model to open.

#include <optional>
#include <string>
#include <vector>

// The first file named like either file of a pair (*.3d in any letter case:
// NAME_d.3d, NAME_a.3d, or a name a package script pairs) or like a package
// file (*.u, *.utx); nothing when none is, and the drop is refused.
std::optional<std::string> droppedModelFile(const std::vector<std::string>& paths);
