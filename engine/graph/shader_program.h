// Vesk::Graph::ShaderProgram: the program node linked from a vertex and a fragment shader node ("shaderId" names one
// node for both stages). At Init it creates the video program object of class "ShaderProgram" with the unit counts
// of the program base and the two stages' video shaders. When the link fails and a fallback program is named, the
// fallback's video program is the one materials draw with.
#pragma once

#include "engine/base/interface_access.h"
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

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    // The own video program while it linked, else the fallback program's; null before Init.
    Video::IProgram* GetProgramObject() const override;
    IShader* GetShader(IEnums::ShaderType stage) const override;

    IGenericNodeTarget<IProgram>* GetFallbackNodeTarget() { return &mFallback; }
    IGenericNodeTarget<IShader>* GetVertexShaderNodeTarget() { return &mVertexShader; }
    IGenericNodeTarget<IShader>* GetFragmentShaderNodeTarget() { return &mFragmentShader; }
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool PrepareProgramObject(ITracker* tracker, Video::IObject* object) override;

private:
    // The longest fallback chain followed; a longer one is taken for a ring.
    static constexpr UInt32 kMaxFallbackSteps = 64;

    // True when a stage's shader node has made other video shaders than the program was linked from (it was set up
    // again): the program object holds the destroyed ones.
    Bool AreStagesRemade() const;
    // The generation of the vertex (0) or fragment (1) stage's video shader now, and keeping both as linked.
    UInt64 GetStageGeneration(UInt32 index) const;
    void RecordLinkedGenerations();
    // Links the stages' current video shaders into a new program object in the renderer's submission. The old object
    // is kept until the next finish step, since the materials of this frame were handed it in its output pass.
    Bool RemakeProgramObject(IFinishOutputTracker* tracker);
    Bool CheckLink(ITracker* tracker);

    NodeTarget<IProgram, 0> mFallback;
    NodeTarget<IShader, 1> mVertexShader;
    NodeTarget<IShader, 1> mFragmentShader;
    // The generations (IShader::GetShaderObjectGeneration) of the vertex and fragment video shaders last linked.
    UInt64 mLinkedGenerations[2] = {0, 0};
    // The object replaced by the last remake, destroyed in the next finish step or at DeInit.
    Video::IObject* mRetiredObject = nullptr;
    Bool mRemakePending = false;
};
} // namespace Vesk::Graph
