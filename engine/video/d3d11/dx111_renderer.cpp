#include "engine/video/d3d11/dx111_renderer.h"

#include "engine/base/i_feature_set.h"
#include "engine/core/i_video_interface.h"
#include "engine/video/core/direct3d_features.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_camera.h"
#include "engine/video/d3d11/dx111_constant_buffer.h"
#include "engine/video/d3d11/dx111_fixed_program.h"
#include "engine/video/d3d11/dx111_fixed_program_shaders.h"
#include "engine/video/d3d11/dx111_frame_buffer.h"
#include "engine/video/d3d11/dx111_index_buffer.h"
#include "engine/video/d3d11/dx111_material.h"
#include "engine/video/d3d11/dx111_shader_program.h"
#include "engine/video/d3d11/dx111_texture.h"
#include "engine/video/d3d11/dx111_vertex_buffer.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_drawable.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_texture.h"
#include "engine/video/i_vertices.h"
#include "platform/d3d/d3d11_device.h"

#include <algorithm>

namespace Vesk::Video::Dx111
{
const Char* const Renderer::kObjectClassNames[kNumberOfObjectClasses] = {
    "Vesk::Video::Dx111::Bone",        "Vesk::Video::Dx111::Camera",       "Vesk::Video::Dx111::ConstantBuffer",
    "Vesk::Video::Dx111::Constants",   "Vesk::Video::Dx111::FixedProgram", "Vesk::Video::Dx111::FrameBuffer",
    "Vesk::Video::Dx111::IndexBuffer", "Vesk::Video::Dx111::Indices",      "Vesk::Video::Dx111::Light",
    "Vesk::Video::Dx111::Material",    "Vesk::Video::Dx111::Shader",       "Vesk::Video::Dx111::ShaderProgram",
    "Vesk::Video::Dx111::Texture",     "Vesk::Video::Dx111::VertexBuffer", "Vesk::Video::Dx111::Vertices",
    "Vesk::Video::Dx111::View"};

namespace
{
const ObjectClassTable<Renderer::kNumberOfObjectClasses>& GetObjectClassTable()
{
    static const auto table =
        BindObjectClasses<Bone, Camera, ConstantBuffer, Constants, FixedProgram, FrameBuffer, IndexBuffer, Indices,
                          Light, Material, Shader, ShaderProgram, Texture, VertexBuffer, Vertices, View>(
            Renderer::kObjectClassNames);
    return table;
}
} // namespace

Renderer::Renderer() : mDescriptors(kFixedProgramShaders) {}

Renderer::~Renderer()
{
    delete mState;
}

IEnums::ShaderLanguage Renderer::GetShaderLanguage(UInt32 index) const
{
    static constexpr IEnums::ShaderLanguage languages[] = {
        IEnums::ShaderLanguage::HLSL_40_93, IEnums::ShaderLanguage::HLSL_40_92, IEnums::ShaderLanguage::HLSL_40_91,
        IEnums::ShaderLanguage::HLSL_40};
    return index < 4 ? languages[index] : IEnums::ShaderLanguage::UNDEFINED;
}

Bool Renderer::Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                    IVideoInterface* videoInterface, UInt32 width, UInt32 height)
{
    if (!Video::Renderer::Init(engine, appConfiguration, featureSet, videoInterface, width, height))
    {
        return false;
    }
    delete mState;
    mState = new State(videoInterface);
    RegisterObjectClasses(*this, GetObjectClassTable().GetRecords(), ObjectClassStep::Register);
    return true;
}

Bool Renderer::DeInit()
{
    RegisterObjectClasses(*this, GetObjectClassTable().GetRecords(), ObjectClassStep::Unregister);
    delete mState;
    mState = nullptr;
    return Video::Renderer::DeInit();
}

Bool Renderer::Start()
{
    IVideoInterface* videoInterface = GetVideoInterface();
    mDeviceContext =
        videoInterface != nullptr ? static_cast<ID3D11DeviceContext*>(videoInterface->GetNativeDevice()) : nullptr;
    if (mDeviceContext == nullptr)
    {
        return false;
    }
    mDeviceContext->GetDevice(&mDevice);
    if (!Video::Renderer::Start())
    {
        return false;
    }
    GetLogicContext().mCurrentConstants = GetDefaultConstants();
    GetRenderContext().mCurrentConstants = GetDefaultConstants();
    DeclareFeatures();
    return CreateRasterizerStates();
}

