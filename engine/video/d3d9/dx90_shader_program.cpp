#include "engine/video/d3d9/dx90_shader_program.h"

#include "engine/base/enum_items.h"
#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d9/dx90_state.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_renderer.h"
#include "platform/d3d/dx9_device.h"
#include "platform/d3d/hlsl_blob_layout.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
// The predefined uniforms a program looks up by name: viewport, model, camera, eight lights, material, samplers and
// the first 24 bone matrices.
constexpr UInt32 kNamedUniformItems = 134;
constexpr UInt32 kVertexStage = 0;
constexpr UInt32 kFragmentStage = 1;
constexpr UInt32 kFirstBone = static_cast<UInt32>(IEnums::UniformItem::BONE_MATRIX_0);
constexpr UInt32 kLastCountedBone = kFirstBone + 23;
// The items of light 0 that count a light (the spot item does not); light 1's follow each by one.
constexpr UInt32 kLightZeroItems[] = {9, 17, 25, 33, 41, 49, 57, 73, 81, 89};

IEnums::UniformItem ItemOf(UInt32 value)
{
    return static_cast<IEnums::UniformItem>(value);
}

// The register count and the floats of each register for a value of the type.
UInt32 RegistersOf(IEnums::UniformType type)
{
    switch (type)
    {
    case IEnums::UniformType::FLOAT_MATRIX_2:
        return 2;
    case IEnums::UniformType::FLOAT_MATRIX_3:
        return 3;
    case IEnums::UniformType::FLOAT_MATRIX_4:
        return 4;
    default:
        return 1;
    }
}

Bool IsIntegerType(IEnums::UniformType type)
{
    const UInt32 value = static_cast<UInt32>(type);
    return value >= static_cast<UInt32>(IEnums::UniformType::SINT32) &&
           value <= static_cast<UInt32>(IEnums::UniformType::SINT32_VECTOR_4);
}

UInt32 ComponentsOf(IEnums::UniformType type)
{
    switch (type)
    {
    case IEnums::UniformType::SINT32:
    case IEnums::UniformType::FLOAT:
        return 1;
    case IEnums::UniformType::SINT32_VECTOR_2:
    case IEnums::UniformType::FLOAT_VECTOR_2:
        return 2;
    case IEnums::UniformType::SINT32_VECTOR_3:
    case IEnums::UniformType::FLOAT_VECTOR_3:
        return 3;
    default:
        return 4;
    }
}
} // namespace

// ---- Shader

VESK_VIDEO_BACK_END_RECORD(Dx90, Shader, Video::Shader)

// ---- ShaderProgram

ShaderProgram::ShaderProgram(IRenderer* renderer) : ShaderListProgram(renderer) {}

ShaderProgram::~ShaderProgram()
{
    DestroyNativeProgram();
}

VESK_VIDEO_BACK_END_RECORD(Dx90, ShaderProgram, Program)

Bool ShaderProgram::AddUniformNameTable(const Char* const* names, UInt32 count)
{
    if (IsInitialized() || names == nullptr)
    {
        return false;
    }
    mNameTable = names;
    mNameTableCount = count;
    return true;
}

Bool ShaderProgram::RemoveUniformNameTable()
{
    if (IsInitialized() || mNameTable == nullptr)
    {
        return false;
    }
    mNameTable = nullptr;
    mNameTableCount = 0;
    return true;
}

