/*
 * Turns a selector text into a FaceSelector and then into a list of face numbers.
 * parseFaceSelector picks the filter or the index parser by looking for an equals sign, and a text
 * that neither accepts gives nullopt. selectFaces needs the model's triangles, so an index beyond
 * the model shows up only there.
 */
#include "face_selector.h"

#include "attribute_names.h"
#include "face_filter.h"

#include <climits>
#include <string_view>

namespace {

// A lone number is a range of one: "7" gives 7 to 7 and "3-9" gives 3 to 9, while "9-3" is
// refused. Without a dash, substr gets npos and takes the whole text.
std::optional<std::pair<long, long>> parseRange(std::string_view text)
{
    const std::size_t dash = text.find('-');
    const std::optional<long> first = parseDecimal(text.substr(0, dash), INT_MAX);
    if (dash == std::string_view::npos)
        return first ? std::optional(std::pair(*first, *first)) : std::nullopt;
    const std::optional<long> last = parseDecimal(text.substr(dash + 1), INT_MAX);
    if (!first || !last || *last < *first)
        return std::nullopt;
    return std::pair(*first, *last);
}

// One bad part refuses the whole list. For "0-9,12" the first part runs from 0 to the comma at 3,
// and the next starts at 4 and takes the rest.
std::optional<FaceSelector> parseIndices(std::string_view text)
{
    FaceSelector selector;
    selector.kind = FaceSelector::Kind::Indices;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::optional<std::pair<long, long>> range = parseRange(text.substr(start, comma - start));
        if (!range)
            return std::nullopt;
        selector.ranges.push_back(*range);
        if (comma == std::string_view::npos)
            return selector;
        start = comma + 1;
    }
}

std::optional<FaceSelector> parseFilter(std::string_view key, std::string_view value)
{
    FaceSelector selector;
    if (key == "material") {
        const std::optional<long> material = parseDecimal(value, 255);
        if (!material)
            return std::nullopt;
        selector.kind = FaceSelector::Kind::Material;
        selector.value = static_cast<int>(*material);
    } else if (key == "style") {
        const std::optional<int> style = parseStyleValue(value);
        if (!style)
            return std::nullopt;
        selector.kind = FaceSelector::Kind::Style;
        selector.value = *style;
    } else if (key == "flag") {
        // parseFlagName gives a position in kFlagNames, but the selector keeps that entry's mask,
        // which is what the filter is given.
        const std::optional<std::size_t> flag = parseFlagName(value);
        if (!flag)
            return std::nullopt;
        selector.kind = FaceSelector::Kind::Flag;
        selector.value = kFlagNames[*flag].mask;
    } else {
        return std::nullopt;
    }
    return selector;
}

bool matches(const FaceSelector& selector, const MeshTriangle& triangle)
{
    switch (selector.kind) {
    case FaceSelector::Kind::Material:
        return faceMatches({FaceFilter::Kind::Material, selector.value}, triangle);
    case FaceSelector::Kind::Style:
        return faceMatches({FaceFilter::Kind::Style, selector.value}, triangle);
    case FaceSelector::Kind::Flag:
        return faceMatches({FaceFilter::Kind::Flag, selector.value}, triangle);
    // Nothing is left to test for these two: selectFaces has already marked the faces they name.
    case FaceSelector::Kind::All:
    case FaceSelector::Kind::Indices:
        break;
    }
    return true;
}

} // namespace

std::optional<FaceSelector> parseFaceSelector(const std::string& text)
{
    if (text == "all")
        return FaceSelector{};
    // Splits at the first equals sign; a second one would stay in the value.
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos)
        return parseFilter(std::string_view(text).substr(0, equals), std::string_view(text).substr(equals + 1));
    return parseIndices(text);
}

std::string faceSelectorHint()
{
    return "all, indices and ranges such as 0-9,12, material=N, style=VALUE or flag=NAME";
}

// triangles must hold at least faceCount entries.
FaceSelection selectFaces(const FaceSelector& selector, const std::vector<MeshTriangle>& triangles, std::size_t faceCount)
{
    FaceSelection selection;
    // Indices start with no face marked and add their ranges; the other kinds start with all
    // marked and are narrowed by matches. Marks also drop repeats and sort, so "5,0-2,1" yields 0,
    // 1, 2, 5.
    std::vector<bool> chosen(faceCount, selector.kind != FaceSelector::Kind::Indices);
    for (const auto& [first, last] : selector.ranges) {
        // Testing last is enough, as first is never above it. With 10 faces, "8-12" reports 10,
        // the first index missing, and "15-20" reports 15. The list of faces stays empty then.
        if (static_cast<std::size_t>(last) >= faceCount) {
            selection.outOfRange = std::max(first, static_cast<long>(faceCount));
            return selection;
        }
        for (long face = first; face <= last; ++face)
            chosen[static_cast<std::size_t>(face)] = true;
    }
    for (std::size_t face = 0; face < faceCount; ++face)
        if (chosen[face] && matches(selector, triangles[face]))
            selection.faces.push_back(static_cast<int>(face));
    return selection;
}
