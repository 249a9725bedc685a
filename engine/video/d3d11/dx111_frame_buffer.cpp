#include "engine/video/d3d11/dx111_frame_buffer.h"

#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/d3d11/dx111_state.h"
#include "engine/video/i_texture.h"
#include "platform/d3d/d3d11_device.h"

#include <string>

namespace Vesk::Video::Dx111
{
DXGI_FORMAT ToDxDepthFormat(IEnums::DepthBufferFormat format)
{
    switch (format)
    {
    case IEnums::DepthBufferFormat::D16:
        return DXGI_FORMAT_D16_UNORM;
    case IEnums::DepthBufferFormat::D24:
    case IEnums::DepthBufferFormat::D24_S8:
        return DXGI_FORMAT_D24_UNORM_S8_UINT;
    default:
        return DXGI_FORMAT_D32_FLOAT;
    }
}

FrameBuffer::FrameBuffer(IRenderer* renderer) : Video::FrameBuffer(renderer), mContext(renderer) {}

FrameBuffer::~FrameBuffer()
{
    ReleaseSavedViews();
    DestroyNativeObject();
}

VESK_VIDEO_BACK_END_RECORD(Dx111, FrameBuffer, Video::FrameBuffer)

Bool FrameBuffer::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    const ITexture* first = GetFirstAttachment();
    if (first == nullptr)
    {
        SetValid(false);
        return Video::FrameBuffer::Init();
    }
    SetTargetSize(first->GetSizeX(0), first->GetSizeY(0));
    SetTextureType(first->GetType());
    if (const Char* mismatch = GetAttachmentMismatch())
    {
        System::PrintErrorMessage((std::string("Video::Dx111::FrameBuffer::Init(): ") + mismatch).c_str());
        return false;
    }
    if (!InvokeOnRenderThread(new Util::MethodCall0<FrameBuffer>(this, &FrameBuffer::CreateGlFrameBuffer), false))
    {
        return false;
    }
    SetValid(true);
    return Video::FrameBuffer::Init();
}

Bool FrameBuffer::DeInit()
{
    if (!IsInitialized())
    {
        return true;
    }
    if (!InvokeOnRenderThread(new Util::MethodCall0<FrameBuffer>(this, &FrameBuffer::DestroyNativeObject), false))
    {
        return false;
    }
    return Video::FrameBuffer::DeInit();
}

Bool FrameBuffer::CreateGlFrameBuffer()
{
    if (GetTextureType() == IEnums::TextureType::CUBE)
    {
        System::PrintErrorMessage("Video::Dx111::FrameBuffer::CreateGlFrameBuffer(): Cube maps not supported");
        return false;
    }
    if (GetTextureType() != IEnums::TextureType::FLAT)
    {
        return false;
    }
    SetPasses(1, static_cast<IEnums::TextureTarget>(1));
    const Bool depth = GetDepthTexture() != nullptr;
    const Bool stencil = GetStencilTexture() != nullptr;
    if (depth && stencil)
    {
        System::PrintErrorMessage(
            "Video::Dx111::FrameBuffer::CreateWithDepthAndStencilTextures(): Currently not supported");
        return false;
    }
    if (depth)
    {
        System::PrintErrorMessage(
            "Video::Dx111::FrameBuffer::CreateWithDepthTextureAndStencilRenderbuffer(): Currently not supported");
        return false;
    }
    if (stencil)
    {
        System::PrintErrorMessage(
            "Video::Dx111::FrameBuffer::CreateWithDepthRenderbufferAndStencilTexture(): Currently not supported");
        return false;
    }
    return CreateWithDepthAndStencilRenderbuffers();
}

