// PackageManifest: the text description from which the package writer makes one package file. One directive per
// line; '#' starts a comment line:
//   package <id>                      the package ID
//   revision <number>                 the package revision (0 when absent)
//   checksum                          protect the file with its CRC-32
//   resource <TYPE> <id> <file>       an entry of the kind named as in ResourceType, its bytes taken from the file;
//                                     an ANIMATION or GRAPH from a ".xml" file is converted into its native form first
//   text <id> <value...>              a text entry; the value is the rest of the line
//   graph <resource id> [<parent id>] a graph instance: the graph resource that loading the package attaches under
//                                     the node of the parent ID (the root when absent), once
// Files are named relative to the manifest's folder and must stay inside it.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"

#include <string>
#include <vector>

namespace Vesk::Resource
{
struct ManifestResource
{
    IEnums::ResourceType type;
    String id;
    String path; // resolved inside the manifest's folder
};

struct ManifestText
{
    String id;
    String value;
};

struct ManifestGraphInstance
{
    String resourceId;
    String parentNodeId;
};

class PackageManifest
{
public:
    // False with a message naming the line for an unreadable file or a bad directive.
    Bool Read(const String& fileName, std::string& error);

    String id;
    UInt32 revision = 0;
    Bool checksum = false;
    std::vector<ManifestResource> resources;
    std::vector<ManifestText> texts;
    std::vector<ManifestGraphInstance> graphInstances;
};
} // namespace Vesk::Resource