void Renderer::DeclareFeatures()
{
    IFeatureSet* features = GetFeatureSet();
    if (features == nullptr)
    {
        return;
    }
    Direct3DDeviceFeatures device;
    device.mLimitedNpotTextures = true;
    device.mFullNpotTextures = mDevice->GetFeatureLevel() >= D3D_FEATURE_LEVEL_10_0;
    device.mLimitedNpotFrameBuffers = true;
    device.mFullNpotFrameBuffers = device.mFullNpotTextures;
    device.mAnisotropicFiltering = GetMaxAnisotropy() > 1.0f;
    device.mVertexUniformVectors = 256;
    DeclareDirect3DFeatures(*this, *features, device);
}

Bool Renderer::Stop()
{
    for (ID3D11RasterizerState*& state : mRasterizerStates)
    {
        ReleaseAndClear(state);
    }
    ReleasePool(mViewportPool);
    ReleasePool(mModelPool);
    ReleasePool(mBonePool);
    ReleaseInputLayouts();
    ReleaseBranches();
    if (mDevice != nullptr)
    {
        mDevice->Release();
    }
    mDevice = nullptr;
    mDeviceContext = nullptr;
    return Video::Renderer::Stop();
}

Bool Renderer::EndSubmission()
{
    mState->Reset();
    return Video::Renderer::EndSubmission();
}

Bool Renderer::BeginRendering(Bool manualSuspension)
{
    mCullMode = 1;
    mFrontFaceCounterClockwise = false;
    mScissorEnabled = false;
    ApplyRasterizerState();
    mViewportPool.mNextFree = 0;
    mModelPool.mNextFree = 0;
    mBonePool.mNextFree = 0;
    if (!Video::Renderer::BeginRendering(manualSuspension))
    {
        return false;
    }
    mState->ResetTextureUnits();
    mState->Reset();
    return true;
}

UInt32 Renderer::GetRasterizerStateIndex(Bool scissor, UInt32 cullMode, Bool counterClockwise, Bool frameBuffer)
{
    return (scissor ? 1u : 0u) + (cullMode == 2 ? 2u : 0u) + (cullMode == 3 ? 4u : 0u) +
           (counterClockwise && !frameBuffer ? 8u : 0u);
}

D3D11_RASTERIZER_DESC Renderer::GetRasterizerDesc(UInt32 index)
{
    const Bool front = (index & 2) != 0;
    const Bool back = (index & 4) != 0;
    D3D11_CULL_MODE cull = D3D11_CULL_NONE;
    if (front && !back)
    {
        cull = D3D11_CULL_FRONT;
    }
    else if (back && !front)
    {
        cull = D3D11_CULL_BACK;
    }
    return D3D11_RASTERIZER_DESC{D3D11_FILL_SOLID,
                                 cull,
                                 (index & 8) != 0 ? TRUE : FALSE,
                                 0,
                                 0.0f,
                                 0.0f,
                                 TRUE,
                                 (index & 1) != 0 ? TRUE : FALSE,
                                 TRUE,
                                 FALSE};
}

ID3D11RasterizerState* Renderer::GetRasterizerState(UInt32 index) const
{
    return index < kNumberOfRasterizerStates ? mRasterizerStates[index] : nullptr;
}

Bool Renderer::CreateRasterizerStates()
{
    for (UInt32 i = 0; i < kNumberOfRasterizerStates; ++i)
    {
        const D3D11_RASTERIZER_DESC desc = GetRasterizerDesc(i);
        if (FAILED(mDevice->CreateRasterizerState(&desc, &mRasterizerStates[i])))
        {
            mRasterizerStates[i] = nullptr;
            return false;
        }
    }
    return true;
}

void Renderer::ApplyRasterizerState()
{
    if (mDeviceContext == nullptr)
    {
        return;
    }
    const Bool frameBuffer = mState != nullptr && mState->mFrameBufferTarget;
    mDeviceContext->RSSetState(mRasterizerStates[GetRasterizerStateIndex(mScissorEnabled, mCullMode,
                                                                         mFrontFaceCounterClockwise, frameBuffer)]);
}

