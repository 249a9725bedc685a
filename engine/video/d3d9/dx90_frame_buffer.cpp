#include "engine/video/d3d9/dx90_frame_buffer.h"

#include "engine/base/error_output.h"
#include "engine/base/method_call.h"
#include "engine/video/core/direct3d_release.h"
#include "engine/video/i_texture.h"
#include "platform/d3d/dx9_device.h"

namespace Vesk::Video::Dx90
{
FrameBuffer::FrameBuffer(IRenderer* renderer) : Video::FrameBuffer(renderer), mContext(renderer) {}

FrameBuffer::~FrameBuffer()
{
    ReleaseAndClear(mSavedRenderTarget);
    ReleaseAndClear(mSavedDepthSurface);
    ReleaseAndClear(mDepthSurface);
}

VESK_VIDEO_BACK_END_RECORD(Dx90, FrameBuffer, Video::FrameBuffer)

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
        VESK_PRINT_ERROR("Video::Dx90::FrameBuffer::Init(): %s", mismatch);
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
    if (!InvokeOnRenderThread(new Util::MethodCall0<FrameBuffer>(this, &FrameBuffer::DestroyGlFrameBuffer), false))
    {
        return false;
    }
    return Video::FrameBuffer::DeInit();
}

Bool FrameBuffer::CreateGlFrameBuffer()
{
    if (GetTextureType() == IEnums::TextureType::CUBE)
    {
        VESK_PRINT_ERROR("Video::Dx90::FrameBuffer::CreateGlFrameBuffer(): Cube maps not supported");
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
        VESK_PRINT_ERROR("Video::Dx90::FrameBuffer::CreateWithDepthAndStencilTextures(): Currently not supported");
        return false;
    }
    if (depth)
    {
        VESK_PRINT_ERROR("Video::Dx90::FrameBuffer::CreateWithDepthTextureAndStencilRenderbuffer(): Currently not "
                         "supported");
        return false;
    }
    if (stencil)
    {
        VESK_PRINT_ERROR("Video::Dx90::FrameBuffer::CreateWithDepthRenderbufferAndStencilTexture(): Currently not "
                         "supported");
        return false;
    }
    return CreateWithDepthAndStencilRenderbuffers();
}

Bool FrameBuffer::CreateWithDepthAndStencilRenderbuffers()
{
    using D = IEnums::DepthBufferFormat;
    const D depth = GetDepthBufferFormat();
    if (depth == D::NONE)
    {
        return true;
    }
    // D24_S8 keeps its stencil bits: this back end declares that stencil format, and materials test the stencil.
    const D3DFORMAT format = depth == D::D16      ? D3DFMT_D16
                             : depth == D::D24    ? D3DFMT_D24X8
                             : depth == D::D24_S8 ? D3DFMT_D24S8
                                                  : D3DFMT_D32;
    ReleaseAndClear(mDepthSurface);
    IDirect3DDevice9* device = mContext.GetDevice();
    const ITexture* color = GetColorTexture();
    if (device == nullptr || color == nullptr ||
        FAILED(device->CreateDepthStencilSurface(color->GetSizeX(0), color->GetSizeY(0), format, D3DMULTISAMPLE_NONE, 0,
                                                 TRUE, &mDepthSurface, nullptr)))
    {
        mDepthSurface = nullptr;
        VESK_PRINT_ERROR("Video::Dx90::FrameBuffer::CreateWithDepthAndStencilRenderbuffers(): Failed to create DX "
                         "depth surface");
        return false;
    }
    return true;
}

Bool FrameBuffer::DestroyGlFrameBuffer()
{
    ReleaseAndClear(mDepthSurface);
    return true;
}

Bool FrameBuffer::SwapAttachment(ITexture*& recorded, ITexture* current, IEnums::TextureAttachment attachment,
                                 UInt32 pass, const char* detachFailure, const char* attachFailure)
{
    if (recorded == current)
    {
        return true;
    }
    if (recorded != nullptr &&
        !recorded->DetachFromFrameBuffer(this, attachment, GetTargetLayer(), pass, GetTargetMipLevel()))
    {
        VESK_PRINT_ERROR("%s", detachFailure);
        return false;
    }
    recorded = nullptr;
    if (current != nullptr &&
        !current->AttachToFrameBuffer(this, attachment, GetTargetLayer(), pass, GetTargetMipLevel()))
    {
        VESK_PRINT_ERROR("%s", attachFailure);
        return false;
    }
    recorded = current;
    return true;
}

Bool FrameBuffer::Enable(UInt32 pass)
{
    if (pass >= kMaxPasses || !Resume())
    {
        return false;
    }
    IDirect3DDevice9* device = mContext.GetDevice();
    // A second Enable without Disable keeps the targets saved by the first.
    if (mSavedRenderTarget == nullptr && FAILED(device->GetRenderTarget(0, &mSavedRenderTarget)))
    {
        mSavedRenderTarget = nullptr;
    }
    if (mSavedDepthSurface == nullptr && FAILED(device->GetDepthStencilSurface(&mSavedDepthSurface)))
    {
        mSavedDepthSurface = nullptr;
    }
    if (!SwapAttachment(mAttachedColorTextures[pass], GetColorTexture(), IEnums::TextureAttachment::COLOR_BUFFER_0,
                        pass, "Failed to detach color texture", "Failed to attach color texture") ||
        !SwapAttachment(mAttachedDepthTextures[pass], GetDepthTexture(), IEnums::TextureAttachment::DEPTH_BUFFER_0,
                        pass, "Failed to detach depth texture", "Failed to attach depth texture"))
    {
        return false;
    }
    if (mDepthSurface != nullptr)
    {
        device->SetDepthStencilSurface(mDepthSurface);
    }
    return true;
}

Bool FrameBuffer::Disable(UInt32 pass)
{
    IDirect3DDevice9* device = mContext.GetDevice();
    if (mSavedDepthSurface != nullptr)
    {
        device->SetDepthStencilSurface(mSavedDepthSurface);
        ReleaseAndClear(mSavedDepthSurface);
    }
    if (mSavedRenderTarget != nullptr)
    {
        device->SetRenderTarget(0, mSavedRenderTarget);
        ReleaseAndClear(mSavedRenderTarget);
    }
    if (pass < kMaxPasses)
    {
        if (mAttachedColorTextures[pass] != nullptr)
        {
            mAttachedColorTextures[pass]->DetachFromFrameBuffer(this, IEnums::TextureAttachment::COLOR_BUFFER_0,
                                                                GetTargetLayer(), pass, GetTargetMipLevel());
        }
        if (mAttachedDepthTextures[pass] != nullptr)
        {
            mAttachedDepthTextures[pass]->DetachFromFrameBuffer(this, IEnums::TextureAttachment::DEPTH_BUFFER_0,
                                                                GetTargetLayer(), pass, GetTargetMipLevel());
        }
        mAttachedColorTextures[pass] = nullptr;
        mAttachedDepthTextures[pass] = nullptr;
    }
    return true;
}
} // namespace Vesk::Video::Dx90