Bool ShaderProgram::CreateNativeProgram()
{
    // A program built before (a failed Init) starts again from nothing.
    DestroyNativeProgram();
    IDirect3DDevice9* device = mContext.GetDevice();
    if (device == nullptr)
    {
        return false;
    }
    for (const IShader* shader : mShaders)
    {
        const ConstData& code = shader->GetBinary();
        if (code.IsEmpty())
        {
            VESK_PRINT_ERROR("No shader data");
            return false;
        }
        const auto* function = reinterpret_cast<const DWORD*>(code.GetData());
        // The device walks the code to its end token: code that ends before it is never handed over.
        const Bool complete = D3dLayer::BlobLayout::IsCompleteTokenStream(code.GetData(), code.GetByteSize());
        switch (shader->GetShaderType())
        {
        case IEnums::ShaderType::VERTEX:
        {
            IDirect3DVertexShader9* made = nullptr;
            if (!complete || FAILED(device->CreateVertexShader(function, &made)))
            {
                VESK_PRINT_ERROR("Failed creating vertex shader");
                return false;
            }
            // A second vertex shader replaces the first, which is released rather than lost.
            if (mVertexShader != nullptr)
            {
                mVertexShader->Release();
            }
            mVertexShader = made;
            if (!RetrieveUniforms(*shader, kVertexStage))
            {
                VESK_PRINT_ERROR("Failed retrieving vertex shader uniforms");
                return false;
            }
            break;
        }
        case IEnums::ShaderType::FRAGMENT:
        {
            IDirect3DPixelShader9* made = nullptr;
            if (!complete || FAILED(device->CreatePixelShader(function, &made)))
            {
                VESK_PRINT_ERROR("Failed creating fragment shader");
                return false;
            }
            if (mPixelShader != nullptr)
            {
                mPixelShader->Release();
            }
            mPixelShader = made;
            if (!RetrieveUniforms(*shader, kFragmentStage))
            {
                VESK_PRINT_ERROR("Failed retrieving fragment shader uniforms");
                return false;
            }
            RetrieveSamplers(*shader);
            break;
        }
        default:
            VESK_PRINT_ERROR("Unknown shader type.");
            return false;
        }
    }
    if (mVertexShader == nullptr)
    {
        VESK_PRINT_ERROR("Missing vertex shader");
        return false;
    }
    if (mPixelShader == nullptr)
    {
        VESK_PRINT_ERROR("Missing fragment shader");
        return false;
    }
    ComputeProgramLimits();
    return true;
}

Bool ShaderProgram::DestroyNativeProgram()
{
    for (Stage& stage : mStages)
    {
        for (UniformRecord* record : stage.mUniforms)
        {
            delete record;
        }
        stage.mUniforms.Clear();
        stage.mById.clear();
        std::fill(std::begin(stage.mByItem), std::end(stage.mByItem), nullptr);
    }
    mSamplers.clear();
    mSamplerIndices.Clear();
    ReleaseAndClear(mVertexShader);
    ReleaseAndClear(mPixelShader);
    return true;
}

IEnums::UniformItem ShaderProgram::GetPredefinedUniformItem(const String& name, String& otherForm) const
{
    for (UInt32 value = 0; value < kNamedUniformItems; ++value)
    {
        const IEnums::UniformItem item = ItemOf(value);
        const Char* plain = IEnums::GetUniformItemName(item);
        const Char* array = IEnums::GetUniformItemArrayName(item);
        if (plain != nullptr && name == plain)
        {
            otherForm = array != nullptr ? String(array) : String();
            return item;
        }
        if (array != nullptr && name == array)
        {
            otherForm = plain != nullptr ? String(plain) : String();
            return item;
        }
    }
    for (UInt32 value = 0; mNameTable != nullptr && value < mNameTableCount && value < kNumberOfUniformItems; ++value)
    {
        if (mNameTable[value] != nullptr && name == mNameTable[value])
        {
            const Char* plain = IEnums::GetUniformItemName(ItemOf(value));
            otherForm = plain != nullptr ? String(plain) : String();
            return ItemOf(value);
        }
    }
    otherForm = String();
    return IEnums::UniformItem::CUSTOM;
}

void ShaderProgram::AddById(Stage& stage, UInt32 nameId, UniformRecord* record)
{
    if (nameId >= stage.mById.size())
    {
        stage.mById.resize(nameId + 1, nullptr);
    }
    stage.mById[nameId] = record;
}

