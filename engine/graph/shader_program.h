// Vesk::Graph::ShaderProgram: the program node linked from a vertex and a fragment shader node ("shaderId" names one
// node for both stages). At Init it creates the video program object of class "ShaderProgram" with the unit counts
// of the program base and the two stages' video shaders. When the link fails and a fallback program is named, the
// fallback's video program is the one materials draw with.
#pragma once

#include "engine/graph/i_program.h"
#include "engine/graph/i_shader.h"
#include "engine/graph/node_target.h"
#include "engine/graph/parameters.h"

namespace Vesk::Graph
{
class ShaderProgram : public Program, public IShaderProgram
{
public:
    explicit ShaderProgram(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }
    // The own video program while it linked, else the fallback program's; null before Init.
    Video::IProgram* GetProgramObject() const override;
    IShader* GetShader(IEnums::ShaderType stage) const override;

    IGenericNodeTarget<IProgram>* GetFallbackNodeTarget() { return &mFallback; }
    IGenericNodeTarget<IShader>* GetVertexShaderNodeTarget() { return &mVertexShader; }
    IGenericNodeTarget<IShader>* GetFragmentShaderNodeTarget() { return &mFragmentShader; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool PrepareProgramObject(IInitTracker* tracker, Video::IObject* object) override;

private:
    // The longest fallback chain followed; a longer one is taken for a ring.
    static constexpr UInt32 kMaxFallbackSteps = 64;

    NodeTarget<IProgram, 0> mFallback;
    NodeTarget<IShader, 1> mVertexShader;
    NodeTarget<IShader, 1> mFragmentShader;
};
} // namespace Vesk::Graph