void Renderer::SetScissorEnabled(Bool enabled)
{
    if (enabled != mScissorEnabled)
    {
        mScissorEnabled = enabled;
        ApplyRasterizerState();
    }
}

void Renderer::SetCullMode(UInt32 mode)
{
    if (mode != mCullMode)
    {
        mCullMode = mode;
        ApplyRasterizerState();
    }
}

void Renderer::SetFrontFaceCounterClockwise(Bool counterClockwise)
{
    if (counterClockwise != mFrontFaceCounterClockwise)
    {
        mFrontFaceCounterClockwise = counterClockwise;
        ApplyRasterizerState();
    }
}

void Renderer::DrawViewItems(FrameBufferItem* item, const Math::Matrix<Float>* passTransform)
{
    for (ViewItem* viewItem : item->mViewItems)
    {
        ProcessViewItem(viewItem, passTransform);
    }
}

void Renderer::ProcessFrameBufferItem(FrameBufferItem* item)
{
    if (item == nullptr || mDeviceContext == nullptr)
    {
        return;
    }
    Frame::SortViewItems(item->mViewItems);
    IFrameBuffer* frameBuffer = item->mFrameBuffer;
    if (frameBuffer == nullptr)
    {
        mState->Reset();
        mState->mFrameBufferTarget = false;
        ApplyRasterizerState();
        SetViewport(0, 0, GetDisplayWidth(), GetDisplayHeight());
        DrawViewItems(item, nullptr);
        mState->ResetTextureUnits();
        return;
    }
    DrawFrameBufferPasses(frameBuffer,
                          [&](UInt32, const Math::Matrix<Float>* passTransform)
                          {
                              mState->Reset();
                              mState->mFrameBufferTarget = true;
                              ApplyRasterizerState();
                              SetViewport(0, 0, frameBuffer->GetSizeX(), frameBuffer->GetSizeY());
                              DrawViewItems(item, passTransform);
                              mState->ResetTextureUnits();
                          });
}

void Renderer::SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height)
{
    mViewport = D3D11_VIEWPORT{static_cast<Float>(x),
                               static_cast<Float>(y),
                               static_cast<Float>(width),
                               static_cast<Float>(height),
                               0.0f,
                               1.0f};
    if (mDeviceContext != nullptr)
    {
        mDeviceContext->RSSetViewports(1, &mViewport);
    }
    mState->SetViewport(x, y, width, height);
}

void Renderer::ApplyLightStage(LightStageItem* item)
{
    const State::Rect& camera = mState->mCameraRect;
    mState->SetKeyLight(item != nullptr ? item->mKeyLight : nullptr);
    if (mDeviceContext == nullptr)
    {
        return;
    }
    mScissorRect = mState->ToDeviceRect(camera);
    mDeviceContext->RSSetScissorRects(1, &mScissorRect);
    SetScissorEnabled(true);
    mState->mLightScissorActive = false;
    // The box is the camera's again: an empty light rectangle of the stage before no longer holds, and a
    // light-masked material still current from it must narrow the box to this stage's light when enabled.
    mState->mScissorEmpty = camera.mRight <= camera.mLeft || camera.mTop <= camera.mBottom;
    if (mState->mCurrentMaterial != nullptr && mState->mCurrentMaterial->IsLightMaskEnabled())
    {
        mState->mCurrentMaterial = nullptr;
    }
}

void Renderer::DrawItems(ItemState* const* items, UInt32 count)
{
    mApplier.Reset();
    UInt32 drawn = 0;
    for (UInt32 i = 0; i < count; ++i)
    {
        if (items[i] == nullptr)
        {
            continue;
        }
        ++drawn;
        mApplier.ApplyObjects(*mState, *items[i]);
        if (!mState->mEmptyCamera)
        {
            mApplier.ApplyUnitsAndDraw(*mState, *items[i]);
        }
    }
    GetRenderContext().mDrawnItems += drawn;
}
} // namespace Vesk::Video::Dx111
