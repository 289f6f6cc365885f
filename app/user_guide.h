#pragma once
// Help > Contents: the user guide, an HTML page installed with the editor.

#include <wx/string.h>

// The guide's file: in doc/ beside the executable (the build tree, Windows),
// else in ../share/doc/polyvane/ (installed elsewhere). Empty when neither
// holds it.
wxString findUserGuide();
