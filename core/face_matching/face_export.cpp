/*
 * Reads a faces export, CSV or JSON, into rows and works out what each row changes on its face.
 * Both readers feed their cells through readCell, which stores every value with the name of the
 * column it came from, since several columns can speak of the same attribute. A bad cell becomes a
 * line in problems and reading goes on; an unreadable file, a wrong JSON shape or a missing
 * heading ends it with an error. editOfRow later weighs a row's values against the triangle and
 * reports those that contradict each other.
 */
#include "face_export.h"

#include "attribute_names.h"
#include "face_attributes.h"
#include "file_io.h"
#include "no_case.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace {

// A faces export of 65,535 faces is a few MB.
constexpr std::size_t kMaxExportBytes = std::size_t{64} << 20;

// VertexA, VertexB and VertexC must stay adjacent and in this order, because readCell subtracts
// VertexA to get an index 0-2.
enum class Column { Number, VertexA, VertexB, VertexC, Material, Style, Fx, PolyType, StyleNumber, Skin };

struct ColumnName {
    const char* csv;
    const char* json;
    Column column;
};

// Each entry gives one column's heading in both formats. An empty csv name means that the column
// exists in JSON only.
constexpr ColumnName kColumns[] = {
    {"Number", "number", Column::Number},       {"", "index", Column::Number},
    {"Vert A", "vertexA", Column::VertexA},     {"Vert B", "vertexB", Column::VertexB},
    {"Vert C", "vertexC", Column::VertexC},     {"Mat", "material", Column::Material},
    {"Style", "style", Column::Style},          {"FX", "fx", Column::Fx},
    {"polyType", "polyType", Column::PolyType}, {"styleNumber", "styleNumber", Column::StyleNumber},
    {"u0", "u0", Column::Skin},                 {"v0", "v0", Column::Skin},
    {"u1", "u1", Column::Skin},                 {"v1", "v1", Column::Skin},
    {"u2", "u2", Column::Skin},                 {"v2", "v2", Column::Skin},
};

