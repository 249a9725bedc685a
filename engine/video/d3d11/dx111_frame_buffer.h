// Vesk::Video::Dx111::FrameBuffer: the render target of a frame-buffer item. Its colour texture (a flat render-target
// texture) gives the render-target view while the renderer draws the item, and a depth-stencil buffer of the
// texture's size, made for the frame buffer unless the depth format is NONE, the depth-stencil view. Cube-map targets
// and depth or stencil textures are refused. Enable saves the views bound on the device; Disable binds them again.
#pragma once

#include "engine/video/core/frame_buffer.h"
#include "engine/video/d3d11/dx111_renderer_context.h"
#include "platform/d3d/d3d11_types.h"

class ID3D11Texture2D;
class ID3D11RenderTargetView;
class ID3D11DepthStencilView;

namespace Vesk::Video::Dx111
{
// The DXGI format of the depth-stencil buffer for a depth format other than NONE.
DXGI_FORMAT ToDxDepthFormat(IEnums::DepthBufferFormat format);

class FrameBuffer final : public Video::FrameBuffer
{
public:
    explicit FrameBuffer(IRenderer* renderer);
    ~FrameBuffer() override;

    // Record "Vesk::Video::Dx111::FrameBuffer", base "Vesk::Video::FrameBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Checks that the attachments agree in type and size and makes the depth-stencil buffer; a frame buffer without
    // any texture initialises but is never drawn into.
    Bool Init() override;
    Bool DeInit() override;
    // Saves the bound views, attaches the colour texture and binds its view with the frame buffer's depth view.
    Bool Enable(UInt32 pass) override;
    // Detaches the colour texture and binds the saved views again.
    Bool Disable(UInt32 pass) override;
    Bool Flush() override { return true; }

    ID3D11DepthStencilView* GetDepthStencilView() const { return mDepthStencilView; }

private:
    // Render thread.
    Bool CreateGlFrameBuffer();
    Bool CreateWithDepthAndStencilRenderbuffers();
    Bool DestroyNativeObject();
    void ReleaseSavedViews();

    RendererContext mContext;
    ID3D11Texture2D* mDepthStencilTexture = nullptr;
    ID3D11DepthStencilView* mDepthStencilView = nullptr;
    ID3D11RenderTargetView* mSavedRenderTargetView = nullptr;
    ID3D11DepthStencilView* mSavedDepthStencilView = nullptr;
    Bool mSaved = false;
};
} // namespace Vesk::Video::Dx111
