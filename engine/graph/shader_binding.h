// Vesk::Graph::ShaderBinding: how a shader parameter, group or parameters node finds the shader whose uniforms it
// sets: by material (through its shader program), by program, by shader node or by shader resource (attributes
// "materialId", "programId", "shaderId", "shaderResourceId"), any of which may be given. It answers a uniform's type
// and the shader's constant buffers with their uniforms, from the shader resources reached (every sub shader) and,
// for uniform types, the video shaders reached.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_program.h"
#include "engine/graph/i_shader.h"
#include "engine/graph/node_target.h"
#include "engine/graph/resource_target.h"

#include <vector>

namespace Vesk::Graph
{
class IDeserializeAttributeTracker;

class ShaderBinding
{
public:
    enum Attribute : UInt32
    {
        MATERIAL_ID,
        PROGRAM_ID,
        SHADER_ID,
        SHADER_RESOURCE_ID,
        NUMBER_OF_ATTRIBUTES,
    };

    struct UniformDescription
    {
        String mName;
        IEnums::UniformItem mItem = IEnums::UniformItem::CUSTOM;
        IEnums::UniformType mType = IEnums::UniformType::UNDEFINED;
    };
    struct BufferDescription
    {
        String mName;
        std::vector<UniformDescription> mUniforms;
    };

    // The name of the buffer that holds the custom uniforms no constant buffer of the shader holds.
    static const Char* const kLooseUniformsBuffer;

    // Reads the attribute of the id (one of the four above); always true.
    Bool Deserialize(UInt32 id, IDeserializeAttributeTracker* tracker);
    void Reset();
    // Initialises the four targets; false, reported as a result of the owner, when one fails.
    Bool Init(IInitTracker* tracker, const INode* owner);
    Bool DeInit(IDeInitTracker* tracker, const INode* owner);

    // UNDEFINED when no shader reached declares the uniform.
    IEnums::UniformType FindUniformType(const String& name) const;
    // The custom constant buffers of the shaders reached, each once by name, in the order found; the custom
    // uniforms outside any buffer form a last one named kLooseUniformsBuffer.
    std::vector<BufferDescription> GetConstantBuffers() const;

    IGenericNodeTarget<IMaterial>* GetMaterialNodeTarget() { return &mMaterial; }
    IGenericNodeTarget<IProgram>* GetProgramNodeTarget() { return &mProgram; }
    IGenericNodeTarget<IShader>* GetShaderNodeTarget() { return &mShader; }
    IGenericResourceTarget<Resource::IShader>* GetShaderResourceTarget() { return &mResource; }

private:
    void CollectShaders(std::vector<const IShader*>& shaders) const;
    // The resources reached, each sub shader in place of a resource that has them.
    std::vector<const Resource::IShader*> CollectResources() const;

    NodeTarget<IMaterial, 0> mMaterial;
    NodeTarget<IProgram, 0> mProgram;
    NodeTarget<IShader, 0> mShader;
    ResourceTarget<Resource::IShader, 0> mResource;
};
} // namespace Vesk::Graph
