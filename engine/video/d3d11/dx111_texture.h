// Vesk::Video::Dx111::Texture: the engine texture as a Direct3D 11 2D texture (six slices of a cube texture for any
// type but FLAT) with its shader resource view, its sampler state and, for colour render targets, its render-target
// view. Pixels come from video streams, converted to a format the texture takes (ToDxFormat), or from staging pixels
// the caller fills. The texture binds its view and sampler to a pixel-shader unit when enabled and, as a render
// target, puts its render-target view into the State for the frame buffer that attaches it.
//
// The texture is created once every layer is defined (at Init, or later at Update); the Direct3D objects are made on
// the render thread. No depth-stencil view is ever made: depth and stencil textures cannot be attached.
#pragma once

#include "engine/video/core/layered_texture.h"
#include "engine/video/d3d11/dx111_renderer_context.h"
#include "platform/d3d/d3d11_types.h"

class ID3D11Texture2D;
class ID3D11ShaderResourceView;
class ID3D11SamplerState;
class ID3D11RenderTargetView;
class ID3D11DepthStencilView;

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Video::Dx111
{
// The format pixels of the format are converted to before upload, and its DXGI format; false for a format the
// texture does not take.
Bool ToDxFormat(IEnums::PixelFormat format, IEnums::PixelFormat& converted, DXGI_FORMAT& dxFormat);

// The sampler the texture settings describe.
D3D11_SAMPLER_DESC MakeSamplerDesc(IEnums::TextureFilter minFilter, IEnums::TextureFilter magFilter,
                                   IEnums::TextureFilter mipFilter, const IEnums::TextureWrapMode wrap[3],
                                   Float maxAnisotropy);

class Texture final : public LayeredTexture
{
public:
    explicit Texture(IRenderer* renderer);
    ~Texture() override;

    // Record "Vesk::Video::Dx111::Texture", base "Vesk::Video::Texture".
    VESK_VIDEO_CLASS_RECORD

    // Creates the texture when it still waits for layers, then uploads the layers marked dirty.
    Bool Update(Float time) override;
    // Binds view and sampler to the pixel-shader unit (only when another texture was bound there); a sampler whose
    // settings changed is made again and bound. A texture not created yet acts as Disable.
    Bool Enable(UInt32 unit) override;
    // The State forgets the unit's texture; the device binding stays until another texture takes the unit.
    Bool Disable(UInt32 unit) override;
    // No comparison sampling: these change nothing.
    Bool ApplyToProgram() override { return true; }
    Bool SetDepthTestMode(IEnums::DepthTestMode) override { return true; }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction) override { return true; }
    Bool SetWrapModeX(IEnums::TextureWrapMode mode) override;
    Bool SetWrapModeY(IEnums::TextureWrapMode mode) override;
    Bool SetWrapModeZ(IEnums::TextureWrapMode mode) override;
    Bool SetMagFilter(IEnums::TextureFilter filter) override;
    Bool SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter) override;
    // Clamped to 1 .. the renderer's maximum.
    Bool SetMaxAnisotropy(Float anisotropy) override;
    // Render targets only: COLOR_BUFFER_0 puts the render-target view into the State as the current one.
    Bool AttachToFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer, UInt32 face,
                             UInt32 level) override;
    Bool DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                               UInt32 face, UInt32 level) override;

    ID3D11Texture2D* GetDxTexture() const { return mTexture; }
    ID3D11ShaderResourceView* GetResourceView() const { return mResourceView; }
    ID3D11SamplerState* GetSamplerState() const { return mSamplerState; }
    ID3D11RenderTargetView* GetRenderTargetView() const { return mRenderTargetView; }
    Bool IsCreated() const { return mCreated; }

protected:
    Bool CreateSelf() override { return InitDxTexture(); }
    // Makes the texture again and puts the staging pixels back into it.
    Bool ResumeSelf() override;
    Bool DestroySelf() override { return DeInitDxTexture(); }
    Bool SuspendSelf() override { return DeInitDxTexture(); }

private:
    Bool InitDxTexture();
    Bool DeInitDxTexture();
    // Render thread.
    Bool CreateDxTexture(const D3D11_TEXTURE2D_DESC* desc, const D3D11_SHADER_RESOURCE_VIEW_DESC* viewDesc,
                         const D3D11_SUBRESOURCE_DATA* initialData);
    Bool CreateSamplerState();
    Bool DestroyDxTexture();

    // Render thread: uploads the layers marked pending.
    Bool UploadPendingLayers();
    Bool UploadStream(UInt32 layer);
    Bool UploadStaging(UInt32 layer);
    Bool SetWrapMode(UInt32 axis, IEnums::TextureWrapMode mode);

    RendererContext mContext;
    ID3D11Texture2D* mTexture = nullptr;
    ID3D11ShaderResourceView* mResourceView = nullptr;
    ID3D11SamplerState* mSamplerState = nullptr;
    ID3D11RenderTargetView* mRenderTargetView = nullptr;
    ID3D11DepthStencilView* mDepthStencilView = nullptr;
    DXGI_FORMAT mDxFormat = DXGI_FORMAT_UNKNOWN;
    IEnums::PixelFormat mConvertedFormat = IEnums::PixelFormat::UNDEFINED;
    UInt32 mLevels = 1;
    Bool mCreated = false;
};
} // namespace Vesk::Video::Dx111
