#include "engine/video/d3d9/dx90_renderer.h"

#include "engine/base/i_feature_set.h"
#include "engine/core/i_video_interface.h"
#include "engine/video/core/direct3d_features.h"
#include "engine/video/d3d9/dx90_camera.h"
#include "engine/video/d3d9/dx90_constant_buffer.h"
#include "engine/video/d3d9/dx90_fixed_program.h"
#include "engine/video/d3d9/dx90_frame_buffer.h"
#include "engine/video/d3d9/dx90_index_buffer.h"
#include "engine/video/d3d9/dx90_material.h"
#include "engine/video/d3d9/dx90_shader_program.h"
#include "engine/video/d3d9/dx90_state.h"
#include "engine/video/d3d9/dx90_texture.h"
#include "engine/video/d3d9/dx90_vertex_buffer.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_drawable.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_texture.h"
#include "engine/video/i_vertices.h"
#include "platform/d3d/dx9_device.h"

#include <algorithm>

namespace Vesk::Video::Dx90
{
const Char* const Renderer::kObjectClassNames[kNumberOfObjectClasses] = {
    "Vesk::Video::Dx90::Bone",        "Vesk::Video::Dx90::Camera",       "Vesk::Video::Dx90::ConstantBuffer",
    "Vesk::Video::Dx90::Constants",   "Vesk::Video::Dx90::FixedProgram", "Vesk::Video::Dx90::FrameBuffer",
    "Vesk::Video::Dx90::IndexBuffer", "Vesk::Video::Dx90::Indices",      "Vesk::Video::Dx90::Light",
    "Vesk::Video::Dx90::Material",    "Vesk::Video::Dx90::Shader",       "Vesk::Video::Dx90::ShaderProgram",
    "Vesk::Video::Dx90::Texture",     "Vesk::Video::Dx90::VertexBuffer", "Vesk::Video::Dx90::Vertices",
    "Vesk::Video::Dx90::View"};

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

using F = IEnums::Feature;
} // namespace

Renderer::~Renderer()
{
    delete mState;
}

