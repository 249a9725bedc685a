#include "tools/package_writer/package_manifest.h"

#include "engine/base/data.h"
#include "engine/base/paths.h"
#include "engine/resource/entry_path.h"

#include <cstring>
#include <sstream>

namespace Vesk::Resource
{
namespace
{
struct TypeName
{
    const char* name;
    IEnums::ResourceType type;
};

constexpr TypeName kTypes[] = {
    {"BINARY", IEnums::ResourceType::BINARY}, {"ANIMATION", IEnums::ResourceType::ANIMATION},
    {"ATLAS", IEnums::ResourceType::ATLAS},   {"FONT", IEnums::ResourceType::FONT},
    {"GRAPH", IEnums::ResourceType::GRAPH},   {"IMAGE", IEnums::ResourceType::IMAGE},
    {"MESH", IEnums::ResourceType::MESH},     {"SHADER", IEnums::ResourceType::SHADER},
    {"AUDIO", IEnums::ResourceType::AUDIO},   {"ARCHIVE", IEnums::ResourceType::ARCHIVE},
    {"VIDEO", IEnums::ResourceType::VIDEO},   {"DICTIONARY", IEnums::ResourceType::DICTIONARY},
};
} // namespace

Bool PackageManifest::Read(const String& fileName, std::string& error)
{
    Data bytes;
    if (!Util::ReadFileToData(fileName, bytes, 0))
    {
        error = std::string(fileName.Begin()) + ": cannot read the manifest";
        return false;
    }
    const String folder = Util::GetFilePath(Util::NormalizePath(fileName));
    std::istringstream lines(std::string(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetByteSize()));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        const std::string where = std::string(fileName.Begin()) + ":" + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string directive;
        if (!(words >> directive) || directive[0] == '#')
        {
            continue;
        }
        if (directive == "package" && words >> directive)
        {
            id = directive.c_str();
        }
        else if (directive == "revision" && words >> revision)
        {
        }
        else if (directive == "checksum")
        {
            checksum = true;
        }
        else if (directive == "resource")
        {
            std::string type, entryId, file;
            if (!(words >> type >> entryId >> file))
            {
                error = where + "expected: resource <TYPE> <id> <file>";
                return false;
            }
            const TypeName* found = nullptr;
            for (const TypeName& candidate : kTypes)
            {
                found = type == candidate.name ? &candidate : found;
            }
            String path;
            if (found == nullptr)
            {
                error = where + "unknown resource type " + type;
                return false;
            }
            if (!ResolveEntryPath(folder, file.c_str(), path))
            {
                error = where + "file " + file + " lies outside the manifest's folder";
                return false;
            }
            resources.push_back({found->type, entryId.c_str(), path});
        }
        else if (directive == "graph" && words >> directive)
        {
            std::string parent;
            words >> parent;
            graphInstances.push_back({directive.c_str(), parent.c_str()});
        }
        else if (directive == "text" && words >> directive)
        {
            std::string value;
            std::getline(words >> std::ws, value);
            texts.push_back({directive.c_str(), value.c_str()});
        }
        else
        {
            error = where + "unknown or incomplete directive " + directive;
            return false;
        }
    }
    if (id.GetLength() == 0)
    {
        error = std::string(fileName.Begin()) + ": no package ID";
        return false;
    }
    return true;
}
} // namespace Vesk::Resource
