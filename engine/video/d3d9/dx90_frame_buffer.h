// Vesk::Video::Dx90::FrameBuffer: the render target of a frame-buffer item. Its colour texture (a flat render-target
// texture) becomes the device's render target 0 while the renderer draws the item, and a depth-stencil surface of
// the texture's size, made for the frame buffer, the depth surface. Cube-map targets and depth or stencil textures
// are refused. Enable saves the device's render target and depth surface; Disable puts them back.
#pragma once

#include "engine/video/core/frame_buffer.h"
#include "engine/video/d3d9/renderer_context.h"

class IDirect3DSurface9;

namespace Vesk::Video::Dx90
{
class FrameBuffer final : public Video::FrameBuffer
{
public:
    explicit FrameBuffer(IRenderer* renderer);
    ~FrameBuffer() override;

    // Record "Vesk::Video::Dx90::FrameBuffer", base "Vesk::Video::FrameBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Checks that the attachments agree in type and size, makes the depth surface and marks the frame buffer valid;
    // a frame buffer without any texture initialises but is never drawn into.
    Bool Init() override;
    Bool DeInit() override;
    // Saves the device's targets, attaches the colour texture for the pass when it changed, sets the depth surface.
    Bool Enable(UInt32 pass) override;
    // Restores the saved targets and detaches what the pass attached.
    Bool Disable(UInt32 pass) override;
    Bool Flush() override { return true; }

    IDirect3DSurface9* GetDxDepthSurface() const { return mDepthSurface; }

private:
    Bool CreateGlFrameBuffer();
    Bool DestroyGlFrameBuffer();
    Bool CreateWithDepthAndStencilRenderbuffers();
    Bool SwapAttachment(ITexture*& recorded, ITexture* current, IEnums::TextureAttachment attachment, UInt32 pass,
                        const char* detachFailure, const char* attachFailure);

    RendererContext mContext;
    IDirect3DSurface9* mDepthSurface = nullptr;
    IDirect3DSurface9* mSavedRenderTarget = nullptr;
    IDirect3DSurface9* mSavedDepthSurface = nullptr;
};
} // namespace Vesk::Video::Dx90
