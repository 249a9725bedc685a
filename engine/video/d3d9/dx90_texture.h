// Vesk::Video::Dx90::Texture: the engine texture as an IDirect3DTexture9 (or IDirect3DCubeTexture9, one target per
// face). Pixels come from video streams, converted to a format Direct3D 9 takes (RGBA becomes BGRA, RGB gains a
// fourth byte), from staging pixels the caller fills, or, for render targets, from nothing. The texture binds itself
// with its sampler settings to a unit when enabled and attaches its level-0 surface to a frame buffer.
//
// The texture is created as soon as every target is defined (at Init, or later at Update); ordinary textures live in
// the managed pool, render targets in the default pool. Native work runs on the render thread.
#pragma once

#include "engine/video/core/layered_texture.h"
#include "engine/video/d3d9/renderer_context.h"
#include "platform/d3d/dx9_types.h"

class IDirect3DBaseTexture9;
class IDirect3DSurface9;

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Video::Dx90
{
// The Direct3D 9 format of an engine pixel format; D3DFMT_UNKNOWN for one without.
D3DFORMAT ToDxFormat(IEnums::PixelFormat format);

class Texture final : public LayeredTexture
{
public:
    explicit Texture(IRenderer* renderer);
    ~Texture() override;

    // Record "Vesk::Video::Dx90::Texture", base "Vesk::Video::Texture".
    VESK_VIDEO_CLASS_RECORD

    // Creates the texture when it still waits for targets, then uploads the targets marked pending.
    Bool Update(Float time) override;
    // Binds the texture to the unit (again only when another texture was bound) and applies changed sampler
    // settings; a texture not created yet leaves the unit empty.
    Bool Enable(UInt32 unit) override;
    Bool Disable(UInt32 unit) override;
    // Depth comparison is not supported: these change nothing.
    Bool ApplyToProgram() override { return true; }
    Bool SetDepthTestMode(IEnums::DepthTestMode) override { return true; }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction) override { return true; }
    // CLAMP_TO_EDGE and REPEAT; false for any other mode (the mode is stored all the same).
    Bool SetWrapModeX(IEnums::TextureWrapMode mode) override;
    Bool SetWrapModeY(IEnums::TextureWrapMode mode) override;
    Bool SetWrapModeZ(IEnums::TextureWrapMode mode) override;
    Bool SetMagFilter(IEnums::TextureFilter filter) override;
    Bool SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter) override;
    // Clamped to 1 .. the renderer's maximum.
    Bool SetMaxAnisotropy(Float anisotropy) override;
    // Render targets only: the level-0 surface (of the face) becomes the device's render target or depth surface.
    Bool AttachToFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer, UInt32 face,
                             UInt32 level) override;
    Bool DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                               UInt32 face, UInt32 level) override;

    IDirect3DBaseTexture9* GetDxTexture() const { return mTexture; }
    Bool IsCreated() const { return mCreated; }

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;
    Bool SuspendSelf() override;
    Bool ResumeSelf() override;

private:
    Bool InitDxTexture();
    Bool ReleaseDxTexture();
    Bool CreateDxTexture(UInt32 width, UInt32 height, D3DFORMAT format, UInt32 levels);
    Bool UploadStream(UInt32 target);
    Bool UploadStaging(UInt32 target);
    // Uploads the layers whose pixels wait: streams and staging pixels.
    Bool UploadPendingLayers();
    // Copies rows of rowBytes from source (sourcePitch apart) into level of the target's surface.
    Bool UploadLevel(UInt32 target, UInt32 level, const UInt8* source, UInt32 sourcePitch, UInt32 rowBytes,
                     UInt32 rows);
    Bool CheckLevelSize(UInt32 level, UInt32 width, UInt32 height) const;
    Bool SetAddress(DWORD& address, IEnums::TextureWrapMode mode);
    void ApplySamplerState(UInt32 unit);

    RendererContext mContext;
    IDirect3DBaseTexture9* mTexture = nullptr;
    IDirect3DSurface9* mAttachmentSurface = nullptr;
    DWORD mAddress[3] = {D3DTADDRESS_WRAP, D3DTADDRESS_WRAP, D3DTADDRESS_WRAP};
    DWORD mDxMagFilter = D3DTEXF_LINEAR;
    DWORD mDxMinFilter = D3DTEXF_LINEAR;
    DWORD mDxMipFilter = D3DTEXF_LINEAR;
    Bool mCreated = false;
    Bool mSrgb = false;
};
} // namespace Vesk::Video::Dx90
