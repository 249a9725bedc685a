#include "engine/graph/shader.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/resource/i_shader.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_shader.h"

#include <new>
#include <vector>

namespace Vesk::Graph
{
namespace
{
namespace ShaderAttribute
{
enum : UInt32
{
    SHADER_RESOURCE_ID,
    FALLBACK_SHADER_ID,
    SOURCE,
    TYPE,
};
} // namespace ShaderAttribute

constexpr IEnums::ShaderType kStageTypes[] = {IEnums::ShaderType::VERTEX, IEnums::ShaderType::FRAGMENT};

const Char* StageName(IEnums::ShaderType stage)
{
    return stage == IEnums::ShaderType::VERTEX ? "vertex" : "fragment";
}

Bool IncludesStage(IEnums::ShaderType type, IEnums::ShaderType stage)
{
    return type == stage || type == IEnums::ShaderType::ALL;
}

// Copies the resource's descriptions, with every alias, into the video shader.
void AddDescriptions(const Resource::IShader* from, Video::IShader* to)
{
    for (UInt32 i = 0; i < from->GetNumberOfConstantBuffers(); ++i)
    {
        const SInt32 index = to->AddConstantBuffer(from->GetConstantBufferName(i), from->GetConstantBufferLocation(i),
                                                   from->GetConstantBufferItem(i));
        for (UInt32 k = 0; index >= 0 && k < from->GetNumberOfConstantBufferAliases(i); ++k)
        {
            to->AddConstantBufferName(static_cast<UInt32>(index), from->GetConstantBufferAlias(i, k));
        }
    }
    for (UInt32 i = 0; i < from->GetNumberOfUniforms(); ++i)
    {
        const SInt32 index = to->AddUniform(from->GetUniformName(i), from->GetUniformLocation(i),
                                            from->GetUniformItem(i), from->GetUniformType(i));
        for (UInt32 k = 0; index >= 0 && k < from->GetNumberOfUniformAliases(i); ++k)
        {
            to->AddUniformName(static_cast<UInt32>(index), from->GetUniformAlias(i, k));
        }
    }
    for (UInt32 i = 0; i < from->GetNumberOfAttributes(); ++i)
    {
        const SInt32 index = to->AddAttribute(from->GetAttributeName(i), from->GetAttributeLocation(i),
                                              from->GetAttributeItem(i), from->GetAttributeType(i));
        for (UInt32 k = 0; index >= 0 && k < from->GetNumberOfAttributeAliases(i); ++k)
        {
            to->AddAttributeName(static_cast<UInt32>(index), from->GetAttributeAlias(i, k));
        }
    }
    for (UInt32 i = 0; i < from->GetNumberOfTextures(); ++i)
    {
        const SInt32 unit = from->GetTextureUnit(i);
        if (unit < 0)
        {
            continue;
        }
        const SInt32 index = to->AddTexture(from->GetTextureName(i), static_cast<UInt32>(unit), from->GetTextureType(i),
                                            from->GetTextureSemantic(i, 0), from->GetTextureSemantic(i, 1),
                                            from->GetTextureSemantic(i, 2), from->GetTextureSemantic(i, 3),
                                            from->GetTextureSemanticIndex(i, 0), from->GetTextureSemanticIndex(i, 1),
                                            from->GetTextureSemanticIndex(i, 2), from->GetTextureSemanticIndex(i, 3));
        for (UInt32 k = 0; index >= 0 && k < from->GetNumberOfTextureAliases(i); ++k)
        {
            to->AddTextureName(static_cast<UInt32>(index), from->GetTextureAlias(i, k));
        }
    }
}
} // namespace

Shader::Shader(const IFactory* factory) : Node(factory) {}

Shader::~Shader() = default;

VESK_GRAPH_DEFINE_CLASS_INFO(Shader)

void Shader::SetDefaults()
{
    mResource.SetResourceIdField(String());
    mFallback.SetNumberOfNodes(0);
    mSource = String();
    mType = IEnums::ShaderType::ALL;
}

void Shader::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

const Shader::Stage* Shader::FindStage(IEnums::ShaderType stage, const IShader*& foreign) const
{
    // Fallback chains are walked here rather than by recursion, to a bounded length: fallbacks set at run time can
    // close a chain into a ring, which must end in "none", not in a call that never returns.
    foreign = nullptr;
    const Shader* node = this;
    for (UInt32 step = 0; step < kMaxFallbackSteps; ++step)
    {
        for (UInt32 i = 0; i < kStages; ++i)
        {
            if (kStageTypes[i] == stage && node->mStages[i].mShader != nullptr)
            {
                return &node->mStages[i];
            }
        }
        const IShader* fallback = node->mFallback.GetNode(0);
        if (fallback == nullptr || fallback == node)
        {
            return nullptr;
        }
        node = dynamic_cast<const Shader*>(fallback);
        if (node == nullptr)
        {
            foreign = fallback;
            return nullptr;
        }
    }
    return nullptr;
}

Video::IShader* Shader::GetShaderObject(IEnums::ShaderType stage) const
{
    const IShader* foreign = nullptr;
    const Stage* found = FindStage(stage, foreign);
    return found != nullptr ? found->mShader : foreign != nullptr ? foreign->GetShaderObject(stage) : nullptr;
}

UInt64 Shader::GetShaderObjectGeneration(IEnums::ShaderType stage) const
{
    const IShader* foreign = nullptr;
    const Stage* found = FindStage(stage, foreign);
    return found != nullptr ? found->mGeneration : foreign != nullptr ? foreign->GetShaderObjectGeneration(stage) : 0;
}

const Resource::IShader* Shader::GetShaderResource() const
{
    return mResource.GetResource(0);
}

const Resource::IShader* Shader::SelectStage(const Resource::IShader* resource, IEnums::ShaderType stage,
                                             const IEnums::ShaderLanguage* languages, UInt32 count)
{
    if (resource == nullptr)
    {
        return nullptr;
    }
    if (resource->GetNumberOfSubShaders() == 0)
    {
        return IncludesStage(resource->GetShaderType(), stage) ? resource : nullptr;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        const SInt32 index = resource->GetSubShaderIndex(stage, languages[i]);
        if (index >= 0)
        {
            return resource->GetSubShader(static_cast<UInt32>(index));
        }
    }
    if (count != 0)
    {
        return nullptr;
    }
    for (UInt32 i = 0; i < resource->GetNumberOfSubShaders(); ++i)
    {
        const Resource::IShader* sub = resource->GetSubShader(i);
        if (sub != nullptr && sub->GetShaderType() == stage)
        {
            return sub;
        }
    }
    return nullptr;
}

Bool Shader::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Shader>::GetAttributeInfoTable()))
    {
    case ShaderAttribute::SHADER_RESOURCE_ID:
        return mResource.DeserializeResourceId(tracker);
    case ShaderAttribute::FALLBACK_SHADER_ID:
        return DeserializeNodeTargetId(mFallback, tracker);
    case ShaderAttribute::SOURCE:
        return DeserializeValue(mSource, tracker);
    case ShaderAttribute::TYPE:
        return DeserializeEnumValue<IEnums::ShaderType>(mType, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool Shader::MakeStage(IInitTracker* tracker, IEnums::ShaderType stage, Stage& made)
{
    ITracker* common = tracker->GetTracker();
    const Resource::IShader* resource = mResource.GetResource(0);
    const Resource::IShader* source = nullptr;
    if (resource != nullptr)
    {
        std::vector<IEnums::ShaderLanguage> languages;
        if (const Video::IRenderer* renderer = tracker->GetVideoRenderer(); renderer != nullptr)
        {
            for (UInt32 i = 0; i < renderer->GetNumberOfShaderLanguages(); ++i)
            {
                languages.push_back(renderer->GetShaderLanguage(i));
            }
        }
        source = SelectStage(resource, stage, languages.data(), static_cast<UInt32>(languages.size()));
        if (source == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Shader resource has no {0} shader",
                                  ResultArguments(String(StageName(stage))));
            return false;
        }
    }
    made.mShader = CreateVideoObject<Video::IShader>(tracker, this, String("Shader"), made.mObject);
    if (made.mShader == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create shader object");
        return false;
    }
    made.mShader->SetShaderType(stage);
    if (source != nullptr)
    {
        made.mShader->SetSource(source->GetSourceText());
        if (!source->GetShaderData().IsEmpty())
        {
            made.mShader->SetBinary(source->GetShaderData());
        }
        AddDescriptions(source, made.mShader);
    }
    else
    {
        made.mShader->SetSource(mSource);
    }
    if (!VESK_GRAPH_CHECK(made.mObject->Init(), common, "Failed to initialize shader object"))
    {
        return false;
    }
    if (!made.mShader->IsShaderValid())
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to compile shader: {0}",
                              ResultArguments(made.mShader->GetShaderLog()));
        return false;
    }
    made.mGeneration = NextVideoObjectGeneration();
    return true;
}

