#include "engine/graph/shader_binding.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/material.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/resource/i_shader.h"
#include "engine/video/i_shader.h"

#include <algorithm>

namespace Vesk::Graph
{
namespace
{
constexpr IEnums::ShaderType kStages[] = {IEnums::ShaderType::VERTEX, IEnums::ShaderType::FRAGMENT};

void AddShader(std::vector<const IShader*>& shaders, const IShader* shader)
{
    if (shader != nullptr && std::find(shaders.begin(), shaders.end(), shader) == shaders.end())
    {
        shaders.push_back(shader);
    }
}

void AddProgramShaders(std::vector<const IShader*>& shaders, const IProgram* program)
{
    if (const auto* linked = dynamic_cast<const IShaderProgram*>(program); linked != nullptr)
    {
        for (IEnums::ShaderType stage : kStages)
        {
            AddShader(shaders, linked->GetShader(stage));
        }
    }
}

void AddResource(std::vector<const Resource::IShader*>& resources, const Resource::IShader* resource)
{
    if (resource == nullptr)
    {
        return;
    }
    if (resource->GetNumberOfSubShaders() == 0)
    {
        if (std::find(resources.begin(), resources.end(), resource) == resources.end())
        {
            resources.push_back(resource);
        }
        return;
    }
    for (UInt32 i = 0; i < resource->GetNumberOfSubShaders(); ++i)
    {
        AddResource(resources, resource->GetSubShader(i));
    }
}

void AddUniform(std::vector<ShaderBinding::UniformDescription>& uniforms, const Resource::IShader* resource,
                UInt32 index)
{
    ShaderBinding::UniformDescription uniform{resource->GetUniformName(index), resource->GetUniformItem(index),
                                              resource->GetUniformType(index)};
    const Bool custom = uniform.mItem == IEnums::UniformItem::CUSTOM;
    const auto same = [&](const ShaderBinding::UniformDescription& known)
    { return custom ? known.mName == uniform.mName : known.mItem == uniform.mItem; };
    if (std::find_if(uniforms.begin(), uniforms.end(), same) == uniforms.end())
    {
        uniforms.push_back(uniform);
    }
}
} // namespace

const Char* const ShaderBinding::kLooseUniformsBuffer = "cbDefault";

Bool ShaderBinding::Deserialize(UInt32 id, IDeserializeAttributeTracker* tracker)
{
    switch (id)
    {
    case MATERIAL_ID:
        return DeserializeNodeTargetId(mMaterial, tracker);
    case PROGRAM_ID:
        return DeserializeNodeTargetId(mProgram, tracker);
    case SHADER_ID:
        return DeserializeNodeTargetId(mShader, tracker);
    default:
        return mResource.DeserializeResourceIdIfResolved(tracker);
    }
}

void ShaderBinding::Reset()
{
    mMaterial.SetNumberOfNodes(0);
    mProgram.SetNumberOfNodes(0);
    mShader.SetNumberOfNodes(0);
    mResource.SetResourceIdField(String());
}

Bool ShaderBinding::Init(IInitTracker* tracker, const INode* owner)
{
    ITracker* common = tracker->GetTracker();
    const struct
    {
        Bool done;
        const Char* message;
    } steps[] = {{mMaterial.Init(tracker), "Failed to init material target"},
                 {mProgram.Init(tracker), "Failed to init program target"},
                 {mShader.Init(tracker), "Failed to init shader target"},
                 {mResource.Init(tracker), "Failed to init shader resource target"}};
    for (const auto& step : steps)
    {
        if (!step.done)
        {
            AddResult(common, owner, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__, step.message);
            return false;
        }
    }
    return true;
}

Bool ShaderBinding::DeInit(IDeInitTracker* tracker, const INode* owner)
{
    // Every target is released, whichever fails.
    Bool done = mResource.DeInit(tracker);
    done = mShader.DeInit(tracker) && done;
    done = mProgram.DeInit(tracker) && done;
    done = mMaterial.DeInit(tracker) && done;
    if (!done)
    {
        AddResult(tracker->GetTracker(), owner, nullptr, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__,
                  "Failed to de-init shader targets");
    }
    return done;
}

void ShaderBinding::CollectShaders(std::vector<const IShader*>& shaders) const
{
    AddShader(shaders, mShader.GetNode(0));
    AddProgramShaders(shaders, mProgram.GetNode(0));
    if (IMaterial* material = mMaterial.GetNode(0); material != nullptr)
    {
        if (auto* node = dynamic_cast<Material*>(material->GetNodeInterface()); node != nullptr)
        {
            AddProgramShaders(shaders, node->GetProgramNodeTarget()->GetNode(0));
        }
    }
}

std::vector<const Resource::IShader*> ShaderBinding::CollectResources() const
{
    std::vector<const Resource::IShader*> resources;
    AddResource(resources, mResource.GetResource(0));
    std::vector<const IShader*> shaders;
    CollectShaders(shaders);
    for (const IShader* shader : shaders)
    {
        AddResource(resources, shader->GetShaderResource());
    }
    return resources;
}

IEnums::UniformType ShaderBinding::FindUniformType(const String& name) const
{
    for (const Resource::IShader* resource : CollectResources())
    {
        const SInt32 index = resource->GetUniformIndex(name);
        if (index >= 0 && resource->GetUniformType(static_cast<UInt32>(index)) != IEnums::UniformType::UNDEFINED)
        {
            return resource->GetUniformType(static_cast<UInt32>(index));
        }
    }
    std::vector<const IShader*> shaders;
    CollectShaders(shaders);
    for (const IShader* shader : shaders)
    {
        for (IEnums::ShaderType stage : kStages)
        {
            const Video::IShader* video = shader->GetShaderObject(stage);
            for (UInt32 i = 0; video != nullptr && i < video->GetNumberOfUniforms(); ++i)
            {
                Bool named = video->GetUniformName(i) == name;
                for (UInt32 k = 0; !named && k < video->GetNumberOfUniformAliases(i); ++k)
                {
                    named = video->GetUniformAlias(i, k) == name;
                }
                if (named)
                {
                    return video->GetUniformType(i);
                }
            }
        }
    }
    return IEnums::UniformType::UNDEFINED;
}

std::vector<ShaderBinding::BufferDescription> ShaderBinding::GetConstantBuffers() const
{
    std::vector<BufferDescription> buffers;
    BufferDescription loose{String(kLooseUniformsBuffer), {}};
    for (const Resource::IShader* resource : CollectResources())
    {
        for (UInt32 i = 0; i < resource->GetNumberOfConstantBuffers(); ++i)
        {
            if (resource->GetConstantBufferItem(i) != IEnums::ConstantBufferItem::CUSTOM)
            {
                continue;
            }
            const String name = resource->GetConstantBufferName(i);
            auto found = std::find_if(buffers.begin(), buffers.end(),
                                      [&](const BufferDescription& known) { return known.mName == name; });
            if (found == buffers.end())
            {
                buffers.push_back(BufferDescription{name, {}});
                found = buffers.end() - 1;
            }
            for (UInt32 p = 0; p < resource->GetNumberOfConstantBufferUniforms(i); ++p)
            {
                const SInt32 uniform = resource->GetConstantBufferUniformIndex(i, p);
                if (uniform >= 0)
                {
                    AddUniform(found->mUniforms, resource, static_cast<UInt32>(uniform));
                }
            }
        }
        for (UInt32 u = 0; u < resource->GetNumberOfUniforms(); ++u)
        {
            if (resource->GetUniformConstantBufferIndex(u) < 0 &&
                resource->GetUniformItem(u) == IEnums::UniformItem::CUSTOM)
            {
                AddUniform(loose.mUniforms, resource, u);
            }
        }
    }
    if (!loose.mUniforms.empty())
    {
        buffers.push_back(std::move(loose));
    }
    return buffers;
}
} // namespace Vesk::Graph
