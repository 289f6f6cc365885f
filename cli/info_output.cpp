/*
 * Shows one finished ModelReport either as aligned text or as an ordered JSON object, and works
 * out nothing about the model itself. Both forms leave out styles and materials that no face has
 * but list each flag even at zero, and both hand the package part to separate helpers. The text
 * goes straight to the stream, while the JSON is returned for the caller to serialise.
 */
#include "info_output.h"

#include "face_attributes.h"
#include "package_output.h"

#include <iomanip>

namespace {

void printLine(std::ostream& out, const char* label, const std::string& value)
{
    // setw holds for the next item alone, so only the label is padded. The longest label here,
    // "Animation file:", has 15 characters and still keeps one space before its value.
    out << std::left << std::setw(16) << label << value << '\n';
}

// The same words serve the text and the JSON, so a change here also changes a value that scripts
// may read.
const char* layoutName(AnimLayout layout)
{
    return layout == AnimLayout::Int16 ? "16-bit" : "packed";
}

std::string fileLine(const std::string& path, std::uintmax_t size)
{
    return path + " (" + std::to_string(size) + " bytes)";
}

} // namespace

void printInfoText(std::ostream& out, const ModelReport& report)
{
    printLine(out, "Data file:", fileLine(report.dataPath, report.sizes.data));
    printLine(out, "Animation file:", fileLine(report.animPath, report.sizes.anim));
    printLine(out, "Faces:", std::to_string(report.faceCount));
    printLine(out, "Vertices:", std::to_string(report.vertexCount));
    printLine(out, "Frames:", std::to_string(report.frameCount));
    printLine(out, "Frame size:", std::to_string(report.frameSizeField));
    printLine(out, "Layout:", layoutName(report.layout));

    out << "Faces per style:\n";
    // left and right stay in force on the stream until changed, so each row sets both again: the
    // number to the right, the style text to the left.
    for (std::size_t style = 0; style < report.facesPerStyle.size(); ++style)
        if (report.facesPerStyle[style] != 0)
            out << "  " << std::right << std::setw(2) << style << "  " << std::left << std::setw(42)
                << styleText(static_cast<std::uint8_t>(style)) << report.facesPerStyle[style] << '\n';
    out << "Faces per flag:\n";
    for (std::size_t i = 0; i < kFlagCount; ++i)
        out << "  " << std::left << std::setw(14) << kFlagNames[i].name << report.facesPerFlag[i] << '\n';
    out << "Faces per material:\n";
    for (std::size_t material = 0; material < report.facesPerMaterial.size(); ++material)
        if (report.facesPerMaterial[material] != 0)
            out << "  " << std::right << std::setw(3) << material << "  " << report.facesPerMaterial[material] << '\n';
    printPackageText(out, report.package, report.packageMeshes, report.facesPerMaterial, report.frameCount);

    if (report.warnings.empty()) {
        out << "No warnings\n";
        return;
    }
    // A partly loaded model shows up here, as buildModelReport adds its "incomplete" message
    // before it runs the checks.
    out << "Warnings:\n";
    for (const ReportWarning& warning : report.warnings)
        out << "  " << warning.message << '\n';
}

nlohmann::ordered_json infoJson(const ModelReport& report)
{
    // Made an array from the start, so that a model without faces gives [] and not null.
    nlohmann::ordered_json styles = nlohmann::ordered_json::array();
    for (std::size_t style = 0; style < report.facesPerStyle.size(); ++style)
        if (report.facesPerStyle[style] != 0)
            styles.push_back({{"style", style},
                              {"text", styleText(static_cast<std::uint8_t>(style))},
                              {"faces", report.facesPerStyle[style]}});
    nlohmann::ordered_json flags = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kFlagCount; ++i)
        flags[kFlagNames[i].name] = report.facesPerFlag[i];
    nlohmann::ordered_json materials = nlohmann::ordered_json::array();
    for (std::size_t material = 0; material < report.facesPerMaterial.size(); ++material)
        if (report.facesPerMaterial[material] != 0)
            materials.push_back({{"material", material}, {"faces", report.facesPerMaterial[material]}});
    nlohmann::ordered_json warnings = nlohmann::ordered_json::array();
    // A braced list made up of pairs that start with a string becomes a JSON object, so each
    // warning is one object with a kind and a message.
    for (const ReportWarning& warning : report.warnings)
        warnings.push_back({{"kind", warning.kind}, {"message", warning.message}});

    // ordered_json keeps the keys as they are written here rather than sorting them. When complete
    // is false, facesRead and framesRead tell how much arrived, next to the counts the headers
    // give.
    return {
        {"dataFile", {{"path", report.dataPath}, {"size", report.sizes.data}}},
        {"animFile", {{"path", report.animPath}, {"size", report.sizes.anim}}},
        {"complete", report.stage == LoadStage::Complete},
        {"faceCount", report.faceCount},
        {"vertexCount", report.vertexCount},
        {"frameCount", report.frameCount},
        {"frameSizeField", report.frameSizeField},
        {"layout", layoutName(report.layout)},
        {"facesRead", report.facesRead},
        {"framesRead", report.framesRead},
        {"styles", styles},
        {"flags", flags},
        {"materials", materials},
        {"warnings", warnings},
        {"package", packageJson(report.package, report.packageMeshes, report.facesPerMaterial)},
    };
}