Bool ShaderProgram::RetrieveUniforms(const IShader& shader, UInt32 stageIndex)
{
    Stage& stage = mStages[stageIndex];
    IRenderer* renderer = GetRenderer();
    for (UInt32 i = 0; i < shader.GetNumberOfUniforms(); ++i)
    {
        const SInt32 shaderRegister = shader.GetUniformRegister(i);
        const IEnums::UniformType type = shader.GetUniformType(i);
        const UInt32 typeValue = static_cast<UInt32>(type);
        // A description of no register or of a type without a register form (samplers) has no record.
        if (shaderRegister < 0 || typeValue < 1 || typeValue > static_cast<UInt32>(IEnums::UniformType::FLOAT_MATRIX_4))
        {
            continue;
        }
        const String& name = shader.GetUniformName(i);
        IEnums::UniformItem item = shader.GetUniformItem(i);
        String otherName;
        UInt32 nameId = 0;
        if (item == IEnums::UniformItem::CUSTOM)
        {
            nameId = renderer->GetUniformNameId(name);
            item = GetPredefinedUniformItem(name, otherName);
        }
        else
        {
            const Char* plain = IEnums::GetUniformItemName(item);
            const Char* array = IEnums::GetUniformItemArrayName(item);
            nameId = renderer->GetUniformNameId(plain != nullptr ? String(plain) : name);
            otherName = array != nullptr ? String(array) : String();
        }
        auto* record = new UniformRecord();
        record->mVertexStage = shader.GetShaderType() == IEnums::ShaderType::VERTEX;
        record->mItem = item;
        record->mType = type;
        record->mNameId = nameId;
        record->mName = name;
        record->mRegister = shaderRegister;
        stage.mUniforms.Add(record);
        const UInt32 itemValue = static_cast<UInt32>(item);
        if (itemValue < kNumberOfUniformItems)
        {
            stage.mByItem[itemValue] = record;
        }
        AddById(stage, nameId, record);
        if (otherName.GetLength() != 0)
        {
            AddById(stage, renderer->GetUniformNameId(otherName), record);
        }
    }
    return true;
}

void ShaderProgram::RetrieveSamplers(const IShader& shader)
{
    for (UInt32 i = 0; i < shader.GetNumberOfTextures(); ++i)
    {
        const SInt32 shaderRegister = shader.GetTextureUnit(i);
        if (shaderRegister < 0)
        {
            continue;
        }
        const SInt32 index = static_cast<SInt32>(mSamplers.size());
        mSamplers.emplace_back(index, shaderRegister);
        mSamplerIndices.Add(shaderRegister, index);
    }
}

void ShaderProgram::ComputeProgramLimits()
{
    for (const Stage& stage : mStages)
    {
        for (const UniformRecord* record : stage.mUniforms)
        {
            const UInt32 item = static_cast<UInt32>(record->mItem);
            for (UInt32 lightItem : kLightZeroItems)
            {
                mLights = item == lightItem ? std::max(mLights, 1u) : mLights;
                mLights = item == lightItem + 1 ? std::max(mLights, 2u) : mLights;
            }
            if (item >= kFirstBone && item <= kLastCountedBone)
            {
                mBones = std::max(mBones, item - kFirstBone + 1);
            }
        }
    }
    for (const auto& [index, shaderRegister] : mSamplers)
    {
        mTextureUnits = std::max(mTextureUnits, static_cast<UInt32>(shaderRegister) + 1);
    }
}

const ShaderProgram::Stage* ShaderProgram::GetStage(IEnums::ShaderType stage) const
{
    switch (stage)
    {
    case IEnums::ShaderType::VERTEX:
        return &mStages[kVertexStage];
    case IEnums::ShaderType::FRAGMENT:
        return &mStages[kFragmentStage];
    default:
        return nullptr;
    }
}

Bool ShaderProgram::HasUniform(UInt32 nameId) const
{
    return GetUniformRegister(nameId, IEnums::ShaderType::VERTEX) >= 0 ||
           GetUniformRegister(nameId, IEnums::ShaderType::FRAGMENT) >= 0;
}

Bool ShaderProgram::HasPredefinedUniform(IEnums::UniformItem item) const
{
    return GetPredefinedUniformRegister(item, IEnums::ShaderType::VERTEX) >= 0 ||
           GetPredefinedUniformRegister(item, IEnums::ShaderType::FRAGMENT) >= 0;
}

SInt32 ShaderProgram::GetUniformRegister(UInt32 nameId, IEnums::ShaderType stage) const
{
    const Stage* found = GetStage(stage);
    if (found == nullptr || nameId >= found->mById.size() || found->mById[nameId] == nullptr)
    {
        return -1;
    }
    return found->mById[nameId]->mRegister;
}

SInt32 ShaderProgram::GetPredefinedUniformRegister(IEnums::UniformItem item, IEnums::ShaderType stage) const
{
    const Stage* found = GetStage(stage);
    const UInt32 value = static_cast<UInt32>(item);
    if (found == nullptr || value >= kNumberOfUniformItems || found->mByItem[value] == nullptr)
    {
        return -1;
    }
    return found->mByItem[value]->mRegister;
}

