// polyvane-cli: inspect, check, batch-edit and export models from the command
// line. Only the parsing lives here; each command is in its own file.

#include "attribute_names.h"
#include "commands.h"
#include "exit_status.h"
#include "face_selector.h"
#include "file_error.h"
#include "file_io.h"
#include "program_entry.h"
#include "usage_error.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <new>
#include <optional>

namespace {

const char* const kModelHelp = "either file of a model pair (NAME_d.3d or NAME_a.3d, or two files a package script pairs)";
// The frame count is 16 bits wide.
constexpr long kMaxFrameNumber = 65534;

// A CLI11 check returns an empty string for text it accepts and the error message otherwise. This
// one parses only to test; parseAndRun parses the same text again to get the value.
std::string checkFaceSelector(const std::string& text)
{
    return parseFaceSelector(text) ? "" : "not a face list: give " + faceSelectorHint();
}

// style, flags, material, weapon: the parts a restore gives back.
std::optional<RestoreParts> parseRestoreParts(const std::string& text)
{
    // The parts all start switched off, so that only the named ones end up set.
    RestoreParts parts{false, false, false, false};
    std::size_t start = 0;
    // The loop also runs when start equals the size, which yields an empty word and so rejects
    // both "" and "style,". For "style,flags" the words start at 0 and 6; start then becomes 12,
    // past the size of 11, and the loop ends.
    while (start <= text.size()) {
        // min turns npos into the end of the text, so the last word needs no case of its own.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string word = text.substr(start, comma - start);
        if (word == "style")
            parts.style = true;
        else if (word == "flags")
            parts.flags = true;
        else if (word == "material")
            parts.material = true;
        else if (word == "weapon")
            parts.weapon = true;
        else
            return std::nullopt;
        start = comma + 1;
    }
    return parts;
}

std::string checkRestoreParts(const std::string& text)
{
    return parseRestoreParts(text) ? "" : "not a list of parts: give style, flags, material and weapon, comma-separated";
}

std::string checkStyleValue(const std::string& text)
{
    return parseStyleValue(text) ? "" : "not a style: give a number 0-15 or one of " + styleNameList();
}

// Bound to text and read with parseDecimal: CLI11's own integer reading
// takes 010 for octal and 0x10 for hex, and modders zero-pad numbers.
CLI::Validator decimalNumber(const std::string& what, long max)
{
    // The range serves twice: in the error message and as the description that the help shows for
    // the option.
    const std::string range = "0-" + std::to_string(max);
    return CLI::Validator(
        [what, max, range](std::string& text) {
            // The test is whether there is a result, not what it is, so 0 is accepted. what and
            // range are captured by copy, because the validator is used long after decimalNumber
            // has returned.
            return parseDecimal(text, max) ? "" : "not " + what + ": give a decimal number " + range;
        },
        range);
}

std::string checkGameName(const std::string& text)
{
    return gameNamed(text) ? "" : "not a game: give one of " + gameNameList();
}

std::string commandName(const CLI::App& app)
{
    // Without a filter, get_subcommands gives the commands met during the parse. The list is empty
    // when parsing failed before a command was recognised, and the name is then empty too.
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    return chosen.empty() ? "" : chosen.front()->get_name();
}

std::string commandList(const CLI::App& app)
{
    std::string list;
    // Passing an empty filter picks the other overload, which gives the commands that were added,
    // whether or not they were on the command line.
    for (const CLI::App* command : app.get_subcommands({}))
        list += (list.empty() ? "" : ", ") + command->get_name();
    return list;
}

// CLI11 takes any word that starts with a dash for an option, and when it is
// none it often tells only that the file is missing.
std::optional<std::string> unknownOption(const CLI::App& command, int argc, char** argv)
{
    // argv[0] is the program and argv[1] the place of the command, so its options start at 2.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        // A lone dash, and a dash followed by a digit such as -5, are passed over as values.
        if (arg.size() < 2 || arg[0] != '-' || (arg[1] >= '0' && arg[1] <= '9'))
            continue;
        // --format=csv is looked up as --format; with the value still attached, a known option
        // would be reported as unknown.
        const std::string name = arg.substr(0, arg.find('='));
        if (!command.get_option_no_throw(name) && name != "-h" && name != "--help")
            return "unknown option " + arg + (arg[1] == '-' ? "" : " (a file name that starts with - goes after --)");
    }
    return std::nullopt;
}

