// Vesk::Graph::IProgram: a program node, fixed-function or shader based, that a material draws with. Materials hold
// it by id and hand its video program object to their own video material.
// Vesk::Graph::IFixedProgram: the program of the fixed-function pipeline.
#pragma once

namespace Vesk::Video
{
class IProgram;
}

namespace Vesk::Graph
{
class INode;

class IProgram
{
public:
    virtual INode* GetNodeInterface() = 0;
    virtual const INode* GetNodeInterface() const = 0;
    // Null until the program's Init made it.
    virtual Video::IProgram* GetProgramObject() const = 0;
    virtual ~IProgram() = default;
};

class IFixedProgram : public IProgram
{
};
} // namespace Vesk::Graph
