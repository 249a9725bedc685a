// The constant-buffer parameter kinds bound to a shader (see shader_binding.h for how they find it):
// - ShaderParameter: a parameter whose uniform type is the type the shader declares for its name.
// - ShaderParameterGroup: a group holding the uniforms of the shader's constant buffer of the group's name (the
//   custom uniforms outside any buffer for the name "cbDefault"), then those of its "uniforms" text.
// - ShaderParameters: a parameters node that builds one group per custom constant buffer of its shader and runs
//   their output steps itself. Each piece of its "uniforms" text goes to the group holding the uniform it names,
//   a piece naming no uniform of the shader to the "cbDefault" group.
#pragma once

#include "engine/graph/constant_buffer_parameter.h"
#include "engine/graph/constant_buffer_parameter_group.h"
#include "engine/graph/constant_buffer_parameters.h"
#include "engine/graph/shader_binding.h"

#include <vector>

namespace Vesk::Graph
{
class ShaderParameter : public ConstantBufferParameter
{
public:
    explicit ShaderParameter(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    ShaderBinding& GetShaderBinding() { return mBinding; }
    Bool InitParameter(IInitTracker* tracker) override;
    Bool DeInitParameter(IDeInitTracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    ShaderBinding mBinding;
};

class ShaderParameterGroup : public ConstantBufferParameterGroup
{
public:
    explicit ShaderParameterGroup(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    ShaderBinding& GetShaderBinding() { return mBinding; }
    // A group built by a parameters node takes the buffer's uniforms from it instead of looking them up.
    void SetUniforms(std::vector<ShaderBinding::UniformDescription> uniforms);
    Bool InitGroup(IInitTracker* tracker) override;
    Bool DeInitGroup(IDeInitTracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    ShaderBinding mBinding;
    Bool mGiven = false;
    std::vector<ShaderBinding::UniformDescription> mUniforms;
};

class ShaderParameters : public ConstantBufferParameters
{
public:
    explicit ShaderParameters(const IFactory* factory);
    ~ShaderParameters() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    ShaderBinding& GetShaderBinding() { return mBinding; }
    const String& GetUniformsText() const { return mUniformsText; }
    UInt32 GetNumberOfGroups() const { return static_cast<UInt32>(mGroups.size()); }
    ShaderParameterGroup* GetGroup(UInt32 index) const { return index < mGroups.size() ? mGroups[index] : nullptr; }
    Bool InitGroups(IInitTracker* tracker) override;
    Bool DeInitGroups(IDeInitTracker* tracker) override;
    Bool UpdateGroups(IProcessOutputTracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    // Makes, names, fills and initialises one group; null, reported, when that fails.
    ShaderParameterGroup* CreateGroup(IInitTracker* tracker, const ShaderBinding::BufferDescription& buffer,
                                      const String& uniformsText);
    void DestroyGroup(IDeInitTracker* tracker, ShaderParameterGroup*& group);

    ShaderBinding mBinding;
    String mUniformsText;
    std::vector<ShaderParameterGroup*> mGroups;
};
} // namespace Vesk::Graph