// The message for a command line that did not parse, in our words where
// CLI11's would mislead.
std::string usageMessage(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv)
{
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    // Without a command there are three cases. A first word that is no option is named as an
    // unknown command, a first word with a dash keeps CLI11's message, and an empty command line
    // gets the list of commands.
    if (chosen.empty()) {
        const std::string commands = "give one of the commands " + commandList(app);
        if (argc > 1 && argv[1][0] != '-')
            return std::string("unknown command ") + argv[1] + ": " + commands;
        return argc > 1 ? error.what() : commands;
    }
    // An unknown option takes precedence over whatever CLI11 complained about; its message stands
    // only when no such option is found.
    return unknownOption(*chosen.front(), argc, argv).value_or(error.what());
}

// Declares the commands, parses the command line into local variables and runs the command that
// was chosen. CLI11 keeps references to the bound variables, so they must all live in this scope
// until the parse is over. Options that need converting are bound to strings and turned into typed
// fields afterwards; those conversions dereference their results untested, relying on the
// validator having accepted the same text.
int parseAndRun(int argc, char** argv)
{
    // Reports, CSV, JSON and messages end their lines with LF on every system.
    setBinaryMode(stdout);
    setBinaryMode(stderr);
    CLI::App app{"Inspect, check, batch-edit and export Unreal vertex-mesh models.", "polyvane-cli"};
    app.set_version_flag("--version", "1.0");
    // On Windows CLI11 would take "/path/x_d.3d" for a "/option"; subcommands
    // copy this setting when they are added.
    app.allow_windows_style_options(false);
    // Exactly one command has to be given; a run without one is a parse error, which usageMessage
    // puts into words.
    app.require_subcommand(1);

    InfoOptions info;
    CLI::App* infoCommand = app.add_subcommand("info", "Sizes, counts and warnings of a model pair");
    infoCommand->add_option("MODEL", info.model, kModelHelp)->required();
    infoCommand->add_flag("--json", info.json, "Print the report as JSON");
    infoCommand->add_flag("--strict", info.strict, "Exit with status 3 when there is anything to warn about");

    FacesOptions faces;
    // Shared by faces and check. Their IsMember lists hold the same three keys, so at() finds an
    // entry after the parse; a new format has to be added in each of these places.
    const std::map<std::string, TableFormat> formats{
        {"text", TableFormat::Text}, {"csv", TableFormat::Csv}, {"json", TableFormat::Json}};
    CLI::App* facesCommand = app.add_subcommand("faces", "One row per face, as the face list shows it");
    facesCommand->add_option("MODEL", faces.model, kModelHelp)->required();
    std::string format = "text";
    facesCommand->add_option("--format", format, "text, csv or json")->check(CLI::IsMember({"text", "csv", "json"}));

    SetOptions set;
    std::string faceSelector;
    std::string style;
    // One text per flag, in the order of kFlagNames. The same index ties together the option's
    // name, its text here, its entry in flagOptions and its entry in set.edit.flags.
    std::array<std::string, kFlagCount> flags;
    std::string material;
    std::string output;
    CLI::App* setCommand =
        app.add_subcommand("set", "Change only the named attributes of chosen faces and write the data file");
    setCommand->add_option("MODEL", set.model, kModelHelp)->required();
    // Not marked as required, because --from can take its place; which of the two was given is
    // sorted out after the parse.
    CLI::Option* facesOption =
        setCommand->add_option("--faces", faceSelector, "SPEC: " + faceSelectorHint())->check(checkFaceSelector, "SPEC");
    std::string setFrom;
    CLI::Option* setFromOption = setCommand->add_option(
        "--from", setFrom, "FACES.csv|json: lay the style, flags and material columns of a faces export on, row by row");
    CLI::Option* styleOption = setCommand->add_option("--style", style, "a style number 0-15 or one of " + styleNameList())
                                   ->check(checkStyleValue, "VALUE");
    std::array<CLI::Option*, kFlagCount> flagOptions{};
    for (std::size_t i = 0; i < kFlagCount; ++i)
        flagOptions[i] = setCommand->add_option(std::string("--") + kFlagNames[i].name, flags[i], "on sets the flag, off clears it")
                             ->check(CLI::IsMember({"on", "off"}));
    // 255 is the largest number that fits the uint8_t it is later cast to.
    CLI::Option* materialOption =
        setCommand->add_option("--material", material, "a material number")->check(decimalNumber("a material number", 255));
    CLI::Option* outputOption =
        setCommand->add_option("--output", output, "write here instead of over the data file");
    setCommand->add_flag("--dry-run", set.dryRun, "tell how many faces would change; write nothing");

    RestoreOptions restore;
    CLI::App* restoreCommand = app.add_subcommand(
        "restore", "Give a pair back the style, flags, materials and weapon triangle of a reference, matching faces by geometry");
    restoreCommand->add_option("TARGET", restore.target, kModelHelp)->required();
    restoreCommand->add_option("--from", restore.reference,
                               "REFERENCE: either file of another pair, a faces export (.csv or .json), or FILE.u:MESH")
        ->required();
    std::string restoreFrame = "0";
    restoreCommand->add_option("--frame", restoreFrame, "N: the frame whose positions are compared (0)")
        ->check(decimalNumber("a frame number", kMaxFrameNumber));
    restoreCommand->add_flag("--dry-run", restore.dryRun, "report only; write nothing");
    std::string restoreOutput;
    CLI::Option* restoreOutputOption =
        restoreCommand->add_option("--output", restoreOutput, "write here (NAME_d.3d) instead of over the target");
    // A default must be text that its parser accepts: CLI11 runs a check only on what the user
    // typed, and the conversion after the parse does not test its result.
    std::string restoreWhat = "style,flags,material,weapon";
    restoreCommand->add_option("--what", restoreWhat, "a comma list of style, flags, material, weapon (all)")
        ->check(checkRestoreParts, "LIST");
    restoreCommand->add_flag("--mirror", restore.mirror, "match the reference mirrored (X negated, corners B and C swapped)");
    std::string restoreFormat = "text";
    restoreCommand->add_option("--format", restoreFormat, "text or json")->check(CLI::IsMember({"text", "json"}));

    FrameOptions frame;
    CLI::App* frameCommand = app.add_subcommand("frame", "Write one animation frame as a Wavefront OBJ and its material library");
    // Positionals are filled in the order they are added, so MODEL has to be declared ahead of N.
    frameCommand->add_option("MODEL", frame.model, kModelHelp)->required();
    std::string frameNumber;
    frameCommand->add_option("N", frameNumber, "frame number, from 0")
        ->required()
        ->check(decimalNumber("a frame number", kMaxFrameNumber));
    frameCommand->add_option("--obj", frame.objPath, "the OBJ file to write")->required();

    SeqOptions seq;
    CLI::App* seqCommand = app.add_subcommand("seq", "Print the MESH SEQUENCE lines of the package's import script");
    seqCommand->add_option("MODEL", seq.model, kModelHelp)->required();
    std::string seqMesh;
    CLI::Option* seqMeshOption = seqCommand->add_option(
        "--mesh", seqMesh, "NAME: the sequences of this mesh of the pair (info lists them); the first by default");

    ModelOptions uc;
    CLI::App* ucCommand = app.add_subcommand("uc", "Write a starting import script for the pair to stdout");
    ucCommand->add_option("MODEL", uc.model, kModelHelp)->required();

    CheckOptions check;
    CLI::App* checkCommand = app.add_subcommand(
        "check", "Everything the game's engine silently breaks on, for model files, package folders or any folders");
    checkCommand->add_option("PATH", check.paths,
                             "a model file (either of a pair), a package folder (the pairs its scripts import) or any "
                             "folder (searched for pairs to the bottom)")
        ->required();
    std::string game = "unreal";
    checkCommand->add_option("--game", game, "the game whose rules apply: " + gameNameList() + " (default unreal)")
        ->check(checkGameName, "GAME");
    std::string checkFormat = "text";
    checkCommand->add_option("--format", checkFormat, "text, csv or json")
        ->check(CLI::IsMember({"text", "csv", "json"}));
    checkCommand->add_flag("--strict", check.strict, "Exit with status 3 on any warning too, not only on errors");

    PackageListOptions packageList;
    CLI::App* packageCommand =
        app.add_subcommand("package", "List every export of package files (.u / .utx), meshes with their counts");
    packageCommand->add_option("FILE", packageList.files, "package files")->required();
    packageCommand->add_flag("--json", packageList.json, "Print the listing as JSON");

    ExtractOptions extract;
    CLI::App* extractCommand = app.add_subcommand(
        "extract", "Write a package file's meshes as model pairs with their import script and skins");
    extractCommand->add_option("FILE", extract.file, "a package file (.u / .utx)")->required();
    // Takes the words left over once FILE has been filled, so it has to be added after it.
    extractCommand->add_option("MESH", extract.meshes, "the meshes to extract (all when none is named)");
    extractCommand->add_option("--out", extract.outFolder, "the folder to write Models/, Classes/ and Textures/ into")
        ->required();
    // Each --search takes one folder. If extra arguments were allowed, a mesh name after the
    // folder, as in "--search Textures Skaarj", would be taken for a second folder.
    extractCommand->add_option("--search", extract.searchFolders,
                               "a folder of package files to look for the skins in (may be given again)")
        ->allow_extra_args(false);
    extractCommand->add_flag("--force", extract.force, "overwrite files that are already there");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with the exit code for success. app.exit
        // prints what was asked for and returns that code, so these do not count as usage errors.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error); // --help, --version
        return reportUsageError(std::cerr, commandName(app), usageMessage(app, error, argc, argv));
    }

    // An App tests true when its command was on the command line, and an Option when it was given.
    // One command is parsed at most, so the order of these branches does not matter, and set is
    // what remains once the others have been ruled out.
    if (*infoCommand)
        return runInfo(info, std::cout, std::cerr);
    if (*facesCommand) {
        faces.format = formats.at(format);
        return runFaces(faces, std::cout, std::cerr);
    }
    if (*frameCommand) {
        // The validator accepted this text with the same limit, so there is a value to
        // dereference, and at most 65534 it fits an int.
        frame.frame = static_cast<int>(*parseDecimal(frameNumber, kMaxFrameNumber));
        return runFrame(frame, std::cout, std::cerr);
    }
    if (*seqCommand) {
        // The option is tested and not its text, so seq.mesh keeps its initial state unless --mesh
        // was given. The --output options are handled the same way.
        if (*seqMeshOption)
            seq.mesh = seqMesh;
        return runSeq(seq, std::cout, std::cerr);
    }
    if (*ucCommand)
        return runUc(uc, std::cout, std::cerr);
    if (*checkCommand) {
        check.game = *gameNamed(game);
        check.format = formats.at(checkFormat);
        return runCheck(check, std::cout, std::cerr);
    }
    if (*packageCommand)
        return runPackageList(packageList, std::cout, std::cerr);
    if (*extractCommand)
        return runExtract(extract, std::cout, std::cerr);
    if (*restoreCommand) {
        restore.frame = static_cast<int>(*parseDecimal(restoreFrame, kMaxFrameNumber));
        if (*restoreOutputOption)
            restore.output = restoreOutput;
        restore.what = *parseRestoreParts(restoreWhat);
        restore.json = restoreFormat == "json";
        return runRestore(restore, std::cout, std::cerr);
    }

    // The two forms of set part here. A faces export brings its own rows and values, so the
    // options that choose or change faces are refused beside it, while --output and --dry-run work
    // with both forms.
    if (*setFromOption) {
        if (*facesOption || *styleOption || *materialOption ||
            std::any_of(flagOptions.begin(), flagOptions.end(), [](const CLI::Option* o) { return bool(*o); }))
            return reportUsageError(std::cerr, "set", "--from takes the changes from the file: give no --faces or attribute options");
        set.from = setFrom;
        if (*outputOption)
            set.output = output;
        return runSet(set, std::cout, std::cerr);
    }
    if (!*facesOption)
        return reportUsageError(std::cerr, "set", "--faces is required: give " + faceSelectorHint() + ", or --from FACES");
    // Reached only when --faces was given, so checkFaceSelector has already accepted this text.
    set.faces = *parseFaceSelector(faceSelector);
    if (*styleOption)
        set.edit.style = static_cast<std::uint8_t>(*parseStyleValue(style));
    // A flag that was not named is skipped rather than stored as false, since only an explicit off
    // asks for the flag to be cleared.
    for (std::size_t i = 0; i < kFlagCount; ++i)
        if (*flagOptions[i])
            set.edit.flags[i] = flags[i] == "on";
    if (*materialOption)
        set.edit.material = static_cast<std::uint8_t>(*parseDecimal(material, 255));
    if (*outputOption)
        set.output = output;
    // --faces on its own parses without an error, so an edit that changes nothing has to be caught
    // here, before runSet is called.
    if (set.edit.empty())
        return reportUsageError(std::cerr, "set", "nothing to change: give --style, a flag option or --material");
    return runSet(set, std::cout, std::cerr);
}

} // namespace

// Runs parseAndRun, turns an exception that escapes it into a message on stderr and ExitFileError,
// and checks last that stdout took everything.
int main(int argc, char** argv)
{
    int status = ExitDone;
    try {
        // Built inside the try, so that an exception from it is reported like one from a command.
        // parseAndRun works on the argc and argv it hands out, so it has to live until that call
        // returns.
        ProgramArguments arguments(argc, argv);
        showUtf8OnConsole();
        status = parseAndRun(arguments.argc(), arguments.argv());
    } catch (const std::bad_alloc&) {
        std::cerr << fileErrorText(ErrOutOfMemory) << '\n';
        return ExitFileError;
    } catch (...) {
        std::cerr << unexpectedErrorText("polyvane-cli") << '\n';
        return ExitFileError;
    }
    // Output that did not all arrive is no result a script may take.
    if (!std::cout.flush()) {
        std::cerr << "polyvane-cli: could not write the output\n";
        return ExitFileError;
    }
    // The command's own status counts only once the flush has succeeded; a failed flush replaces
    // even ExitDone.
    return status;
}
