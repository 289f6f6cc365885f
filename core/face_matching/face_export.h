#pragma once
// Reading back a `faces --format csv|json` export, as written or edited in
// a spreadsheet: one row per face, its number, its vertex numbers and the
// columns that tell its style, flags and material. The export holds no
// positions, so it can be laid on a model by face number only.

#include "mesh_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one column of a row says about an attribute.
struct ColumnValue {
    std::string column;
    int value;
};

struct FaceExportRow {
    std::size_t line = 0; // where the row starts in the file, from 1
    long face = -1;       // -1 when the row names none
    std::optional<std::array<long, 3>> vertices;
    // The style (polyType's low nibble), the flags (its high nibble) and the
    // material number as each column that holds them gives them.
    std::vector<ColumnValue> style;
    std::vector<ColumnValue> flags;
    std::vector<ColumnValue> material;
};

struct FaceExport {
    std::vector<FaceExportRow> rows;
    // Unknown columns and values that are no attribute, each "line N: ...".
    std::vector<std::string> problems;
};

// True when path names a faces export (by its .csv or .json ending, any case).
bool isFaceExportPath(const std::string& path);

// Reads the export at path; on failure false with the reason in error.
bool readFaceExport(const std::string& path, FaceExport& out, std::string& error);

// A row laid on the face it names: the polyType and material the row gives
// it. Of the columns that give an attribute, those that agree with the face
// as it is say nothing; when the others disagree with each other the row is
// in conflict over that attribute, which then stays as it is.
struct RowEdit {
    std::uint8_t polyType;
    std::uint8_t material;
    std::vector<std::string> conflicts; // "style: styleNumber says 1, Style says 3"
};

RowEdit editOfRow(const FaceExportRow& row, const MeshTriangle& triangle);

// "2-5, 9": line numbers as ranges.
std::string lineRanges(const std::vector<std::size_t>& lines);
