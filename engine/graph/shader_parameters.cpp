#include "engine/graph/shader_parameters.h"

#include "engine/base/string_utils.h"
#include "engine/core/i_graph_factory.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <algorithm>
#include <new>

namespace Vesk::Graph
{
namespace
{
constexpr UInt32 kUniformsAttribute = ShaderBinding::NUMBER_OF_ATTRIBUTES;

// The uniform name of a piece "<type> <name>" or "<type> <name>(<value>)"; empty when it has none.
String PieceName(const String& piece)
{
    SInt32 blank = -1;
    for (SInt32 i = 0; i < piece.GetLength() && blank < 0; ++i)
    {
        const Char c = piece.Begin()[i];
        blank = c == ' ' || c == '\t' || c == '\r' || c == '\n' ? i : -1;
    }
    if (blank < 0)
    {
        return String();
    }
    const String rest = piece.Mid(blank + 1).Trim();
    const SInt32 open = rest.Find(String("("));
    return open >= 0 ? rest.Left(open).Trim() : rest;
}

void AppendPiece(String& text, const String& piece)
{
    if (text.GetLength() != 0)
    {
        text += ';';
    }
    text.Append(piece);
}
} // namespace

ShaderParameter::ShaderParameter(const IFactory* factory) : ConstantBufferParameter(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ShaderParameter)

void ShaderParameter::ResetToDefaults()
{
    ConstantBufferParameter::ResetToDefaults();
    mBinding.Reset();
}

Bool ShaderParameter::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ShaderParameter>::GetAttributeInfoTable());
    if (id < ShaderBinding::NUMBER_OF_ATTRIBUTES)
    {
        return mBinding.Deserialize(id, tracker);
    }
    return ConstantBufferParameter::DeserializeBaseAttribute(tracker);
}

Bool ShaderParameter::InitParameter(IInitTracker* tracker)
{
    if (GetName().GetLength() == 0)
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "No uniform name given");
        return false;
    }
    if (!mBinding.Init(tracker, this))
    {
        return false;
    }
    SetType(mBinding.FindUniformType(GetName()));
    return true;
}

Bool ShaderParameter::DeInitParameter(IDeInitTracker* tracker)
{
    return mBinding.DeInit(tracker, this);
}

ShaderParameterGroup::ShaderParameterGroup(const IFactory* factory) : ConstantBufferParameterGroup(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ShaderParameterGroup)

void ShaderParameterGroup::ResetToDefaults()
{
    ConstantBufferParameterGroup::ResetToDefaults();
    mBinding.Reset();
}

void ShaderParameterGroup::SetUniforms(std::vector<ShaderBinding::UniformDescription> uniforms)
{
    mGiven = true;
    mUniforms = std::move(uniforms);
}

Bool ShaderParameterGroup::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ShaderParameterGroup>::GetAttributeInfoTable());
    if (id < ShaderBinding::NUMBER_OF_ATTRIBUTES)
    {
        return mBinding.Deserialize(id, tracker);
    }
    return ConstantBufferParameterGroup::DeserializeBaseAttribute(tracker);
}

Bool ShaderParameterGroup::InitGroup(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!mGiven)
    {
        if (!mBinding.Init(tracker, this))
        {
            return false;
        }
        const std::vector<ShaderBinding::BufferDescription> buffers = mBinding.GetConstantBuffers();
        const auto found =
            std::find_if(buffers.begin(), buffers.end(),
                         [&](const ShaderBinding::BufferDescription& b) { return b.mName == GetName(); });
        if (found == buffers.end())
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Shader has no constant buffer '{0}'",
                                  ResultArguments(GetName()));
            return false;
        }
        mUniforms = found->mUniforms;
    }
    for (UInt32 i = 0; i < mUniforms.size(); ++i)
    {
        const ShaderBinding::UniformDescription& uniform = mUniforms[i];
        SInt32 offset = 0;
        const SInt32 index = uniform.mItem == IEnums::UniformItem::CUSTOM
                                 ? AddCustomUniform(uniform.mName, uniform.mType, offset)
                                 : AddPredefinedUniform(uniform.mItem, uniform.mType, offset);
        if (index < 0)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to add uniform '{0}'",
                                  ResultArguments(uniform.mName));
            return false;
        }
    }
    return true;
}

Bool ShaderParameterGroup::DeInitGroup(IDeInitTracker* tracker)
{
    if (!mGiven)
    {
        mUniforms.clear();
        return mBinding.DeInit(tracker, this);
    }
    return true;
}

