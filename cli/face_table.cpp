/*
 * Lists a model's faces as aligned text, CSV or JSON. printFaceTable builds the display texts of
 * every face once and hands them to one printer; the CSV and JSON printers also read the triangles
 * for raw numbers. Row i and triangle i must therefore be the same face.
 */
#include "face_table.h"

#include "face_attributes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>
#include <string>

namespace {

// The face list's column headings.
const FaceRowTexts kHeadings = {"Number", "Vert A", "Vert B", "Vert C", "Mat", "Style", "FX"};

void printText(std::ostream& out, const std::vector<FaceRowTexts>& rows)
{
    std::array<std::size_t, kFaceRowColumns> widths{};
    // Starting from the headings keeps a column at least as wide as its title, even with no faces
    // to list.
    for (int column = 0; column < kFaceRowColumns; ++column)
        widths[column] = kHeadings[column].size();
    for (const FaceRowTexts& row : rows)
        for (int column = 0; column < kFaceRowColumns; ++column)
            widths[column] = std::max(widths[column], row[column].size());

    auto printRow = [&](const FaceRowTexts& row) {
        // Each column but the last is padded to its widest text plus two blanks, so a widest text
        // of 11 gives 13. The last is written bare, which leaves no padding at line ends. setw
        // holds for one output only and has to be repeated.
        for (int column = 0; column + 1 < kFaceRowColumns; ++column)
            out << std::left << std::setw(static_cast<int>(widths[column] + 2)) << row[column];
        out << row[kFaceRowColumns - 1] << '\n';
    };
    printRow(kHeadings);
    for (const FaceRowTexts& row : rows)
        printRow(row);
}

// No row text holds a comma, a quote or a line break, so no field needs quoting.
void printCsv(std::ostream& out, const std::vector<FaceRowTexts>& rows, const std::vector<MeshTriangle>& triangles)
{
    // Every heading is followed by a comma because the raw columns come after it; the rows below
    // do the same.
    for (const std::string& heading : kHeadings)
        out << heading << ',';
    out << "polyType,styleNumber,u0,v0,u1,v1,u2,v2\n";
    for (std::size_t face = 0; face < rows.size(); ++face) {
        for (const std::string& text : rows[face])
            out << text << ',';
        const MeshTriangle& triangle = triangles[face];
        // A byte sent to the stream directly would print as a character, hence int{}. The masked
        // value is already widened by the &.
        out << int{triangle.polyType()} << ',' << (triangle.polyType() & kStyleMask);
        for (int corner = 0; corner < 3; ++corner)
            out << ',' << int{triangle.u(corner)} << ',' << int{triangle.v(corner)};
        out << '\n';
    }
}

void printJson(std::ostream& out, const std::vector<FaceRowTexts>& rows, const std::vector<MeshTriangle>& triangles)
{
    // Made an array from the start, so a model without faces prints [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t face = 0; face < rows.size(); ++face) {
        const MeshTriangle& triangle = triangles[face];
        const FaceRowTexts& row = rows[face];
        // number, style and fx are the display texts, with 5 and 6 following the order of
        // kHeadings. The other values come from the triangle and stay JSON numbers.
        list.push_back({
            {"index", face},
            {"number", row[0]},
            {"vertexA", triangle.vertexA()},
            {"vertexB", triangle.vertexB()},
            {"vertexC", triangle.vertexC()},
            {"material", triangle.materialIndex()},
            {"style", row[5]},
            {"fx", row[6]},
            {"polyType", triangle.polyType()},
            {"styleNumber", triangle.polyType() & kStyleMask},
            {"u0", triangle.u(0)},
            {"v0", triangle.v(0)},
            {"u1", triangle.u(1)},
            {"v1", triangle.v(1)},
            {"u2", triangle.u(2)},
            {"v2", triangle.v(2)},
        });
    }
    out << list.dump(2) << '\n';
}

} // namespace

// triangles must hold at least faceCount entries; those beyond it are not listed.
void printFaceTable(std::ostream& out, const std::vector<MeshTriangle>& triangles, std::size_t faceCount,
                    TableFormat format)
{
    std::vector<FaceRowTexts> rows;
    rows.reserve(faceCount);
    for (std::size_t face = 0; face < faceCount; ++face)
        rows.push_back(faceRowTexts(static_cast<int>(face), triangles[face]));

    switch (format) {
    case TableFormat::Text:
        printText(out, rows);
        break;
    case TableFormat::Csv:
        printCsv(out, rows, triangles);
        break;
    case TableFormat::Json:
        printJson(out, rows, triangles);
        break;
    }
}