UInt32 ShaderProgram::GetNumberOfUniforms(IEnums::ShaderType stage) const
{
    const Stage* found = GetStage(stage);
    return found != nullptr ? static_cast<UInt32>(found->mUniforms.GetCount()) : 0;
}

IEnums::UniformItem ShaderProgram::GetUniformItem(IEnums::ShaderType stage, UInt32 index) const
{
    const Stage* found = GetStage(stage);
    return found != nullptr && index < static_cast<UInt32>(found->mUniforms.GetCount())
               ? found->mUniforms[static_cast<SInt32>(index)]->mItem
               : IEnums::UniformItem::CUSTOM;
}

SInt32 ShaderProgram::GetUniformNameId(IEnums::ShaderType stage, UInt32 index) const
{
    const Stage* found = GetStage(stage);
    return found != nullptr && index < static_cast<UInt32>(found->mUniforms.GetCount())
               ? static_cast<SInt32>(found->mUniforms[static_cast<SInt32>(index)]->mNameId)
               : -1;
}

const String& ShaderProgram::GetUniformName(IEnums::ShaderType stage, UInt32 index) const
{
    static const String empty;
    const Stage* found = GetStage(stage);
    return found != nullptr && index < static_cast<UInt32>(found->mUniforms.GetCount())
               ? found->mUniforms[static_cast<SInt32>(index)]->mName
               : empty;
}

void ShaderProgram::Upload(UniformRecord& record, IEnums::UniformType type, const void* values)
{
    IDirect3DDevice9* device = mContext.GetDevice();
    const UInt32 registers = RegistersOf(type);
    // Each register holds four lanes; a row of a 2x2 or 3x3 matrix fills the first lanes of its register.
    const UInt32 rowLength = type == IEnums::UniformType::FLOAT_MATRIX_2   ? 2
                             : type == IEnums::UniformType::FLOAT_MATRIX_3 ? 3
                             : registers == 4                              ? 4
                                                                           : ComponentsOf(type);
    const auto* source = static_cast<const UInt8*>(values);
    auto* target = reinterpret_cast<UInt8*>(record.mValue);
    for (UInt32 row = 0; row < registers; ++row)
    {
        std::memcpy(target + row * 16, source + row * rowLength * 4, rowLength * 4);
    }
    const UINT start = static_cast<UINT>(record.mRegister);
    if (IsIntegerType(type))
    {
        const auto* integers = reinterpret_cast<const int*>(record.mValue);
        if (record.mVertexStage)
        {
            device->SetVertexShaderConstantI(start, integers, 1);
        }
        else
        {
            device->SetPixelShaderConstantI(start, integers, 1);
        }
        return;
    }
    if (record.mVertexStage)
    {
        device->SetVertexShaderConstantF(start, record.mValue, registers);
    }
    else
    {
        device->SetPixelShaderConstantF(start, record.mValue, registers);
    }
}

Bool ShaderProgram::SetById(UInt32 nameId, IEnums::UniformType type, const void* values)
{
    for (Stage& stage : mStages)
    {
        UniformRecord* record = nameId < stage.mById.size() ? stage.mById[nameId] : nullptr;
        if (record != nullptr && record->mType == type && record->mRegister >= 0 && values != nullptr)
        {
            Upload(*record, type, values);
        }
    }
    return true;
}

Bool ShaderProgram::SetByItem(IEnums::UniformItem item, IEnums::UniformType type, const void* values)
{
    const UInt32 value = static_cast<UInt32>(item);
    for (Stage& stage : mStages)
    {
        UniformRecord* record = value < kNumberOfUniformItems ? stage.mByItem[value] : nullptr;
        if (record != nullptr && record->mType == type && record->mRegister >= 0 && values != nullptr)
        {
            Upload(*record, type, values);
        }
    }
    return true;
}

#define VESK_DX90_DEFINE_UNIFORM_SETTERS(Name, Component, Type, Count)                                                 \
    Bool ShaderProgram::Set##Name##Uniform(IEnums::ShaderType, UInt32 nameId, UInt32, const Component* values)         \
    {                                                                                                                  \
        return SetById(nameId, IEnums::UniformType::Type, values);                                                     \
    }                                                                                                                  \
    Bool ShaderProgram::SetPredefined##Name##Uniform(IEnums::ShaderType, IEnums::UniformItem item, UInt32,             \
                                                     const Component* values)                                          \
    {                                                                                                                  \
        return SetByItem(item, IEnums::UniformType::Type, values);                                                     \
    }