std::optional<Column> columnOf(const std::string& name, bool json)
{
    // Empty names are passed over, otherwise a blank CSV heading would be taken for the "index"
    // entry.
    for (const ColumnName& entry : kColumns)
        if (!std::string(json ? entry.json : entry.csv).empty() && equalsNoCase(name, json ? entry.json : entry.csv))
            return entry.column;
    return std::nullopt;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Compares with what styleText returns, so the texts read here follow the texts shown in the face
// list.
std::optional<int> styleOfText(const std::string& text)
{
    // The named styles; the others share one text, which tells none of them.
    for (int style : {0, 1, 2, 3, 4, 8})
        if (equalsNoCase(text, styleText(static_cast<std::uint8_t>(style))))
            return style;
    return std::nullopt;
}

// "Unlit Flat Env. Mapped No Smoothing" in any order and case; empty is no flag.
std::optional<int> flagsOfText(std::string text)
{
    static const std::pair<const char*, std::uint8_t> kWords[] = {
        {"Unlit", kFlagUnlit}, {"Flat", kFlagFlat}, {"Env. Mapped", kFlagEnvMapped}, {"No Smoothing", kFlagNoSmoothing}};
    int flags = 0;
    text = trimmed(text);
    while (!text.empty()) {
        bool found = false;
        // Words are matched at the front of the text rather than split at spaces, because "Env.
        // Mapped" and "No Smoothing" contain one. A match must end at a space or at the end, so
        // "Flatter" is refused. "Unlit Flat " loses "Unlit", then "Flat", and the trimmed rest is
        // empty, which ends the loop.
        for (const auto& [word, mask] : kWords) {
            const std::size_t n = std::string(word).size();
            if (text.size() >= n && equalsNoCase(text.substr(0, n), word) && (text.size() == n || text[n] == ' ')) {
                flags |= mask;
                text = trimmed(text.substr(n));
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return flags;
}

std::optional<long> faceOfText(const std::string& text)
{
    const std::string t = trimmed(text);
    // Accepts the face list's own form: "Face 007" passes "007" on to parseDecimal, while a bare
    // number goes there directly.
    if (t.size() > 5 && equalsNoCase(t.substr(0, 5), "Face "))
        return parseDecimal(t.substr(5), 0xFFFF);
    return parseDecimal(t, 0xFFFF);
}

// One cell: its column, its text (a JSON number as its digits).
void readCell(Column column, const std::string& name, const std::string& text, FaceExportRow& row, FaceExport& out)
{
    const std::string t = trimmed(text);
    // Uses row.line, so the caller has to set it before the first cell is read.
    auto problem = [&](const std::string& what) {
        out.problems.push_back("line " + std::to_string(row.line) + ": " + name + " " + what);
    };
    // Reports the problem itself and returns nothing, so the cases below simply store no value for
    // a bad cell.
    auto number = [&](long max) -> std::optional<long> {
        const std::optional<long> value = parseDecimal(t, max);
        if (!value)
            problem("\"" + t + "\" is not a number 0-" + std::to_string(max));
        return value;
    };
    switch (column) {
    case Column::Number:
        if (const std::optional<long> face = faceOfText(t))
            row.face = *face;
        else
            problem("\"" + t + "\" is not a face number");
        break;
    case Column::VertexA:
    case Column::VertexB:
    case Column::VertexC:
        if (const std::optional<long> v = number(0xFFFF)) {
            // The first vertex cell creates the array; a corner that no cell gives stays at -1,
            // which no valid vertex number can equal.
            if (!row.vertices)
                row.vertices = std::array<long, 3>{-1, -1, -1};
            (*row.vertices)[static_cast<std::size_t>(column) - static_cast<std::size_t>(Column::VertexA)] = *v;
        }
        break;
    case Column::Material:
        if (const std::optional<long> v = number(255))
            row.material.push_back({name, static_cast<int>(*v)});
        break;
    case Column::StyleNumber:
        // kStyleMask doubles as the largest style number, as it covers the low nibble.
        if (const std::optional<long> v = number(kStyleMask))
            row.style.push_back({name, static_cast<int>(*v)});
        break;
    case Column::PolyType:
        // One byte speaks for two attributes: 18 is stored as style 2 and flags 16, both under
        // this column's name.
        if (const std::optional<long> v = number(255)) {
            row.style.push_back({name, static_cast<int>(*v & kStyleMask)});
            row.flags.push_back({name, static_cast<int>(*v & ~kStyleMask)});
        }
        break;
    case Column::Style:
        // The text shared by the unnamed styles is accepted but stores nothing, so such a face
        // keeps its style unless another column changes it.
        if (const std::optional<int> style = styleOfText(t))
            row.style.push_back({name, *style});
        else if (!equalsNoCase(t, styleText(5)))
            problem("\"" + t + "\" is not a style");
        break;
    case Column::Fx:
        if (const std::optional<int> flags = flagsOfText(t))
            row.flags.push_back({name, *flags});
        else
            problem("\"" + t + "\" is not a list of Unlit, Flat, Env. Mapped, No Smoothing");
        break;
    // Known but unused: having these columns in the table keeps them from being reported as
    // unknown.
    case Column::Skin:
        break;
    }
}

// Splits at commas outside quotes, and a doubled quote inside quotes stands for one. The line a,"b
// ""c"", d" gives two cells: a, and b "c", d. Even an empty line yields one empty cell.
std::vector<std::string> splitCsvLine(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                cell += line[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            // The quote itself is not kept, and commas are plain text until the closing one.
            quoted = true;
        } else if (c == ',') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

bool readCsv(const std::string& text, FaceExport& out, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    std::vector<std::optional<Column>> columns;
    std::vector<std::string> names;
    std::size_t lineNumber = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted before they are skipped, so that messages name the line as an
        // editor shows it.
        ++lineNumber;
        if (trimmed(line).empty())
            continue;
        std::vector<std::string> cells = splitCsvLine(line);
        // The export ends every heading with a comma, so the last cell is empty.
        while (!cells.empty() && trimmed(cells.back()).empty() && (columns.empty() || cells.size() > columns.size()))
            cells.pop_back();
        // The first line that is not blank is the heading. Until it is read columns is empty, so
        // all its trailing blank cells are dropped; later rows lose only blank cells beyond the
        // column count.
        if (columns.empty()) {
            for (const std::string& cell : cells) {
                names.push_back(trimmed(cell));
                // An unknown heading still takes a place as an empty optional, which keeps the
                // cells below it lined up with their columns.
                columns.push_back(columnOf(names.back(), false));
                if (!columns.back())
                    out.problems.push_back("line " + std::to_string(lineNumber) + ": unknown column \"" + names.back() + "\"");
            }
            if (std::find(columns.begin(), columns.end(), Column::Number) == columns.end()) {
                error = "the first line names no Number column: not a faces export";
                return false;
            }
            continue;
        }
        FaceExportRow row;
        row.line = lineNumber;
        if (cells.size() > columns.size())
            out.problems.push_back("line " + std::to_string(lineNumber) + ": more cells than columns");
        // A row shorter than the heading is fine: the missing cells store no values.
        for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i)
            if (columns[i])
                readCell(*columns[i], names[i], cells[i], row, out);
        out.rows.push_back(std::move(row));
    }
    if (columns.empty()) {
        error = "the file is empty: not a faces export";
        return false;
    }
    return true;
}

// The line on which each object of the top-level array starts.
std::vector<std::size_t> objectLines(const std::string& text)
{
    // The JSON parser's values carry no line numbers, so the text is scanned a second time. An
    // object starts a face when it opens at depth 1, directly inside the outer array; braces
    // within strings are ignored.
    std::vector<std::size_t> lines;
    std::size_t line = 1;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            ++line;
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (c == '{' && depth == 1)
                lines.push_back(line);
            ++depth;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return lines;
}

bool readJson(const std::string& text, FaceExport& out, std::string& error)
{
    // With the last argument false the parser throws nothing; bad input comes back as a discarded
    // value.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        error = "not a JSON list of faces: not a faces export";
        return false;
    }
    const std::vector<std::size_t> lines = objectLines(text);
    // Unknown names are remembered so that each is reported once, not again for every face.
    std::vector<std::string> reported;
    for (std::size_t i = 0; i < list.size(); ++i) {
        FaceExportRow row;
        row.line = i < lines.size() ? lines[i] : 0;
        const nlohmann::json& item = list[i];
        // The row is kept, though empty, so rows still has one entry for each item of the list.
        if (!item.is_object()) {
            out.problems.push_back("line " + std::to_string(row.line) + ": not a face object");
            out.rows.push_back(std::move(row));
            continue;
        }
        bool hasIndex = false;
        for (const auto& [name, value] : item.items()) {
            const std::optional<Column> column = columnOf(name, true);
            if (!column) {
                if (std::find(reported.begin(), reported.end(), name) == reported.end()) {
                    out.problems.push_back("line " + std::to_string(row.line) + ": unknown column \"" + name + "\"");
                    reported.push_back(name);
                }
                continue;
            }
            // index and number both name the face; index is the plain one.
            if (*column == Column::Number && (hasIndex || name == "index")) {
                // nlohmann::json keeps an object's keys sorted, so "index" comes before "number",
                // and the later one is skipped here.
                if (hasIndex)
                    continue;
                hasIndex = true;
            }
            // dump() writes the number 5 as the text 5, so JSON and CSV cells share the same
            // checks. A null arrives as the word null.
            const std::string cell = value.is_string() ? value.get<std::string>() : value.dump();
            readCell(*column, name, cell, row, out);
        }
        out.rows.push_back(std::move(row));
    }
    return true;
}

} // namespace

bool isFaceExportPath(const std::string& path)
{
    return endsWithNoCase(path, ".csv") || endsWithNoCase(path, ".json");
}

bool readFaceExport(const std::string& path, FaceExport& out, std::string& error)
{
    std::optional<std::string> text = readWholeFile(path, kMaxExportBytes);
    if (!text) {
        error = "could not read the file (or it holds more than 64 MB)";
        return false;
    }
    // Clears rows and problems left from an earlier read into the same object.
    out = {};
    // Spreadsheets save UTF-8 text with a byte order mark ahead of it.
    if (text->compare(0, 3, "\xEF\xBB\xBF") == 0)
        text->erase(0, 3);
    // For a text of blanks alone the search gives npos, and adding 1 wraps to 0, so start is
    // empty.
    const std::string start = trimmed(text->substr(0, text->find_first_not_of(" \t\r\n") + 1));
    // A .json path is always read as JSON; any other path is too when its text begins with a
    // square bracket.
    return endsWithNoCase(path, ".json") || start == "[" ? readJson(*text, out, error) : readCsv(*text, out, error);
}

RowEdit editOfRow(const FaceExportRow& row, const MeshTriangle& triangle)
{
    RowEdit edit{triangle.polyType(), triangle.materialIndex(), {}};
    // A value equal to the face's current one counts as not edited, so changing one of several
    // columns is enough. On a face of style 0, Style saying 2 and styleNumber still saying 0
    // settle on 2. If polyType asks for 3 as well, the two edits conflict and the face keeps 0.
    auto settle = [&edit](const char* what, const std::vector<ColumnValue>& values, int current) {
        std::optional<ColumnValue> chosen;
        for (const ColumnValue& value : values) {
            if (value.value == current)
                continue;
            if (chosen && chosen->value != value.value) {
                edit.conflicts.push_back(std::string(what) + ": " + chosen->column + " says " + std::to_string(chosen->value) +
                                         ", " + value.column + " says " + std::to_string(value.value));
                // Only this attribute falls back; the others are still settled on their own.
                return current;
            }
            chosen = value;
        }
        return chosen ? chosen->value : current;
    };
    const int style = settle("style", row.style, triangle.polyType() & kStyleMask);
    const int flags = settle("flags", row.flags, triangle.polyType() & ~kStyleMask);
    // Style and flags lie in separate nibbles, so joining them loses neither.
    edit.polyType = static_cast<std::uint8_t>(style | flags);
    edit.material = static_cast<std::uint8_t>(settle("material", row.material, triangle.materialIndex()));
    return edit;
}

// Joins runs of consecutive lines: 3, 4, 5, 9 gives "3-5, 9". The runs are found only in ascending
// input, and an empty list gives an empty text.
std::string lineRanges(const std::vector<std::size_t>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i;
        // Moves j to the last line of the run that starts at i; a run of one leaves j equal to i,
        // and no dash is written.
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        text += (text.empty() ? "" : ", ") + std::to_string(lines[i]) + (j > i ? "-" + std::to_string(lines[j]) : "");
        i = j + 1;
    }
    return text;
}
