#include "import_script.h"

#include "used_materials.h"

#include <cctype>

namespace {

std::string fileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pair's title without "_d", as a name the script compiler takes.
std::string meshNameOf(const std::string& dataPath)
{
    std::string title = fileName(dataPath);
    title = title.substr(0, title.rfind('.'));
    if (title.size() > 2 && (title.compare(title.size() - 2, 2, "_d") == 0 || title.compare(title.size() - 2, 2, "_D") == 0))
        title.resize(title.size() - 2);
    for (char& c : title)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            c = '_';
    if (title.empty() || std::isdigit(static_cast<unsigned char>(title[0])))
        title = "Mesh" + title;
    return title;
}

// A value with white space in it is quoted, as the script reader expects.
std::string scriptValue(const std::string& text)
{
    return text.find_first_of(" \t") == std::string::npos ? text : '"' + text + '"';
}

} // namespace

std::string sequenceLine(const std::string& meshName, const MeshSequence& sequence)
{
    return "#exec MESH SEQUENCE MESH=" + meshName + " SEQ=" + sequence.name + " STARTFRAME=" +
           std::to_string(sequence.firstFrame) + " NUMFRAMES=" + std::to_string(sequence.frameCount);
}

void writeImportScript(std::ostream& out, const ModelStore& store)
{
    const std::string mesh = meshNameOf(store.dataPath);
    out << "// A starting import script for " << fileName(store.dataPath) << " and " << fileName(store.animPath)
        << ".\n"
        << "// Save it as Classes\\" << mesh << ".uc of the package, with the pair and its skins in Models\\.\n"
        << "class " << mesh << " extends Actor;\n\n"
        << "#exec MESH IMPORT MESH=" << mesh << " ANIVFILE=" << scriptValue("MODELS\\" + fileName(store.animPath))
        << " DATAFILE=" << scriptValue("MODELS\\" + fileName(store.dataPath)) << " X=0 Y=0 Z=0\n"
        << "#exec MESH ORIGIN MESH=" << mesh << " X=0 Y=0 Z=0 PITCH=0 YAW=0 ROLL=0\n"
        << sequenceLine(mesh, {"All", 0, store.frameCount()}) << "\n\n"
        << "#exec MESHMAP NEW MESHMAP=" << mesh << " MESH=" << mesh << '\n'
        // Z is packed at half the precision of X and Y, so it scales twice as much.
        << "#exec MESHMAP SCALE MESHMAP=" << mesh << " X=0.1 Y=0.1 Z=0.2\n";
    for (const std::uint8_t material : usedMaterials(store.triangles, store.heldFaceCount())) {
        const std::string texture = mesh + "Skin" + std::to_string(material);
        out << "\n#exec TEXTURE IMPORT NAME=" << texture << " FILE=MODELS\\" << texture << ".pcx GROUP=Skins\n"
            << "#exec MESHMAP SETTEXTURE MESHMAP=" << mesh << " NUM=" << int{material} << " TEXTURE=" << texture
            << '\n';
    }
}