IEnums::ShaderLanguage Renderer::GetShaderLanguage(UInt32 index) const
{
    static constexpr IEnums::ShaderLanguage languages[] = {
        IEnums::ShaderLanguage::HLSL_30, IEnums::ShaderLanguage::HLSL_20B, IEnums::ShaderLanguage::HLSL_20A,
        IEnums::ShaderLanguage::HLSL_20};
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
    mState = new State(videoInterface, this);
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

State* Renderer::GetState()
{
    return mState;
}

IDirect3DDevice9* Renderer::GetDevice()
{
    IVideoInterface* videoInterface = GetVideoInterface();
    mDevice = videoInterface != nullptr ? static_cast<IDirect3DDevice9*>(videoInterface->GetNativeDevice()) : nullptr;
    return mDevice;
}

Bool Renderer::HasLimitedNpotTextures() const
{
    const IFeatureSet* features = GetFeatureSet();
    return features != nullptr && features->IsFeatureAvailable(F::LIMITED_NON_POWER_OF_TWO_TEXTURES);
}

Bool Renderer::HasFullNpotTextures() const
{
    const IFeatureSet* features = GetFeatureSet();
    return features != nullptr && features->IsFeatureAvailable(F::FULL_NON_POWER_OF_TWO_TEXTURES);
}

Bool Renderer::Start()
{
    IDirect3DDevice9* device = GetDevice();
    D3DCAPS9 caps{};
    if (device == nullptr || FAILED(device->GetDeviceCaps(&caps)))
    {
        return false;
    }
    mMaxAnisotropy = static_cast<Float>(caps.MaxAnisotropy);
    DeclareFeatures(caps);
    if (!Video::Renderer::Start())
    {
        return false;
    }
    GetLogicContext().mCurrentConstants = GetDefaultConstants();
    GetRenderContext().mCurrentConstants = GetDefaultConstants();
    return true;
}

void Renderer::DeclareFeatures(const D3DCAPS9& caps)
{
    IFeatureSet* features = GetFeatureSet();
    if (features == nullptr)
    {
        return;
    }
    // POW2 and NONPOW2CONDITIONAL together allow other sizes with restrictions; neither bit allows them freely;
    // either bit alone allows powers of two only.
    const Bool pow2 = (caps.TextureCaps & D3DPTEXTURECAPS_POW2) != 0;
    const Bool conditional = (caps.TextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL) != 0;
    Direct3DDeviceFeatures device;
    device.mLimitedNpotTextures = pow2 == conditional;
    device.mFullNpotTextures = !pow2 && !conditional;
    device.mLimitedNpotFrameBuffers = device.mLimitedNpotTextures;
    device.mFullNpotFrameBuffers = device.mFullNpotTextures;
    device.mAnisotropicFiltering = mMaxAnisotropy > 1.0f;
    device.mVertexUniformVectors = caps.MaxVertexShaderConst;
    DeclareDirect3DFeatures(*this, *features, device);
}

// The base Stop de-initialises and destroys the default constants, their buffer and the default light.
Bool Renderer::Stop()
{
    return Video::Renderer::Stop();
}

Bool Renderer::BeginSubmission()
{
    GetDevice();
    return Video::Renderer::BeginSubmission();
}

Bool Renderer::EndSubmission()
{
    IDirect3DDevice9* device = GetDevice();
    if (device != nullptr)
    {
        device->BeginScene();
    }
    mState->Reset();
    const Bool result = Video::Renderer::EndSubmission();
    mState->ResetTextureUnits();
    if (device != nullptr)
    {
        device->EndScene();
    }
    return result;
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
    if (item == nullptr || item->mViewItems.GetCount() == 0)
    {
        return;
    }
    Frame::SortViewItems(item->mViewItems);
    IDirect3DDevice9* device = GetDevice();
    if (device == nullptr)
    {
        return;
    }
    IFrameBuffer* frameBuffer = item->mFrameBuffer;
    if (frameBuffer == nullptr)
    {
        device->BeginScene();
        mState->Reset();
        mState->mFrameBufferTarget = false;
        SetViewport(0, 0, GetDisplayWidth(), GetDisplayHeight());
        DrawViewItems(item, nullptr);
        mState->ResetTextureUnits();
        device->EndScene();
        return;
    }
    DrawFrameBufferPasses(frameBuffer,
                          [&](UInt32, const Math::Matrix<Float>* passTransform)
                          {
                              device->BeginScene();
                              mState->Reset();
                              mState->mFrameBufferTarget = true;
                              SetViewport(0, 0, frameBuffer->GetSizeX(), frameBuffer->GetSizeY());
                              DrawViewItems(item, passTransform);
                              mState->ResetTextureUnits();
                              device->EndScene();
                          });
}

void Renderer::SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height)
{
    const D3DVIEWPORT9 viewport{x, y, width, height, 0.0f, 1.0f};
    if (mDevice != nullptr)
    {
        mDevice->SetViewport(&viewport);
    }
    mState->SetViewport(x, y, width, height);
}

void Renderer::ApplyLightStage(LightStageItem* item)
{
    const State::Rect& camera = mState->mCameraRect;
    mState->SetKeyLight(item != nullptr ? item->mKeyLight : nullptr);
    if (mDevice == nullptr)
    {
        return;
    }
    const RECT scissor = mState->ToDeviceRect(camera);
    mDevice->SetScissorRect(&scissor);
    mDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    mState->mLightScissorActive = false;
    // The box is the camera's again: an empty light rectangle of the stage before no longer holds, and a
    // light-masked material still current from it must narrow the box to this stage's light when enabled.
    mState->mEmptyCamera = camera.mRight <= camera.mLeft || camera.mTop <= camera.mBottom;
    if (mState->mCurrentMaterial != nullptr && mState->mCurrentMaterial->IsLightMaskEnabled())
    {
        mState->mCurrentMaterial = nullptr;
    }
}

void Renderer::DrawItems(ItemState* const* items, UInt32 count)
{
    mApplier.Reset();
    for (UInt32 i = 0; i < count; ++i)
    {
        mApplier.ApplyObjects(*mState, *items[i]);
        mApplier.ApplyUnitsAndDraw(*mState, *items[i]);
    }
    // Counted as the other back ends count, so that the drawn-item statistic is not 0 on this one.
    GetRenderContext().mDrawnItems += count;
}
} // namespace Vesk::Video::Dx90
