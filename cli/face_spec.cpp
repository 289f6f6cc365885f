/*
 * Parses a face specification and resolves it against a model's triangles. The parsers check only
 * the form of the text and return nullopt when it is wrong; selectFaces then marks the candidates,
 * tests each with matches and reports an index the model lacks.
 */
#include "face_spec.h"

#include "attribute_names.h"

#include <climits>
#include <string_view>

namespace {

// Both ends are inclusive and capped at INT_MAX, so a face number later fits the int it is stored
// in. "4" becomes 4 to 4; a range that runs backwards, such as "6-2", is refused.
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

std::optional<FaceSpec> parseIndices(std::string_view text)
{
    FaceSpec spec;
    spec.kind = FaceSpec::Kind::Indices;
    // Leaves only by a return: nullopt at the first part that doesn't parse, or the spec once no
    // comma is left. On the last part the length passed to substr overshoots the text, and substr
    // cuts it to what is there.
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::optional<std::pair<long, long>> range = parseRange(text.substr(start, comma - start));
        if (!range)
            return std::nullopt;
        spec.ranges.push_back(*range);
        if (comma == std::string_view::npos)
            return spec;
        start = comma + 1;
    }
}

std::optional<FaceSpec> parseFilter(std::string_view key, std::string_view value)
{
    FaceSpec spec;
    if (key == "material") {
        // 255 is the highest material accepted, the most a single byte can hold.
        const std::optional<long> material = parseDecimal(value, 255);
        if (!material)
            return std::nullopt;
        spec.kind = FaceSpec::Kind::Material;
        spec.value = static_cast<int>(*material);
    } else if (key == "style") {
        const std::optional<int> style = parseStyleValue(value);
        if (!style)
            return std::nullopt;
        spec.kind = FaceSpec::Kind::Style;
        spec.value = *style;
    } else if (key == "flag") {
        const std::optional<std::size_t> flag = parseFlagName(value);
        if (!flag)
            return std::nullopt;
        spec.kind = FaceSpec::Kind::Flag;
        spec.value = kFlagNames[*flag].mask;
    } else {
        // An unknown key is refused, so a mistyped filter can't end up selecting all faces.
        return std::nullopt;
    }
    return spec;
}

bool matches(const FaceSpec& spec, const MeshTriangle& triangle)
{
    switch (spec.kind) {
    case FaceSpec::Kind::Material:
        return triangle.materialIndex() == spec.value;
    case FaceSpec::Kind::Style:
        // The flag bits share the byte with the style, so they are masked off before comparing.
        return (triangle.polyType() & kStyleMask) == spec.value;
    case FaceSpec::Kind::Flag:
        // Other bits don't matter: with a mask of 16, a polyType of 18 matches and one of 2 does
        // not.
        return (triangle.polyType() & spec.value) != 0;
    case FaceSpec::Kind::All:
    case FaceSpec::Kind::Indices:
        break;
    }
    return true;
}

} // namespace

std::optional<FaceSpec> parseFaceSpec(const std::string& text)
{
    // A default FaceSpec stands for all faces.
    if (text == "all")
        return FaceSpec{};
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos)
        return parseFilter(std::string_view(text).substr(0, equals), std::string_view(text).substr(equals + 1));
    return parseIndices(text);
}

std::string faceSpecHint()
{
    return "all, indices and ranges such as 0-9,12, material=N, style=VALUE or flag=NAME";
}

FaceSelection selectFaces(const FaceSpec& spec, const std::vector<MeshTriangle>& triangles, std::size_t faceCount)
{
    FaceSelection selection;
    // Only indices begin with an empty set; a filter begins with every face and has no ranges to
    // add.
    std::vector<bool> chosen(faceCount, spec.kind != FaceSpec::Kind::Indices);
    for (const auto& [first, last] : spec.ranges) {
        if (static_cast<std::size_t>(last) >= faceCount) {
            // Names the lowest index asked for that is missing from this range: with 4 faces,
            // "2-5" gives 4 and "6" gives 6. Ranges after it are not looked at.
            selection.outOfRange = std::max(first, static_cast<long>(faceCount));
            return selection;
        }
        for (long face = first; face <= last; ++face)
            chosen[static_cast<std::size_t>(face)] = true;
    }
    // Walking the marks in order gives ascending face numbers, each once, however the ranges
    // overlapped.
    for (std::size_t face = 0; face < faceCount; ++face)
        if (chosen[face] && matches(spec, triangles[face]))
            selection.faces.push_back(static_cast<int>(face));
    return selection;
}