Bool FrameBuffer::CreateWithDepthAndStencilRenderbuffers()
{
    const IEnums::DepthBufferFormat depth = GetDepthBufferFormat();
    if (depth == IEnums::DepthBufferFormat::NONE)
    {
        return true;
    }
    DestroyNativeObject();
    ID3D11Device* device = mContext.mDevice;
    const ITexture* color = GetColorTexture();
    const DXGI_FORMAT format = ToDxDepthFormat(depth);
    D3D11_TEXTURE2D_DESC desc{};
    desc.Width = color != nullptr ? color->GetSizeX(0) : GetSizeX();
    desc.Height = color != nullptr ? color->GetSizeY(0) : GetSizeY();
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = format;
    desc.SampleDesc = {1, 0};
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
    if (device == nullptr || FAILED(device->CreateTexture2D(&desc, nullptr, &mDepthStencilTexture)) ||
        mDepthStencilTexture == nullptr)
    {
        mDepthStencilTexture = nullptr;
        System::PrintErrorMessage("Video::Dx111::FrameBuffer::CreateWithDepthAndStencilRenderbuffers(): Failed to "
                                  "create depth/stencil buffer.");
        return false;
    }
    D3D11_DEPTH_STENCIL_VIEW_DESC viewDesc{};
    viewDesc.Format = format;
    viewDesc.ViewDimension = D3D11_DSV_DIMENSION_TEXTURE2D;
    viewDesc.Texture2D.MipSlice = 0;
    if (FAILED(device->CreateDepthStencilView(mDepthStencilTexture, &viewDesc, &mDepthStencilView)))
    {
        mDepthStencilView = nullptr;
        System::PrintErrorMessage("Video::Dx111::FrameBuffer::CreateWithDepthAndStencilRenderbuffers(): Failed to "
                                  "create depth/stencil view.");
        return false;
    }
    return true;
}

Bool FrameBuffer::DestroyNativeObject()
{
    State* state = mContext.mState;
    if (state != nullptr && mDepthStencilView != nullptr && state->mCurrentDepthStencilView == mDepthStencilView)
    {
        state->mCurrentDepthStencilView = nullptr;
    }
    ReleaseAndClear(mDepthStencilView);
    ReleaseAndClear(mDepthStencilTexture);
    return true;
}

void FrameBuffer::ReleaseSavedViews()
{
    ReleaseAndClear(mSavedRenderTargetView);
    ReleaseAndClear(mSavedDepthStencilView);
    mSaved = false;
}

Bool FrameBuffer::Enable(UInt32 pass)
{
    if (pass >= kMaxPasses || !Resume())
    {
        return false;
    }
    ID3D11DeviceContext* context = mContext.mDeviceContext;
    State& state = *mContext.mState;
    // A second Enable without Disable keeps the views saved by the first, so that Disable still restores the views
    // bound before the frame buffer.
    if (!mSaved)
    {
        context->OMGetRenderTargets(1, &mSavedRenderTargetView, &mSavedDepthStencilView);
        mSaved = true;
    }
    state.mCurrentRenderTargetView = nullptr;
    state.mCurrentDepthStencilView = mDepthStencilView;
    ITexture* color = GetColorTexture();
    if (color == nullptr || !color->AttachToFrameBuffer(this, IEnums::TextureAttachment::COLOR_BUFFER_0,
                                                        GetTargetLayer(), pass, GetTargetMipLevel()))
    {
        VESK_PRINT_ERROR("Failed to attach color texture");
        return false;
    }
    mAttachedColorTextures[pass] = color;
    ID3D11RenderTargetView* target = state.mCurrentRenderTargetView;
    context->OMSetRenderTargets(1, &target, state.mCurrentDepthStencilView);
    return true;
}

Bool FrameBuffer::Disable(UInt32 pass)
{
    if (pass < kMaxPasses && mAttachedColorTextures[pass] != nullptr)
    {
        mAttachedColorTextures[pass]->DetachFromFrameBuffer(this, IEnums::TextureAttachment::COLOR_BUFFER_0,
                                                            GetTargetLayer(), pass, GetTargetMipLevel());
        mAttachedColorTextures[pass] = nullptr;
    }
    State& state = *mContext.mState;
    state.mCurrentRenderTargetView = nullptr;
    state.mCurrentDepthStencilView = nullptr;
    if (mSaved)
    {
        mContext.mDeviceContext->OMSetRenderTargets(1, &mSavedRenderTargetView, mSavedDepthStencilView);
        ReleaseSavedViews();
    }
    return true;
}
} // namespace Vesk::Video::Dx111
