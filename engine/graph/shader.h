// Vesk::Graph::Shader: a shader node. At Init it makes one video shader object (class "Shader") for each stage its
// type names (VERTEX, FRAGMENT, or both for ALL): from its shader resource when one is named (the sub shader of the
// stage in the first language the renderer offers, with the resource's descriptions of constant buffers, uniforms,
// attributes and textures), else from its "source" text. A stage that cannot be made or does not compile is taken
// from the fallback shader when one is named; without one the node's Init fails.
//
// Ownership: the node owns its video shader objects, made and destroyed through the renderer.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_shader.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"
#include "engine/graph/resource_target.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class Shader : public Node, public IShader
{
public:
    explicit Shader(const IFactory* factory);
    ~Shader() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Video::IShader* GetShaderObject(IEnums::ShaderType stage) const override;
    UInt64 GetShaderObjectGeneration(IEnums::ShaderType stage) const override;
    const Resource::IShader* GetShaderResource() const override;

    IEnums::ShaderType GetType() const { return mType; }
    const String& GetSource() const { return mSource; }
    IGenericResourceTarget<Resource::IShader>* GetResourceTarget() { return &mResource; }
    IGenericNodeTarget<IShader>* GetFallbackNodeTarget() { return &mFallback; }

    // The resource's sub shader for the stage in the first of the languages that has one; without languages (a
    // renderer that names none) the first sub shader of the stage. A resource without sub shaders answers itself
    // when its type is the stage or ALL. Null when the resource has nothing for the stage.
    static const Resource::IShader* SelectStage(const Resource::IShader* resource, IEnums::ShaderType stage,
                                                const IEnums::ShaderLanguage* languages, UInt32 count);

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    static constexpr UInt32 kStages = 2;
    // The longest fallback chain followed; a longer one is taken for a ring.
    static constexpr UInt32 kMaxFallbackSteps = 64;

    struct Stage
    {
        Video::IObject* mObject = nullptr;
        Video::IShader* mShader = nullptr;
        // Taken from one counter of the process when the shader is made; 0 while there is none.
        UInt64 mGeneration = 0;
    };

    // Makes the stage's video shader; false, reported, when it cannot be made, initialised or compiled.
    Bool MakeStage(IInitTracker* tracker, IEnums::ShaderType stage, Stage& made);
    void DestroyStages(IDeInitTracker* tracker);
    // The stage of this node or of the first node down the fallback chain that has it, or null; a fallback of
    // another class than Shader is handed back in foreign instead.
    const Stage* FindStage(IEnums::ShaderType stage, const IShader*& foreign) const;
    void SetDefaults();

    ResourceTarget<Resource::IShader, 0> mResource;
    NodeTarget<IShader, 0> mFallback;
    String mSource;
    IEnums::ShaderType mType = IEnums::ShaderType::ALL;
    Stage mStages[kStages];
};
} // namespace Vesk::Graph
