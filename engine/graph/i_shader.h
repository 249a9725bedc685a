// Vesk::Graph::IShader: a shader node, the source of the video shader objects of one or both stages (vertex,
// fragment) that shader programs link. A shader node made from a shader resource also tells which resource it was
// made from, so that shader parameters can learn the types of the uniforms they set.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Resource
{
class IShader;
}

namespace Vesk::Video
{
class IShader;
}

namespace Vesk::Graph
{
class INode;

class IShader
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // The video shader of the stage (VERTEX or FRAGMENT): the node's own while it has a valid one, else its fallback
    // shader's; null when neither gives the stage.
    virtual Video::IShader* GetShaderObject(IEnums::ShaderType stage) const = 0;
    // A number that differs for every video shader a shader node makes, for the one GetShaderObject gives (0 for
    // none): a program tells a shader node set up again by it, since a new object may reuse a freed one's address.
    virtual UInt64 GetShaderObjectGeneration(IEnums::ShaderType stage) const = 0;
    // The resource the node was made from; null for a shader given by its source text.
    virtual const Resource::IShader* GetShaderResource() const = 0;
    virtual ~IShader() = default;
};
} // namespace Vesk::Graph
