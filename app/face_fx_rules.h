#pragma once
// The F/X dialog's decisions, free of any window: which radio button a style
// selects, what a style without one becomes, and how the material edit shows
// and reads "mixed".

#include <array>
#include <string>

// The style each of the six radio buttons stands for, in their order; a
// style's button is styleChoice's number.
constexpr std::array<int, 6> kRadioStyles = {0, 1, 2, 3, 4, 8};

// The style the dialog holds once open: a style without a radio becomes 0.
int openingStyle(int style);

extern const char* const kUndefinedMaterial; // "Undefined"

// What the material edit shows for materialNumber.
std::string materialText(int materialNumber);
// The edit's text read back on OK: "Undefined" (exactly) is -1.
int readMaterial(const std::string& text);

// The material arrows' range and the position they step from: always the
// number shown. 0 to 9 step within 0 to 9; a shared number above 9 steps down
// from itself (and back up to it at most); "Undefined" sits just below 0, so
// the first "+" shows 0 and stepping below 0 shows "Undefined" again.
struct MaterialArrows {
    int low;
    int high;
    int position;
};
MaterialArrows materialArrows(int materialNumber);
