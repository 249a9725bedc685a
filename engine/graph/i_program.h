// Vesk::Graph::IProgram: a program node, fixed-function or shader based, that a material draws with. Materials hold
// it by id and hand its video program object to their own video material.
// Vesk::Graph::IFixedProgram: the program of the fixed-function pipeline.
// Vesk::Graph::IShaderProgram: a program linked from a vertex and a fragment shader node.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Video
{
class IProgram;
}

namespace Vesk::Graph
{
class INode;
class IShader;

class IProgram
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Null until the program's Init made it.
    virtual Video::IProgram* GetProgramObject() const = 0;
    virtual ~IProgram() = default;
};

class IFixedProgram : public IProgram
{
};

class IShaderProgram : public IProgram
{
public:
    // The shader node of the stage (VERTEX or FRAGMENT); null before Init.
    virtual IShader* GetShader(IEnums::ShaderType stage) const = 0;
};
} // namespace Vesk::Graph
