#include "import_script.h"

#include "no_case.h"
#include "path_names.h"
#include "used_materials.h"

#include <cctype>

namespace {

// The pair's title without "_d", as a name the script compiler takes.
std::string meshNameOf(const std::string& dataPath)
{
    std::string title(fileNameOf(dataPath));
    title = title.substr(0, title.rfind('.'));
    if (title.size() > 2 && endsWithNoCase(title, "_d"))
        title.resize(title.size() - 2);
    for (char& c : title)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            c = '_';
    if (title.empty() || std::isdigit(static_cast<unsigned char>(title[0])))
        title = "Mesh" + title;
    return title;
}

// A value as the script reader reads it back: quoted when it holds what
// would end it or start a comment. writableValue tells which values have a
// spelling at all.
std::string scriptValue(const std::string& text)
{
    const bool plain = !text.empty() && text.front() != '"' && text.find_first_of(" \t\r\f\v=") == std::string::npos &&
                       text.find("//") == std::string::npos && text.find("/*") == std::string::npos;
    return plain ? text : '"' + text + '"';
}

// The scale games' own scripts give each layout. Packed Z has half the
// precision of X and Y, so it scales twice as much; 16-bit fields count
// 1/256 of a unit on every axis.
const char* meshMapScale(AnimLayout layout)
{
    return layout == AnimLayout::Int16 ? "X=0.00390625 Y=0.00390625 Z=0.00390625" : "X=0.1 Y=0.1 Z=0.2";
}

} // namespace

bool writableValue(const std::string& text)
{
    for (const char c : text)
        if (c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::string sequenceLine(const std::string& meshName, const MeshSequence& sequence)
{
    std::string line = "#exec MESH SEQUENCE MESH=" + scriptValue(meshName) + " SEQ=" + scriptValue(sequence.name) +
                       " STARTFRAME=" + std::to_string(sequence.firstFrame) +
                       " NUMFRAMES=" + std::to_string(sequence.frameCount);
    if (!sequence.rate.empty())
        line += " RATE=" + sequence.rate;
    if (!sequence.group.empty())
        line += " GROUP=" + scriptValue(sequence.group);
    return line;
}

void writeImportScript(std::ostream& out, const ModelStore& store)
{
    const std::string mesh = meshNameOf(store.dataPath);
    const std::string dataName(fileNameOf(store.dataPath));
    const std::string animName(fileNameOf(store.animPath));
    out << "// A starting import script for " << dataName << " and " << animName
        << ".\n"
        << "// Save it as Classes\\" << mesh << ".uc of the package, with the pair and its skins in Models\\.\n"
        << "class " << mesh << " extends Actor;\n\n"
        << "#exec MESH IMPORT MESH=" << mesh << " ANIVFILE=" << scriptValue("MODELS\\" + animName)
        << " DATAFILE=" << scriptValue("MODELS\\" + dataName) << " X=0 Y=0 Z=0\n"
        << "#exec MESH ORIGIN MESH=" << mesh << " X=0 Y=0 Z=0 PITCH=0 YAW=0 ROLL=0\n"
        << sequenceLine(mesh, {"All", 0, store.frameCount()}) << "\n\n"
        << "#exec MESHMAP NEW MESHMAP=" << mesh << " MESH=" << mesh << '\n'
        << "#exec MESHMAP SCALE MESHMAP=" << mesh << ' ' << meshMapScale(store.animLayout()) << '\n';
    for (const std::uint8_t material : usedMaterials(store.triangles, store.heldFaceCount())) {
        const std::string texture = mesh + "Skin" + std::to_string(material);
        out << "\n#exec TEXTURE IMPORT NAME=" << texture << " FILE=MODELS\\" << texture << ".pcx GROUP=Skins\n"
            << "#exec MESHMAP SETTEXTURE MESHMAP=" << mesh << " NUM=" << int{material} << " TEXTURE=" << texture
            << '\n';
    }
}