VESK_VIDEO_UNIFORM_TYPES(VESK_DX90_DEFINE_UNIFORM_SETTERS)
#undef VESK_DX90_DEFINE_UNIFORM_SETTERS

SInt32 ShaderProgram::GetTextureIndex(UInt32 unit) const
{
    const SInt32* index = mSamplerIndices.FindValue(static_cast<SInt32>(unit));
    return index != nullptr ? *index : -1;
}

SInt32 ShaderProgram::GetTextureSlot(UInt32 index) const
{
    return index < mSamplers.size() ? mSamplers[index].second : -1;
}

Bool ShaderProgram::SetNumberOfTextureUnits(UInt32 count)
{
    mTextureUnits = count;
    return true;
}

Bool ShaderProgram::SetNumberOfLights(UInt32 count)
{
    mLights = count;
    return true;
}

Bool ShaderProgram::SetNumberOfBones(UInt32 count)
{
    mBones = count;
    return true;
}

void ShaderProgram::ApplyViewport()
{
    const State& state = *mContext.mState;
    mCachedViewport[0] = state.mViewportWidth;
    mCachedViewport[1] = state.mViewportHeight;
    const Float size[2] = {state.mViewportWidth, state.mViewportHeight};
    const Float inverse[2] = {state.mViewportInverseWidth, state.mViewportInverseHeight};
    SetPredefinedFloatVector2Uniform(IEnums::ShaderType::ALL, IEnums::UniformItem::VIEWPORT_SIZE, 0, size);
    SetPredefinedFloatVector2Uniform(IEnums::ShaderType::ALL, IEnums::UniformItem::VIEWPORT_SIZE_INVERTED, 0, inverse);
}

Bool ShaderProgram::Enable()
{
    State& state = *mContext.mState;
    state.mPreviousProgram = state.mCurrentProgram;
    const UInt32 lights = std::min<UInt32>(mLights, State::kMaxLights);
    const UInt32 bones = std::min<UInt32>(mBones, State::kMaxBones);
    if (state.mCurrentProgram == this && mEnabledFrame == state.GetFrameCounter())
    {
        BindVertices(true);
        if (state.mViewportWidth != mCachedViewport[0] || state.mViewportHeight != mCachedViewport[1])
        {
            ApplyViewport();
        }
        if (state.mCurrentModelTransform != mCachedTransform)
        {
            mCachedTransform = state.mCurrentModelTransform;
            if (mCachedTransform != nullptr)
            {
                SetPredefinedFloatMatrix4Uniform(IEnums::ShaderType::ALL, IEnums::UniformItem::MODEL_MATRIX, 0,
                                                 mCachedTransform->GetValues());
            }
        }
        BindCamera(true);
        if (state.mCurrentConstants != mCachedConstants)
        {
            mCachedConstants = state.mCurrentConstants;
            if (mCachedConstants != nullptr)
            {
                mCachedConstants->ApplyToProgram(this);
            }
        }
        BindUnits(state.mCurrentLights, mCachedLights, lights, true);
        BindUnits(state.mCurrentBones, mCachedBones, bones, true);
        return true;
    }
    IDirect3DDevice9* device = mContext.GetDevice();
    device->SetVertexShader(mVertexShader);
    device->SetPixelShader(mPixelShader);
    if (state.mCurrentProgram != nullptr)
    {
        state.mCurrentProgram->Deactivate();
    }
    BindVertices(false);
    state.mCurrentProgram = this;
    ApplyViewport();
    mCachedTransform = state.mCurrentModelTransform;
    if (mCachedTransform != nullptr)
    {
        SetPredefinedFloatMatrix4Uniform(IEnums::ShaderType::ALL, IEnums::UniformItem::MODEL_MATRIX, 0,
                                         mCachedTransform->GetValues());
    }
    BindCamera(false);
    mCachedConstants = state.mCurrentConstants;
    if (mCachedConstants != nullptr)
    {
        mCachedConstants->ApplyToProgram(this);
    }
    BindUnits(state.mCurrentLights, mCachedLights, lights, false);
    BindUnits(state.mCurrentBones, mCachedBones, bones, false);
    mEnabledFrame = state.GetFrameCounter();
    return true;
}
} // namespace Vesk::Video::Dx90
