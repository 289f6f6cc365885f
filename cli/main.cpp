// polyvane-cli: inspect, check, batch-edit and export models from the command
// line. Only the parsing lives here; each command is in its own file.

#include "attribute_names.h"
#include "commands.h"
#include "exit_status.h"
#include "face_selector.h"
#include "usage_error.h"

#include <CLI/CLI.hpp>

#include <array>
#include <iostream>
#include <map>

namespace {

const char* const kModelHelp = "either file of a model pair (NAME_d.3d or NAME_a.3d)";

std::string checkFaceSelector(const std::string& text)
{
    return parseFaceSelector(text) ? "" : "not a face list: give " + faceSelectorHint();
}

std::string checkStyleValue(const std::string& text)
{
    return parseStyleValue(text) ? "" : "not a style: give a number 0-15 or one of " + styleNameList();
}

std::string commandName(const CLI::App& app)
{
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    return chosen.empty() ? "" : chosen.front()->get_name();
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Inspect, check, batch-edit and export Unreal vertex-mesh models.", "polyvane-cli"};
    app.set_version_flag("--version", "1.0");
    app.require_subcommand(1);

    InfoOptions info;
    CLI::App* infoCommand = app.add_subcommand("info", "Sizes, counts and warnings of a model pair");
    infoCommand->add_option("MODEL", info.model, kModelHelp)->required();
    infoCommand->add_flag("--json", info.json, "Print the report as JSON");
    infoCommand->add_flag("--strict", info.strict, "Exit with status 3 when there is anything to warn about");

    FacesOptions faces;
    const std::map<std::string, TableFormat> formats{
        {"text", TableFormat::Text}, {"csv", TableFormat::Csv}, {"json", TableFormat::Json}};
    CLI::App* facesCommand = app.add_subcommand("faces", "One row per face, as the face list shows it");
    facesCommand->add_option("MODEL", faces.model, kModelHelp)->required();
    facesCommand->add_option("--format", faces.format, "text, csv or json")
        ->transform(CLI::CheckedTransformer(formats));

    SetOptions set;
    std::string faceSelector;
    std::string style;
    std::array<std::string, kFlagCount> flags;
    int material = 0;
    std::string output;
    CLI::App* setCommand =
        app.add_subcommand("set", "Change only the named attributes of chosen faces and write the data file");
    setCommand->add_option("MODEL", set.model, kModelHelp)->required();
    setCommand->add_option("--faces", faceSelector, "SPEC: " + faceSelectorHint())->required()->check(checkFaceSelector, "SPEC");
    CLI::Option* styleOption = setCommand->add_option("--style", style, "a style number 0-15 or one of " + styleNameList())
                                   ->check(checkStyleValue, "VALUE");
    std::array<CLI::Option*, kFlagCount> flagOptions{};
    for (std::size_t i = 0; i < kFlagCount; ++i)
        flagOptions[i] = setCommand->add_option(std::string("--") + kFlagNames[i].name, flags[i], "on sets the flag, off clears it")
                             ->check(CLI::IsMember({"on", "off"}));
    CLI::Option* materialOption =
        setCommand->add_option("--material", material, "a material number 0-255")->check(CLI::Range(0, 255));
    CLI::Option* outputOption =
        setCommand->add_option("--output", output, "write here instead of over the data file");
    setCommand->add_flag("--dry-run", set.dryRun, "tell how many faces would change; write nothing");

    FrameOptions frame;
    CLI::App* frameCommand = app.add_subcommand("frame", "Write one animation frame as a Wavefront OBJ and its material library");
    frameCommand->add_option("MODEL", frame.model, kModelHelp)->required();
    frameCommand->add_option("N", frame.frame, "frame number, from 0")->required()->check(CLI::NonNegativeNumber);
    frameCommand->add_option("--obj", frame.objPath, "the OBJ file to write")->required();

    ModelOptions seq;
    CLI::App* seqCommand = app.add_subcommand("seq", "Print the MESH SEQUENCE lines of the package's import script");
    seqCommand->add_option("MODEL", seq.model, kModelHelp)->required();

    ModelOptions uc;
    CLI::App* ucCommand = app.add_subcommand("uc", "Write a starting import script for the pair to stdout");
    ucCommand->add_option("MODEL", uc.model, kModelHelp)->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error); // --help, --version
        return reportUsageError(std::cerr, commandName(app), error.what());
    }

    if (*infoCommand)
        return runInfo(info, std::cout, std::cerr);
    if (*facesCommand)
        return runFaces(faces, std::cout, std::cerr);
    if (*frameCommand)
        return runFrame(frame, std::cout, std::cerr);
    if (*seqCommand)
        return runSeq(seq, std::cout, std::cerr);
    if (*ucCommand)
        return runUc(uc, std::cout, std::cerr);

    set.faces = *parseFaceSelector(faceSelector);
    if (*styleOption)
        set.edit.style = static_cast<std::uint8_t>(*parseStyleValue(style));
    for (std::size_t i = 0; i < kFlagCount; ++i)
        if (*flagOptions[i])
            set.edit.flags[i] = flags[i] == "on";
    if (*materialOption)
        set.edit.material = static_cast<std::uint8_t>(material);
    if (*outputOption)
        set.output = output;
    if (set.edit.empty())
        return reportUsageError(std::cerr, "set", "nothing to change: give --style, a flag option or --material");
    return runSet(set, std::cout, std::cerr);
}
