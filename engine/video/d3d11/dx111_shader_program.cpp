#include "engine/video/d3d11/dx111_shader_program.h"

#include "engine/base/enum_items.h"
#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/base/string_utils.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_shader.h"
#include "platform/d3d/d3d11_device.h"

namespace Vesk::Video::Dx111
{
namespace
{
constexpr UInt32 kBoneBufferUnits = 24;
} // namespace

VESK_VIDEO_BACK_END_RECORD(Dx111, Shader, Video::Shader)

ShaderProgram::~ShaderProgram()
{
    DestroyNativeProgram();
}

VESK_VIDEO_BACK_END_RECORD(Dx111, ShaderProgram, Program)

SInt32 ShaderProgram::GetTextureIndex(UInt32 unit) const
{
    const SInt32* index = mTextureIndices[1].FindValue(static_cast<SInt32>(unit));
    return index != nullptr ? *index : -1;
}

SInt32 ShaderProgram::GetTextureSlot(UInt32 index) const
{
    return index < static_cast<UInt32>(mTextureUnitsOfStage[1].GetCount())
               ? mTextureUnitsOfStage[1][static_cast<SInt32>(index)]
               : -1;
}

Bool ShaderProgram::CreateNativeProgram()
{
    // What a failed Init left behind is released first, so that a second try neither loses shaders nor lists the
    // tables' entries twice.
    DestroyNativeProgram();
    if (!CreateProgramObject())
    {
        return false;
    }
    UpdateUnitCounts();
    return true;
}

// A failure stops at once; what was made so far stays until DestroyNativeProgram.
Bool ShaderProgram::CreateProgramObject()
{
    ID3D11Device* device = mContext.mDevice;
    for (IShader* shader : mShaders)
    {
        const ConstData& code = shader->GetBinary();
        if (code.GetData() == nullptr || code.GetByteSize() == 0)
        {
            VESK_PRINT_ERROR("No shader data");
            return false;
        }
        switch (shader->GetShaderType())
        {
        case IEnums::ShaderType::VERTEX:
            // A second vertex shader replaces the first, which is released rather than lost.
            ReleaseAndClear(mVertexShader);
            if (FAILED(device->CreateVertexShader(code.GetData(), code.GetByteSize(), nullptr, &mVertexShader)))
            {
                mVertexShader = nullptr;
                VESK_PRINT_ERROR("Failed creating vertex shader");
                return false;
            }
            ParseConstantBuffers(*shader, 0);
            ParseAttributes(*shader);
            mContext.mRenderer->AddProgramInputSignature(this, code.GetData(), static_cast<UInt32>(code.GetByteSize()));
            break;
        case IEnums::ShaderType::FRAGMENT:
            ReleaseAndClear(mPixelShader);
            if (FAILED(device->CreatePixelShader(code.GetData(), code.GetByteSize(), nullptr, &mPixelShader)))
            {
                mPixelShader = nullptr;
                VESK_PRINT_ERROR("Failed creating fragment shader");
                return false;
            }
            ParseConstantBuffers(*shader, 1);
            ParseTextures(*shader, 1);
            break;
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
    return true;
}

void ShaderProgram::ParseConstantBuffers(const IShader& shader, UInt32 stage)
{
    ConstantBufferTable& table = mConstantBuffers[stage];
    IRenderer* renderer = GetRenderer();
    for (UInt32 i = 0; i < shader.GetNumberOfConstantBuffers(); ++i)
    {
        const SInt32 shaderRegister = shader.GetConstantBufferRegister(i);
        if (shaderRegister < 0)
        {
            continue;
        }
        const String& name = shader.GetConstantBufferName(i);
        const SInt32 nameId = static_cast<SInt32>(renderer->GetConstantBufferNameId(name));
        const SInt32 index = table.mRecords.GetCount();
        table.mRecords.Add(new ConstantBufferRecord{index, name, nameId, shaderRegister});
        table.mByNameId.Add(nameId, index);
        for (UInt32 alias = 0; alias < shader.GetNumberOfConstantBufferAliases(i); ++alias)
        {
            const SInt32 aliasId =
                static_cast<SInt32>(renderer->GetConstantBufferNameId(shader.GetConstantBufferAlias(i, alias)));
            if (table.mByNameId.Find(aliasId) < 0)
            {
                table.mByNameId.Add(aliasId, index);
            }
        }
    }
}

void ShaderProgram::ParseAttributes(const IShader& shader)
{
    IRenderer* renderer = GetRenderer();
    for (UInt32 i = 0; i < shader.GetNumberOfAttributes(); ++i)
    {
        const SInt32 location = shader.GetAttributeRegister(i);
        if (location < 0)
        {
            continue;
        }
        const IEnums::AttributeItem item = shader.GetAttributeItem(i);
        const String& name = shader.GetAttributeName(i);
        const Bool custom = item == IEnums::AttributeItem::CUSTOM;
        const Char* itemName = custom ? nullptr : IEnums::GetAttributeItemName(item);
        const SInt32 nameId =
            static_cast<SInt32>(renderer->GetAttributeNameId(itemName != nullptr ? String(itemName) : name));
        String semantic = name;
        SInt32 semanticIndex = 0;
        if (!Util::StripNumberSuffix(semantic, semanticIndex, true))
        {
            semanticIndex = 0;
        }
        const SInt32 index = mAttributes.mRecords.GetCount();
        mAttributes.mRecords.Add(
            new AttributeRecord{index, name, semantic, semanticIndex, shader.GetAttributeType(i), nameId, location});
        mAttributes.mByNameId.Add(nameId, index);
        auto addAlias = [&](const String& alias)
        {
            const SInt32 aliasId = static_cast<SInt32>(renderer->GetAttributeNameId(alias));
            if (mAttributes.mByNameId.Find(aliasId) < 0)
            {
                mAttributes.mByNameId.Add(aliasId, index);
            }
        };
        if (custom)
        {
            for (UInt32 alias = 0; alias < shader.GetNumberOfAttributeAliases(i); ++alias)
            {
                addAlias(shader.GetAttributeAlias(i, alias));
            }
        }
        else if (const Char* arrayName = IEnums::GetAttributeItemArrayName(item))
        {
            addAlias(String(arrayName));
        }
    }
}

void ShaderProgram::ParseTextures(const IShader& shader, UInt32 stage)
{
    for (UInt32 i = 0; i < shader.GetNumberOfTextures(); ++i)
    {
        const SInt32 unit = shader.GetTextureUnit(i);
        if (unit >= 0)
        {
            mTextureIndices[stage].Add(unit, mTextureUnitsOfStage[stage].GetCount());
            mTextureUnitsOfStage[stage].Add(unit);
        }
    }
}

// Counts set before Init are only raised, never lowered.
void ShaderProgram::UpdateUnitCounts()
{
    IRenderer* renderer = GetRenderer();
    const auto has = [&](const Char* name)
    { return HasConstantBuffer(renderer->GetConstantBufferNameId(String(name)), IEnums::ShaderType::VERTEX); };
    if (has("cbLight0") && mLightUnits < 1)
    {
        mLightUnits = 1;
    }
    if (has("cbLight1") && mLightUnits < 2)
    {
        mLightUnits = 2;
    }
    if (has("cbBones") && mBoneUnits < kBoneBufferUnits)
    {
        mBoneUnits = kBoneBufferUnits;
    }
    for (const Array<SInt32>& units : mTextureUnitsOfStage)
    {
        for (SInt32 unit : units)
        {
            if (static_cast<UInt32>(unit) + 1 > mTextureUnits)
            {
                mTextureUnits = static_cast<UInt32>(unit) + 1;
            }
        }
    }
}

Bool ShaderProgram::DestroyNativeProgram()
{
    if (mContext.mRenderer != nullptr)
    {
        mContext.mRenderer->RemoveProgramInputSignature(this);
    }
    ClearTables();
    for (UInt32 stage = 0; stage < 2; ++stage)
    {
        mTextureUnitsOfStage[stage].Empty();
        mTextureIndices[stage].Clear();
    }
    ReleaseAndClear(mVertexShader);
    ReleaseAndClear(mPixelShader);
    return true;
}
} // namespace Vesk::Video::Dx111
