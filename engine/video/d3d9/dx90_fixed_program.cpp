#include "engine/video/d3d9/dx90_fixed_program.h"

#include "engine/video/d3d9/dx90_camera.h"
#include "engine/video/d3d9/dx90_constant_buffer.h"
#include "engine/video/d3d9/dx90_state.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"
#include "platform/d3d/dx9_device.h"

#include <cstring>

namespace Vesk::Video::Dx90
{
namespace
{
constexpr UInt32 kFixedLights = 2;

// Texture times diffuse colour on a stage, for colour and alpha; the second argument may be the stage's input.
void Modulate(IDirect3DDevice9* device, DWORD stage, DWORD second)
{
    device->SetTextureStageState(stage, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(stage, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(stage, D3DTSS_COLORARG2, second);
    device->SetTextureStageState(stage, D3DTSS_ALPHAARG2, second);
    device->SetTextureStageState(stage, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(stage, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
}
} // namespace

VESK_VIDEO_BACK_END_RECORD(Dx90, FixedProgram, Program)

Bool FixedProgram::SetTransformMatrix(IEnums::UniformItem item, const Math::Matrix<Float>& matrix)
{
    if (item != IEnums::UniformItem::MODEL_MATRIX)
    {
        return false;
    }
    D3DMATRIX world;
    std::memcpy(world.m, matrix.GetValues(), sizeof(world.m));
    mContext.GetDevice()->SetTransform(D3DTS_WORLD, &world);
    return true;
}

Bool FixedProgram::Enable()
{
    State& state = *mContext.mState;
    IDirect3DDevice9* device = mContext.GetDevice();
    state.mPreviousProgram = state.mCurrentProgram;
    Bool forced = false;
    if (state.mCurrentProgram == this && mEnabledFrame == state.GetFrameCounter())
    {
        BindVertices(true);
        const Math::Matrix<Float>* transform = state.mCurrentModelTransform;
        if (transform != mCachedTransform)
        {
            mCachedTransform = transform;
            if (transform != nullptr)
            {
                SetTransformMatrix(IEnums::UniformItem::MODEL_MATRIX, *transform);
            }
        }
        BindCamera(true);
        if (state.mCurrentConstants != mCachedConstants)
        {
            mCachedConstants = state.mCurrentConstants;
            forced = true;
        }
        BindUnits(state.mCurrentLights, mCachedLights, kFixedLights, true);
    }
    else
    {
        device->SetVertexShader(nullptr);
        device->SetPixelShader(nullptr);
        if (state.mCurrentProgram != nullptr)
        {
            state.mCurrentProgram->Deactivate();
        }
        BindVertices(false);
        state.mCurrentProgram = this;
        mCachedTransform = state.mCurrentModelTransform;
        if (mCachedTransform != nullptr)
        {
            SetTransformMatrix(IEnums::UniformItem::MODEL_MATRIX, *mCachedTransform);
        }
        BindCamera(false);
        mCachedConstants = state.mCurrentConstants;
        BindUnits(state.mCurrentLights, mCachedLights, kFixedLights, false);
        mEnabledFrame = state.GetFrameCounter();
        forced = true;
    }
    if (forced)
    {
        ApplyPipelineStates();
    }
    ApplyTextureStages();
    return true;
}

void FixedProgram::ApplyPipelineStates()
{
    IDirect3DDevice9* device = mContext.GetDevice();
    IConstants* constants = mContext.mState->mCurrentConstants;
    if (constants != nullptr)
    {
        constants->ApplyToProgram(this);
    }
    const DWORD colorSource = mVertexColor ? D3DMCS_COLOR1 : D3DMCS_MATERIAL;
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    device->SetRenderState(D3DRS_AMBIENTMATERIALSOURCE, colorSource);
    device->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, colorSource);
    device->SetRenderState(D3DRS_SPECULARMATERIALSOURCE, D3DMCS_MATERIAL);
    device->SetRenderState(D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL);
    if (mLighting)
    {
        device->LightEnable(0, TRUE);
        device->SetRenderState(D3DRS_SPECULARENABLE, TRUE);
        return;
    }
    device->LightEnable(0, FALSE);
    device->SetRenderState(D3DRS_SPECULARENABLE, FALSE);
    device->SetRenderState(D3DRS_AMBIENT, 0xFFFFFFFFu);
    // Unlit drawing keeps lighting on: white ambient light times the material (or vertex) colour is the colour.
    D3DMATERIAL9 material{};
    material.Diffuse = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    material.Specular = D3DCOLORVALUE{0.0f, 0.0f, 0.0f, 1.0f};
    material.Emissive = D3DCOLORVALUE{0.0f, 0.0f, 0.0f, 1.0f};
    material.Power = 1.0f;
    // Without constants there is no material colour to read; the default white stays.
    if (mMaterialColor && constants != nullptr && constants->GetNumberOfConstantBuffers() != 0)
    {
        const auto* buffer = dynamic_cast<const ConstantBuffer*>(constants->GetConstantBuffer(0));
        if (const Float* diffuse =
                buffer != nullptr ? buffer->GetFloatVector4(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE) : nullptr)
        {
            material.Diffuse = D3DCOLORVALUE{diffuse[0], diffuse[1], diffuse[2], diffuse[3]};
        }
    }
    material.Ambient = material.Diffuse;
    device->SetMaterial(&material);
}

void FixedProgram::ApplyTextureStages()
{
    IDirect3DDevice9* device = mContext.GetDevice();
    if (!mTextureEnabled[0] && !mTextureEnabled[1])
    {
        device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_DISABLE);
        device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        return;
    }
    Modulate(device, 0, D3DTA_DIFFUSE);
    if (!mTextureEnabled[1])
    {
        device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        return;
    }
    Modulate(device, 1, mTextureEnabled[0] ? D3DTA_CURRENT : D3DTA_DIFFUSE);
}

Bool FixedProgram::Disable()
{
    State& state = *mContext.mState;
    if (state.mCurrentProgram != this)
    {
        return false;
    }
    state.mCurrentProgram = nullptr;
    return true;
}

Bool FixedProgram::UsesAttributeItem(IEnums::AttributeItem item) const
{
    switch (item)
    {
    case IEnums::AttributeItem::COORD:
        return true;
    case IEnums::AttributeItem::NORMAL:
        return mLighting;
    case IEnums::AttributeItem::TEXCOORD_0:
        return mTextureEnabled[0];
    case IEnums::AttributeItem::TEXCOORD_1:
        return mTextureEnabled[1];
    default:
        return false;
    }
}

Bool FixedProgram::SetTextureEnabled(UInt32 unit, Bool enabled)
{
    if (unit >= 2)
    {
        return false;
    }
    mTextureEnabled[unit] = enabled;
    return true;
}
} // namespace Vesk::Video::Dx90