Bool Shader::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mResource.Init(tracker), common, "Failed to init shader resource target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mFallback.Init(tracker), common, "Failed to init fallback shader target"))
    {
        return false;
    }
    const Bool hasFallback = mFallback.GetNode(0) != nullptr;
    for (UInt32 i = 0; i < kStages; ++i)
    {
        if (!IncludesStage(mType, kStageTypes[i]))
        {
            continue;
        }
        if (!MakeStage(tracker, kStageTypes[i], mStages[i]))
        {
            // The fallback shader stands in for a stage this node cannot give.
            DestroyVideoObject(tracker, mStages[i].mObject);
            mStages[i].mShader = nullptr;
            mStages[i].mGeneration = 0;
            if (!hasFallback)
            {
                return false;
            }
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kWarning, "Using fallback shader for the {0} stage",
                                  ResultArguments(String(StageName(kStageTypes[i]))));
        }
    }
    return true;
}

void Shader::DestroyStages(IDeInitTracker* tracker)
{
    for (Stage& stage : mStages)
    {
        DestroyVideoObject(tracker, stage.mObject);
        stage.mShader = nullptr;
        stage.mGeneration = 0;
    }
}

Bool Shader::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyStages(tracker);
    ITracker* common = tracker->GetTracker();
    // Every target is released and the node leaves its namespace, whichever step fails.
    Bool succeeded = true;
    if (!mFallback.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init fallback shader target");
        succeeded = false;
    }
    if (!mResource.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to de-init shader resource target");
        succeeded = false;
    }
    return Node::DeInitSelf(tracker) && succeeded;
}
} // namespace Vesk::Graph
