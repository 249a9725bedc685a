// Vesk::Video::GlEs20::FrameBuffer and GlEs30::FrameBuffer: an off-screen render target as GL frame buffers, one per
// target face (one for flat targets, six for cube targets). Attachments without a texture are filled with
// renderbuffers from the renderer's pool; with more than one sample the frame buffers hold multisample renderbuffers
// and Resolve blits them into resolve frame buffers that carry the textures. Which of seven creation variants runs
// follows from the attached textures and the sample count.
//
// Enable binds the frame buffer of a face (remembering the binding it found, once, for Disable) and brings its
// texture attachments up to date; Disable restores that binding and generates mip-maps when asked to. The GL objects
// are made and destroyed on the render thread; Enable, Disable, Resolve and TouchTextures run there while drawing.
// GlEs30::FrameBuffer answers the capability questions of an ES 3.0 context.
#pragma once

#include "engine/video/core/frame_buffer.h"
#include "engine/video/gl/gl_api.h"

namespace Vesk::Video::GlEs20
{
class State;
class IRendererServices;

class FrameBuffer : public Video::FrameBuffer
{
public:
    explicit FrameBuffer(IRenderer* renderer);

    // Record "Vesk::Video::GlEs20::FrameBuffer", base "Vesk::Video::FrameBuffer".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    // Settles samples, mip level, layer and the target kind from the attached textures, then the object Init.
    Bool Init() override;
    Bool DeInit() override;
    Bool Enable(UInt32 face) override { return Enable(face, true); }
    Bool Disable(UInt32 face) override;
    Bool Flush() override { return true; }
    // The renderer core's end of a pass resolves it, and its end of the frame touches the textures the frame did
    // not use.
    Bool FinishPass(UInt32 face) override { return Resolve(face); }
    Bool EndFrame(UInt32 frame) override { return TouchTextures(frame); }

    // Binds the face's frame buffer and attaches the textures it lacks; false when the face has none.
    virtual Bool Enable(UInt32 face, Bool resume);
    // Multisampling only: blits the face's multisample buffers into its resolve frame buffer.
    virtual Bool Resolve(UInt32 face);
    // Hands each attached texture not used in the frame to the renderer's texture toucher.
    virtual Bool TouchTextures(UInt32 frame);

    // ---- capabilities of the context
    virtual Bool IsMultisamplingSupported() const;
    virtual Bool IsMipLevelTargetSupported() const { return true; }
    virtual Bool IsArrayLayerTargetSupported() const;
    virtual Bool IsCubeMapArrayLayerTargetSupported() const;
    virtual Bool IsPackedDepthStencilSupported() const;
    virtual Bool IsSrgbSupported() const;
    virtual Bool IsDiscardSupported() const { return false; }

    GLuint GetGlFrameBuffer(UInt32 face) const { return face < kMaxPasses ? mFrameBuffers[face] : 0; }
    GLuint GetGlResolveFrameBuffer(UInt32 face) const { return face < kMaxPasses ? mResolveFrameBuffers[face] : 0; }
    GLuint GetColorRenderbuffer(UInt32 face) const { return face < kMaxPasses ? mColorRenderbuffers[face] : 0; }
    GLuint GetDepthRenderbuffer(UInt32 face) const { return face < kMaxPasses ? mDepthRenderbuffers[face] : 0; }
    GLuint GetStencilRenderbuffer(UInt32 face) const { return face < kMaxPasses ? mStencilRenderbuffers[face] : 0; }
    Bool HasTextures() const { return mHasTextures; }

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;
    Bool SuspendSelf() override;
    Bool ResumeSelf() override;

    virtual Bool InitFrameBuffer();
    virtual Bool DestroyOnRenderThread();
    // Render thread.
    virtual Bool CreateGlFrameBuffer();
    virtual Bool DestroyGlFrameBuffer();

private:
    Bool CreateSingleWithDepthAndStencilTextures();
    Bool CreateSingleWithDepthTextureAndStencilRenderbuffer();
    Bool CreateSingleWithDepthRenderbufferAndStencilTexture();
    Bool CreateSingleWithDepthAndStencilRenderbuffers();
    Bool CreateSingleWithCombinedDepthStencilRenderbuffer(Bool& applies);
    Bool CreateMulti(Bool depthTexture);
    // Binds the face's frame buffer, checks it and clears it.
    Bool CheckAndClear(UInt32 face);
    void ClearAttachments();
    Bool AcquireShared(Bool depth, UInt32 samples, Bool exclusive, IEnums::DepthBufferFormat depthFormat);
    void ReleaseRenderbuffers();
    void DeleteFrameBuffers();
    Bool UpdateAttachment(UInt32 face, ITexture* wanted, ITexture*& recorded, IEnums::TextureAttachment attachment,
                          const Char* detachMessage, const Char* attachMessage);
    State& GetGlState() const;
    IRendererServices* GetServices() const;

    GLuint mFrameBuffers[kMaxPasses] = {};
    GLuint mResolveFrameBuffers[kMaxPasses] = {};
    UInt32 mColorRenderbuffers[kMaxPasses] = {};
    UInt32 mDepthRenderbuffers[kMaxPasses] = {};
    UInt32 mStencilRenderbuffers[kMaxPasses] = {};
    GLuint mBoundFrameBuffer = 0;
    GLuint mPreviousFrameBuffer = 0;
    UInt32 mFaces = 0;
    Bool mHasTextures = false;
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
class FrameBuffer : public GlEs20::FrameBuffer
{
public:
    explicit FrameBuffer(IRenderer* renderer) : GlEs20::FrameBuffer(renderer) {}
    // Record "Vesk::Video::GlEs30::FrameBuffer", base "Vesk::Video::GlEs20::FrameBuffer".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    Bool IsMultisamplingSupported() const override { return true; }
    Bool IsArrayLayerTargetSupported() const override { return true; }
    Bool IsCubeMapArrayLayerTargetSupported() const override { return false; }
    Bool IsPackedDepthStencilSupported() const override { return true; }
    Bool IsSrgbSupported() const override { return true; }
};
} // namespace Vesk::Video::GlEs30
