#include "engine/video/d3d11/dx111_program.h"

#include "engine/base/enum_items.h"
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_vertices.h"
#include "platform/d3d/d3d11_device.h"

namespace Vesk::Video::Dx111
{
namespace
{
const String& EmptyString()
{
    static const String empty;
    return empty;
}
} // namespace

Program::~Program()
{
    ClearTables();
}

const Program::ClassInfo& Program::GetStaticClassInfo()
{
    static const ClassInfo record("Vesk::Video::Dx111::Program", nullptr, &Video::Program::GetStaticClassInfo(),
                                  nullptr, nullptr);
    return record;
}

Bool Program::Init()
{
    if (!Video::Program::Init())
    {
        return false;
    }
    IRenderer* renderer = GetRenderer();
    using CB = IEnums::ConstantBufferItem;
    mViewportNameId =
        static_cast<SInt32>(renderer->GetConstantBufferNameId(String(IEnums::GetConstantBufferItemName(CB::VIEWPORT))));
    mModelNameId =
        static_cast<SInt32>(renderer->GetConstantBufferNameId(String(IEnums::GetConstantBufferItemName(CB::MODEL))));
    mBonesNameId =
        static_cast<SInt32>(renderer->GetConstantBufferNameId(String(IEnums::GetConstantBufferItemName(CB::BONES))));
    return true;
}

Bool Program::DeInit()
{
    if (!Video::Program::DeInit())
    {
        return false;
    }
    mViewportNameId = -1;
    mModelNameId = -1;
    mBonesNameId = -1;
    return true;
}

void Program::ClearTables()
{
    for (ConstantBufferTable& table : mConstantBuffers)
    {
        for (ConstantBufferRecord* record : table.mRecords)
        {
            delete record;
        }
        table.mRecords.Empty();
        table.mByNameId.Clear();
    }
    for (AttributeRecord* record : mAttributes.mRecords)
    {
        delete record;
    }
    mAttributes.mRecords.Empty();
    mAttributes.mByNameId.Clear();
}

// ---- Enable

Bool Program::Enable()
{
    State& state = *mContext.mState;
    state.mPreviousProgram = state.mCurrentProgram;
    if (mBoundResetCount == state.GetFrameCounter() && state.mCurrentProgram == this)
    {
        IncrementalBind();
    }
    else
    {
        FullBind();
    }
    return true;
}

void Program::FullBind()
{
    State& state = *mContext.mState;
    mContext.mDeviceContext->VSSetShader(mVertexShader, nullptr, 0);
    mContext.mDeviceContext->PSSetShader(mPixelShader, nullptr, 0);
    if (state.mCurrentProgram != nullptr)
    {
        state.mCurrentProgram->Deactivate();
    }
    // The vertices choose their input layout for the State's current program, so the program is current first.
    state.mCurrentProgram = this;
    mBoundVertices = state.mCurrentVertices;
    if (mBoundVertices != nullptr)
    {
        mBoundVertices->Apply();
    }
    UploadViewport();
    mBoundModel = state.mCurrentModelTransform;
    UploadModel();
    mBoundCamera = state.mCurrentCamera;
    mBoundReference = state.mCurrentTargetTransform;
    if (mBoundCamera != nullptr)
    {
        mBoundCamera->ApplyToProgram(this);
    }
    mBoundConstants = state.mCurrentConstants;
    if (mBoundConstants != nullptr)
    {
        mBoundConstants->ApplyToProgram(this);
    }
    HandOverLights(false);
    UploadBones();
    mBoundResetCount = state.GetFrameCounter();
}

void Program::IncrementalBind()
{
    State& state = *mContext.mState;
    if (state.mCurrentVertices != mBoundVertices)
    {
        mBoundVertices = state.mCurrentVertices;
        if (mBoundVertices != nullptr)
        {
            mBoundVertices->Apply();
        }
    }
    if (state.mViewportWidth != mBoundViewport[0] || state.mViewportHeight != mBoundViewport[1])
    {
        UploadViewport();
    }
    if (state.mCurrentModelTransform != mBoundModel)
    {
        mBoundModel = state.mCurrentModelTransform;
        UploadModel();
    }
    if (state.mCurrentCamera != mBoundCamera || state.mCurrentTargetTransform != mBoundReference)
    {
        mBoundCamera = state.mCurrentCamera;
        mBoundReference = state.mCurrentTargetTransform;
        if (mBoundCamera != nullptr)
        {
            mBoundCamera->ApplyToProgram(this);
        }
    }
    if (state.mCurrentConstants != mBoundConstants)
    {
        mBoundConstants = state.mCurrentConstants;
        if (mBoundConstants != nullptr)
        {
            mBoundConstants->ApplyToProgram(this);
        }
    }
    HandOverLights(true);
    UploadBones();
}

// The light units are asked again after each one: handing a light over may change them.
void Program::HandOverLights(Bool onlyChanged)
{
    State& state = *mContext.mState;
    for (UInt32 unit = 0; unit < GetNumberOfLights() && unit < kMaxLightUnits; ++unit)
    {
        ILight* light = state.mCurrentLights[unit];
        if (onlyChanged && light == mBoundLights[unit])
        {
            continue;
        }
        mBoundLights[unit] = light;
        if (light != nullptr)
        {
            light->ApplyToProgram(this, unit);
        }
    }
}

void Program::UploadViewport()
{
    const State& state = *mContext.mState;
    mBoundViewport[0] = state.mViewportWidth;
    mBoundViewport[1] = state.mViewportHeight;
    BindConstantBuffer(mContext.mRenderer->AcquireViewportConstantBuffer(state.mViewportWidth, state.mViewportHeight,
                                                                         state.mViewportInverseWidth,
                                                                         state.mViewportInverseHeight),
                       this, mViewportNameId);
}

void Program::UploadModel()
{
    if (mBoundModel != nullptr)
    {
        BindConstantBuffer(mContext.mRenderer->AcquireModelConstantBuffer(*mBoundModel), this, mModelNameId);
    }
}

void Program::UploadBones()
{
    const UInt32 bones = mBoneUnits < State::kMaxBones ? mBoneUnits : State::kMaxBones;
    if (bones != 0)
    {
        BindConstantBuffer(mContext.mRenderer->AcquireBoneConstantBuffer(mContext.mState->mCurrentBones, bones), this,
                           mBonesNameId);
    }
}

// ---- constant buffers

const Program::ConstantBufferTable* Program::GetTable(IEnums::ShaderType stage) const
{
    switch (stage)
    {
    case IEnums::ShaderType::VERTEX:
        return &mConstantBuffers[0];
    case IEnums::ShaderType::FRAGMENT:
        return &mConstantBuffers[1];
    default:
        return nullptr;
    }
}

Bool Program::HasConstantBuffer(UInt32 nameId, IEnums::ShaderType stage) const
{
    const ConstantBufferTable* table = GetTable(stage);
    return table != nullptr && table->mByNameId.Find(static_cast<SInt32>(nameId)) >= 0;
}

SInt32 Program::GetConstantBufferIndex(UInt32 nameId) const
{
    for (const ConstantBufferTable& table : mConstantBuffers)
    {
        if (const SInt32* index = table.mByNameId.FindValue(static_cast<SInt32>(nameId)))
        {
            return *index;
        }
    }
    return -1;
}

SInt32 Program::GetConstantBufferRegister(UInt32 nameId, IEnums::ShaderType stage) const
{
    const ConstantBufferTable* table = GetTable(stage);
    const SInt32* index = table != nullptr ? table->mByNameId.FindValue(static_cast<SInt32>(nameId)) : nullptr;
    return index != nullptr ? table->mRecords[*index]->mRegister : -1;
}

UInt32 Program::GetNumberOfConstantBuffers(IEnums::ShaderType stage) const
{
    const ConstantBufferTable* table = GetTable(stage);
    return table != nullptr ? static_cast<UInt32>(table->mRecords.GetCount()) : 0;
}

IEnums::ConstantBufferItem Program::GetConstantBufferItem(IEnums::ShaderType, UInt32) const
{
    return IEnums::ConstantBufferItem::CUSTOM;
}

SInt32 Program::GetConstantBufferNameId(IEnums::ShaderType stage, UInt32 index) const
{
    const ConstantBufferTable* table = GetTable(stage);
    return table != nullptr && index < static_cast<UInt32>(table->mRecords.GetCount())
               ? table->mRecords[static_cast<SInt32>(index)]->mNameId
               : -1;
}

const String& Program::GetConstantBufferName(IEnums::ShaderType stage, UInt32 index) const
{
    const ConstantBufferTable* table = GetTable(stage);
    return table != nullptr && index < static_cast<UInt32>(table->mRecords.GetCount())
               ? table->mRecords[static_cast<SInt32>(index)]->mName
               : EmptyString();
}

// ---- attributes

Bool Program::HasAttribute(UInt32 nameId) const
{
    return GetAttributeIndex(nameId) >= 0;
}

SInt32 Program::GetAttributeIndex(UInt32 nameId) const
{
    const SInt32* index = mAttributes.mByNameId.FindValue(static_cast<SInt32>(nameId));
    return index != nullptr ? *index : -1;
}

SInt32 Program::GetAttributeRegister(UInt32 nameId, IEnums::ShaderType) const
{
    const SInt32 index = GetAttributeIndex(nameId);
    return index >= 0 ? mAttributes.mRecords[index]->mLocation : -1;
}

UInt32 Program::GetNumberOfAttributes(IEnums::ShaderType) const
{
    return static_cast<UInt32>(mAttributes.mRecords.GetCount());
}

IEnums::AttributeItem Program::GetAttributeItem(IEnums::ShaderType, UInt32) const
{
    return IEnums::AttributeItem::CUSTOM;
}

IEnums::AttributeType Program::GetAttributeType(IEnums::ShaderType, UInt32 index) const
{
    return index < static_cast<UInt32>(mAttributes.mRecords.GetCount())
               ? mAttributes.mRecords[static_cast<SInt32>(index)]->mType
               : IEnums::AttributeType::UNDEFINED;
}

SInt32 Program::GetAttributeNameId(IEnums::ShaderType, UInt32 index) const
{
    return index < static_cast<UInt32>(mAttributes.mRecords.GetCount())
               ? mAttributes.mRecords[static_cast<SInt32>(index)]->mNameId
               : -1;
}

const String& Program::GetAttributeName(IEnums::ShaderType, UInt32 index) const
{
    return index < static_cast<UInt32>(mAttributes.mRecords.GetCount())
               ? mAttributes.mRecords[static_cast<SInt32>(index)]->mName
               : EmptyString();
}

const String& Program::GetAttributeSemanticName(UInt32 index) const
{
    return index < static_cast<UInt32>(mAttributes.mRecords.GetCount())
               ? mAttributes.mRecords[static_cast<SInt32>(index)]->mSemanticName
               : EmptyString();
}

SInt32 Program::GetAttributeSemanticIndex(UInt32 index) const
{
    return index < static_cast<UInt32>(mAttributes.mRecords.GetCount())
               ? mAttributes.mRecords[static_cast<SInt32>(index)]->mSemanticIndex
               : -1;
}

Bool Program::SetNumberOfTextureUnits(UInt32 count)
{
    mTextureUnits = count;
    return true;
}

Bool Program::SetNumberOfLights(UInt32 count)
{
    mLightUnits = count;
    return true;
}

Bool Program::SetNumberOfBones(UInt32 count)
{
    mBoneUnits = count;
    return true;
}
} // namespace Vesk::Video::Dx111