ShaderParameters::ShaderParameters(const IFactory* factory) : ConstantBufferParameters(factory) {}

ShaderParameters::~ShaderParameters()
{
    for (ShaderParameterGroup* group : mGroups)
    {
        INode* node = group;
        GetFactory()->DestroyGraph(node);
    }
}

VESK_GRAPH_DEFINE_CLASS_INFO(ShaderParameters)

void ShaderParameters::ResetToDefaults()
{
    ConstantBufferParameters::ResetToDefaults();
    mBinding.Reset();
    mUniformsText.Clear();
}

Bool ShaderParameters::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ShaderParameters>::GetAttributeInfoTable());
    if (id < ShaderBinding::NUMBER_OF_ATTRIBUTES)
    {
        return mBinding.Deserialize(id, tracker);
    }
    if (id == kUniformsAttribute)
    {
        return DeserializeValue(mUniformsText, tracker);
    }
    return ConstantBufferParameters::DeserializeBaseAttribute(tracker);
}

ShaderParameterGroup* ShaderParameters::CreateGroup(IInitTracker* tracker,
                                                    const ShaderBinding::BufferDescription& buffer,
                                                    const String& uniformsText)
{
    ITracker* common = tracker->GetTracker();
    auto* group =
        dynamic_cast<ShaderParameterGroup*>(GetFactory()->CreateNode(ShaderParameterGroup::GetStaticClassInfo()));
    if (group == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create group '{0}'",
                              ResultArguments(buffer.mName));
        return nullptr;
    }
    mGroups.push_back(group);
    group->SetName(buffer.mName);
    group->SetUniforms(buffer.mUniforms);
    group->SetUniformsText(uniformsText);
    if (!group->Init(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to init group '{0}'",
                              ResultArguments(buffer.mName));
        return nullptr;
    }
    return group;
}

void ShaderParameters::DestroyGroup(IDeInitTracker* tracker, ShaderParameterGroup*& group)
{
    group->DeInit(tracker);
    INode* node = group;
    GetFactory()->DestroyGraph(node);
    group = nullptr;
}

Bool ShaderParameters::InitGroups(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!mBinding.Init(tracker, this))
    {
        return false;
    }
    std::vector<ShaderBinding::BufferDescription> buffers = mBinding.GetConstantBuffers();
    std::vector<String> texts(buffers.size());
    Array<String> pieces;
    Util::SplitString(mUniformsText, ';', pieces, false);
    for (SInt32 i = 0; i < pieces.GetCount(); ++i)
    {
        const String piece = pieces[i].Trim();
        if (piece.GetLength() == 0)
        {
            continue;
        }
        const String name = PieceName(piece);
        size_t target = buffers.size();
        for (size_t b = 0; b < buffers.size() && target == buffers.size(); ++b)
        {
            for (const ShaderBinding::UniformDescription& uniform : buffers[b].mUniforms)
            {
                if (uniform.mName == name)
                {
                    target = b;
                    break;
                }
            }
        }
        if (target == buffers.size())
        {
            const String loose(ShaderBinding::kLooseUniformsBuffer);
            const auto found =
                std::find_if(buffers.begin(), buffers.end(),
                             [&](const ShaderBinding::BufferDescription& b) { return b.mName == loose; });
            target = static_cast<size_t>(found - buffers.begin());
            if (found == buffers.end())
            {
                buffers.push_back(ShaderBinding::BufferDescription{loose, {}});
                texts.emplace_back();
            }
        }
        AppendPiece(texts[target], piece);
    }
    for (size_t b = 0; b < buffers.size(); ++b)
    {
        ShaderParameterGroup* group = CreateGroup(tracker, buffers[b], texts[b]);
        if (group == nullptr || !RegisterGroup(common, group))
        {
            return false;
        }
    }
    return true;
}

Bool ShaderParameters::DeInitGroups(IDeInitTracker* tracker)
{
    for (ShaderParameterGroup*& group : mGroups)
    {
        DestroyGroup(tracker, group);
    }
    mGroups.clear();
    return mBinding.DeInit(tracker, this);
}

Bool ShaderParameters::UpdateGroups(IProcessOutputTracker* tracker)
{
    for (ShaderParameterGroup* group : mGroups)
    {
        group->ProcessOutput(tracker);
        if ((group->GetChangeFlags() &
             (ConstantBufferParameterGroup::kResumed | ConstantBufferParameterGroup::kLayoutChanged)) != 0)
        {
            SetChangeFlags(kReinitialize);
        }
    }
    return true;
}
} // namespace Vesk::Graph
