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
// The highest material number a face record holds (one byte).
constexpr int kHighestMaterial = 255;
// The edit's text read back on OK: a number, cut to 0 ... kHighestMaterial;
// "Undefined", or anything that is no number, is -1 (each face keeps its own).
int readMaterial(const std::string& text);

// The material arrows' range and the position they step from: always the
// number shown, within 0 to kHighestMaterial; "Undefined" sits just below 0,
// so the first "+" shows 0 and stepping below 0 shows "Undefined" again.
struct MaterialArrows {
    int low;
    int high;
    int position;
};
MaterialArrows materialArrows(int materialNumber);
