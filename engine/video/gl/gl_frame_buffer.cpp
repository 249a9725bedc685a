#include "engine/video/gl/gl_frame_buffer.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/base/math_functions.h"
#include "engine/base/method_call.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/gl/gl_renderer_services.h"
#include "engine/video/gl/gl_state.h"
#include "engine/video/gl/gl_texture.h"
#include "engine/video/gl/gl_texture_toucher.h"
#include "engine/video/i_texture.h"

#include <algorithm>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;
using TT = IEnums::TextureType;
using TA = IEnums::TextureAttachment;
using DBF = IEnums::DepthBufferFormat;
using SBF = IEnums::StencilBufferFormat;

namespace
{
constexpr Float kHalfTurn = 3.14159265358979f;
constexpr Float kQuarterTurn = kHalfTurn / 2.0f;

// The view rotation of each cube face in GL face order.
Math::Matrix<Float> GetFaceMatrix(UInt32 face)
{
    using M = Math::Matrix<Float>;
    M matrix;
    switch (face)
    {
    case 0:
        matrix.SetRotationY(kQuarterTurn);
        break;
    case 1:
        matrix.SetRotationY(-kQuarterTurn);
        break;
    case 2:
        matrix.SetRotation(-kQuarterTurn, 0.0f, kHalfTurn, M::kOrderXYZ);
        break;
    case 3:
        matrix.SetRotation(kQuarterTurn, 0.0f, kHalfTurn, M::kOrderXYZ);
        break;
    case 4:
        matrix.SetRotationY(kHalfTurn);
        break;
    default:
        break;
    }
    return matrix;
}
} // namespace

FrameBuffer::FrameBuffer(IRenderer* renderer) : Video::FrameBuffer(renderer) {}

VESK_VIDEO_BACK_END_RECORD(GlEs20, FrameBuffer, Video::FrameBuffer)

const FrameBuffer::ClassInfo& FrameBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}

State& FrameBuffer::GetGlState() const
{
    return *static_cast<State*>(GetState());
}

IRendererServices* FrameBuffer::GetServices() const
{
    return FindRendererServices(GetRenderer());
}

Bool FrameBuffer::IsMultisamplingSupported() const
{
    return IsFramebufferMultisampleSupported();
}

Bool FrameBuffer::IsArrayLayerTargetSupported() const
{
    return IsTextureArraySupported();
}

Bool FrameBuffer::IsCubeMapArrayLayerTargetSupported() const
{
    return IsTextureCubeMapArraySupported() || IsCubeMapArraySupported();
}

Bool FrameBuffer::IsPackedDepthStencilSupported() const
{
    return GlPlatform::IsPackedDepthStencilSupported();
}

Bool FrameBuffer::IsSrgbSupported() const
{
    return IsSrgbFramebufferSupported();
}

// ---- life cycle

Bool FrameBuffer::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    if (GetNumberOfSamples() > 1 && !IsMultisamplingSupported())
    {
        SetNumberOfSamples(1);
    }
    if (GetTargetMipLevel() != 0 && !IsMipLevelTargetSupported())
    {
        SetTargetMipLevel(0);
    }
    const ITexture* first = GetFirstAttachment();
    if (first == nullptr)
    {
        mHasTextures = false;
        mFaces = 0;
        return Video::FrameBuffer::Init();
    }
    const TT type = first->GetType();
    if (type == TT::FLAT || type == TT::FLAT_ARRAY)
    {
        mFaces = 1;
        SetPasses(1, IEnums::TextureTarget::FLAT);
    }
    else if (type == TT::CUBE || type == TT::CUBE_ARRAY)
    {
        mFaces = 6;
        SetPasses(6, IEnums::TextureTarget::CUBE_POS_X);
    }
    else
    {
        return false;
    }
    mHasTextures = true;
    const Bool keepLayer = (type == TT::FLAT_ARRAY && IsArrayLayerTargetSupported()) ||
                           (type == TT::CUBE_ARRAY && IsCubeMapArrayLayerTargetSupported());
    if (GetTargetLayer() != 0 && !keepLayer)
    {
        SetTargetLayer(0);
    }
    return Video::FrameBuffer::Init();
}

Bool FrameBuffer::DeInit()
{
    const Bool result = Video::FrameBuffer::DeInit();
    mHasTextures = false;
    return result;
}

Bool FrameBuffer::CreateSelf()
{
    return InitFrameBuffer();
}

Bool FrameBuffer::ResumeSelf()
{
    return InitFrameBuffer();
}

Bool FrameBuffer::DestroySelf()
{
    return DestroyOnRenderThread();
}

Bool FrameBuffer::SuspendSelf()
{
    return DestroyOnRenderThread();
}

Bool FrameBuffer::DestroyOnRenderThread()
{
    SetValid(false);
    return InvokeOnRenderThread(new Util::MethodCall0<FrameBuffer>(this, &FrameBuffer::DestroyGlFrameBuffer), true);
}

Bool FrameBuffer::InitFrameBuffer()
{
    if (const Char* mismatch = GetAttachmentMismatch())
    {
        VESK_PRINT_ERROR("%s", mismatch);
        return false;
    }
    const ITexture* first = GetFirstAttachment();
    if (first == nullptr)
    {
        SetTargetSize(0, 0);
        SetTextureType(TT::FLAT);
        return true;
    }
    SetTextureType(first->GetType());
    UInt32 width = first->GetSizeX(0);
    UInt32 height = first->GetSizeY(0);
    const UInt32 level = GetTargetMipLevel();
    if (level > 0)
    {
        width = level < 32 ? width >> level : 0;
        height = level < 32 ? height >> level : 0;
        if (width == 0 && height == 0)
        {
            VESK_PRINT_ERROR("MIP level %d out of range", static_cast<int>(level));
            return false;
        }
        width = std::max(width, 1u);
        height = std::max(height, 1u);
    }
    SetTargetSize(width, height);
    if (!InvokeOnRenderThread(new Util::MethodCall0<FrameBuffer>(this, &FrameBuffer::CreateGlFrameBuffer), true))
    {
        return false;
    }
    SetValid(true);
    return true;
}

// ---- creation

Bool FrameBuffer::CreateGlFrameBuffer()
{
    const TT type = GetTextureType();
    if (type == TT::FLAT || type == TT::FLAT_ARRAY)
    {
        mFaces = 1;
    }
    else if (type == TT::CUBE || type == TT::CUBE_ARRAY)
    {
        mFaces = 6;
        for (UInt32 face = 0; face < 6; ++face)
        {
            SetPassTransform(face, GetFaceMatrix(face));
        }
    }
    else
    {
        return false;
    }
    const Bool c = GetColorTexture() != nullptr;
    const Bool d = GetDepthTexture() != nullptr;
    const Bool s = GetStencilTexture() != nullptr;
    Bool result = false;
    if (GetNumberOfSamples() > 1)
    {
        if (!c)
        {
            VESK_PRINT_ERROR("Multisample framebuffer without color texture not supported");
            return false;
        }
        if (s)
        {
            VESK_PRINT_ERROR("Multisample framebuffer with stencil texture not supported");
            return false;
        }
        result = CreateMulti(d);
    }
    else if (d && s)
    {
        result = CreateSingleWithDepthAndStencilTextures();
    }
    else if (d)
    {
        result = CreateSingleWithDepthTextureAndStencilRenderbuffer();
    }
    else if (s)
    {
        result = CreateSingleWithDepthRenderbufferAndStencilTexture();
    }
    else
    {
        result = CreateSingleWithDepthAndStencilRenderbuffers();
    }
    if (!result)
    {
        DestroyGlFrameBuffer();
    }
    return result;
}

Bool FrameBuffer::CheckAndClear(UInt32)
{
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
    {
        VESK_PRINT_ERROR("Incomplete framebuffer, CheckFramebufferStatus() returned %d", static_cast<int>(status));
        return false;
    }
    ClearAttachments();
    return true;
}

void FrameBuffer::ClearAttachments()
{
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glViewport(0, 0, static_cast<GLsizei>(GetSizeX()), static_cast<GLsizei>(GetSizeY()));
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(255);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    Video::State::RenderStateCache& cache = GetGlState().mRenderStates;
    cache.mColorBufferMode = 0;
    cache.mColorBufferMask = Video::State::kUndefinedMask;
    cache.mDepthBufferMode = 0;
    cache.mDepthBufferMask = Video::State::kUndefinedMask;
    cache.mStencilBufferMode = 0;
    cache.mStencilWriteMask = Video::State::kUndefinedMask;
}

Bool FrameBuffer::AcquireShared(Bool depth, UInt32 samples, Bool exclusive, IEnums::DepthBufferFormat depthFormat)
{
    IRendererServices* services = GetServices();
    const SInt32 width = static_cast<SInt32>(GetSizeX());
    const SInt32 height = static_cast<SInt32>(GetSizeY());
    if (depth)
    {
        if (services == nullptr || !services->AcquireDepthRenderbuffers(mFaces, mDepthRenderbuffers, width, height,
                                                                        depthFormat, samples, exclusive))
        {
            VESK_PRINT_ERROR("Failed to acquire depth renderbuffer");
            return false;
        }
        return true;
    }
    if (services == nullptr || !services->AcquireStencilRenderbuffers(mFaces, mStencilRenderbuffers, width, height,
                                                                      GetStencilBufferFormat(), samples, exclusive))
    {
        VESK_PRINT_ERROR("Failed to acquire stencil renderbuffer");
        return false;
    }
    return true;
}

Bool FrameBuffer::CreateSingleWithDepthAndStencilTextures()
{
    glGenFramebuffers(static_cast<GLsizei>(mFaces), mFrameBuffers);
    for (UInt32 face = 0; face < mFaces; ++face)
    {
        if (!Enable(face, false) || !CheckAndClear(face))
        {
            return false;
        }
    }
    return Disable(0);
}

Bool FrameBuffer::CreateSingleWithDepthTextureAndStencilRenderbuffer()
{
    glGenFramebuffers(static_cast<GLsizei>(mFaces), mFrameBuffers);
    const Bool stencil = GetStencilBufferFormat() != SBF::NONE;
    if (stencil)
    {
        AcquireShared(false, 1, false, DBF::NONE);
    }
    for (UInt32 face = 0; face < mFaces; ++face)
    {
        if (!Enable(face, false))
        {
            return false;
        }
        if (stencil)
        {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      mStencilRenderbuffers[face]);
        }
        if (!CheckAndClear(face))
        {
            return false;
        }
    }
    return Disable(0);
}

Bool FrameBuffer::CreateSingleWithDepthRenderbufferAndStencilTexture()
{
    glGenFramebuffers(static_cast<GLsizei>(mFaces), mFrameBuffers);
    const Bool depth = GetDepthBufferFormat() != DBF::NONE;
    if (depth)
    {
        AcquireShared(true, 1, false, GetDepthBufferFormat());
    }
    for (UInt32 face = 0; face < mFaces; ++face)
    {
        if (!Enable(face, false))
        {
            return false;
        }
        if (depth)
        {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepthRenderbuffers[face]);
        }
        if (!CheckAndClear(face))
        {
            return false;
        }
    }
    return Disable(0);
}

// One packed depth-stencil renderbuffer per face, attached as both depth and stencil. The renderbuffer takes the
// packed format whatever depth format was asked: a depth-only renderbuffer cannot serve as the stencil attachment.
Bool FrameBuffer::CreateSingleWithCombinedDepthStencilRenderbuffer(Bool& applies)
{
    const DBF depth = GetDepthBufferFormat();
    const SBF stencil = GetStencilBufferFormat();
    applies = ((depth == DBF::D24_S8 && stencil == SBF::D24_S8) ||
               ((depth == DBF::GENERIC || depth == DBF::D24) && (stencil == SBF::GENERIC || stencil == SBF::S8))) &&
              IsPackedDepthStencilSupported();
    if (!applies || !AcquireShared(true, 1, false, DBF::D24_S8))
    {
        return false;
    }
    for (UInt32 face = 0; face < mFaces; ++face)
    {
        if (!Enable(face, false))
        {
            return false;
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepthRenderbuffers[face]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mDepthRenderbuffers[face]);
        if (!CheckAndClear(face))
        {
            return false;
        }
    }
    return Disable(0);
}

Bool FrameBuffer::CreateSingleWithDepthAndStencilRenderbuffers()
{
    glGenFramebuffers(static_cast<GLsizei>(mFaces), mFrameBuffers);
    Bool applies = false;
    if (CreateSingleWithCombinedDepthStencilRenderbuffer(applies))
    {
        return true;
    }
    if (applies)
    {
        // The combined attempt failed: its renderbuffers go back to the pool and its attachments are replaced
        // below, on the same frame buffers.
        Disable(0);
        IRendererServices* services = GetServices();
        if (services != nullptr)
        {
            services->ReleaseRenderbuffers(mFaces, mDepthRenderbuffers);
        }
    }
    const Bool depth = GetDepthBufferFormat() != DBF::NONE;
    const Bool stencil = GetStencilBufferFormat() != SBF::NONE;
    if (depth)
    {
        AcquireShared(true, 1, false, GetDepthBufferFormat());
    }
    if (stencil)
    {
        AcquireShared(false, 1, false, DBF::NONE);
    }
    for (UInt32 face = 0; face < mFaces; ++face)
    {
        if (!Enable(face, false))
        {
            return false;
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depth ? mDepthRenderbuffers[face] : 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  stencil ? mStencilRenderbuffers[face] : 0);
        if (!CheckAndClear(face))
        {
            return false;
        }
    }
    return Disable(0);
}

Bool FrameBuffer::CreateMulti(Bool depthTexture)
{
    IRendererServices* services = GetServices();
    ITexture* color = GetColorTexture();
    ITexture* depth = GetDepthTexture();
    const UInt32 samples = GetNumberOfSamples();
    const SInt32 width = static_cast<SInt32>(GetSizeX());
    const SInt32 height = static_cast<SInt32>(GetSizeY());
    glGenFramebuffers(static_cast<GLsizei>(mFaces), mFrameBuffers);
    glGenFramebuffers(static_cast<GLsizei>(mFaces), mResolveFrameBuffers);
    const IEnums::ColorBufferFormat colorFormat = IEnums::GetColorBufferFormatFromPixelFormat(color->GetPixelFormat(0));
    if (services == nullptr ||
        !services->AcquireColorRenderbuffers(mFaces, mColorRenderbuffers, width, height, colorFormat, samples, true))
    {
        VESK_PRINT_ERROR("Failed to acquire color renderbuffer");
    }
    const Bool withDepth = depthTexture || GetDepthBufferFormat() != DBF::NONE;
    if (depthTexture)
    {
        AcquireShared(true, samples, true, IEnums::GetDepthBufferFormatFromPixelFormat(depth->GetPixelFormat(0)));
    }
    else if (withDepth)
    {
        AcquireShared(true, samples, false, GetDepthBufferFormat());
    }
    const Bool withStencil = GetStencilBufferFormat() != SBF::NONE;
    if (withStencil)
    {
        AcquireShared(false, samples, false, DBF::NONE);
    }
    if (mBoundFrameBuffer == 0)
    {
        mPreviousFrameBuffer = GetFramebufferBinding();
    }
    const UInt32 layer = GetTargetLayer();
    const UInt32 level = GetTargetMipLevel();
    for (UInt32 face = 0; face < mFaces; ++face)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, mFrameBuffers[face]);
        mBoundFrameBuffer = mFrameBuffers[face];
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColorRenderbuffers[face]);
        if (withDepth)
        {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepthRenderbuffers[face]);
        }
        if (withStencil)
        {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      mStencilRenderbuffers[face]);
        }
        if (!CheckAndClear(face))
        {
            return false;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, mResolveFrameBuffers[face]);
        mBoundFrameBuffer = mResolveFrameBuffers[face];
        if (!color->AttachToFrameBuffer(this, TA::COLOR_BUFFER_0, layer, face, level))
        {
            VESK_PRINT_ERROR("Failed to attach color texture");
            return false;
        }
        mAttachedColorTextures[face] = color;
        if (depthTexture)
        {
            if (!depth->AttachToFrameBuffer(this, TA::DEPTH_BUFFER_0, layer, face, level))
            {
                VESK_PRINT_ERROR("Failed to attach depth texture");
                return false;
            }
            mAttachedDepthTextures[face] = depth;
        }
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status != GL_FRAMEBUFFER_COMPLETE)
        {
            VESK_PRINT_ERROR("Incomplete framebuffer, CheckFramebufferStatus() returned %d", static_cast<int>(status));
            return false;
        }
        Resolve(face);
    }
    return Disable(0);
}

// ---- drawing

Bool FrameBuffer::UpdateAttachment(UInt32 face, ITexture* wanted, ITexture*& recorded, TA attachment,
                                   const Char* detachMessage, const Char* attachMessage)
{
    if (recorded == wanted)
    {
        return true;
    }
    const UInt32 layer = GetTargetLayer();
    const UInt32 level = GetTargetMipLevel();
    if (recorded != nullptr)
    {
        if (!recorded->DetachFromFrameBuffer(this, attachment, layer, face, level))
        {
            VESK_PRINT_ERROR("%s", detachMessage);
            return false;
        }
        recorded = nullptr;
    }
    if (wanted != nullptr)
    {
        if (!wanted->AttachToFrameBuffer(this, attachment, layer, face, level))
        {
            VESK_PRINT_ERROR("%s", attachMessage);
            return false;
        }
        recorded = wanted;
    }
    return true;
}

Bool FrameBuffer::Enable(UInt32 face, Bool resume)
{
    if (resume && !Resume())
    {
        return false;
    }
    if (face >= mFaces || face >= kMaxPasses || mFrameBuffers[face] == 0)
    {
        mBoundFrameBuffer = 0;
        return false;
    }
    if (mBoundFrameBuffer == 0)
    {
        mPreviousFrameBuffer = GetFramebufferBinding();
    }
    // A multisampled target draws into renderbuffers and carries its textures on the resolve frame buffer: a
    // texture that lost its attachment (its GL texture was made anew after a suspension) goes back there.
    const GLuint resolve = mResolveFrameBuffers[face];
    const Bool reattach = resolve != 0 && (GetColorTexture() != mAttachedColorTextures[face] ||
                                           GetDepthTexture() != mAttachedDepthTextures[face] ||
                                           GetStencilTexture() != mAttachedStencilTextures[face]);
    const GLuint holder = reattach ? resolve : mFrameBuffers[face];
    glBindFramebuffer(GL_FRAMEBUFFER, holder);
    mBoundFrameBuffer = holder;
    Bool result = UpdateAttachment(face, GetColorTexture(), mAttachedColorTextures[face], TA::COLOR_BUFFER_0,
                                   "Failed to detach color texture", "Failed to attach color texture");
    if (result)
    {
        const GLenum buffer =
            mAttachedColorTextures[face] != nullptr || mColorRenderbuffers[face] != 0 ? GL_COLOR_ATTACHMENT0 : GL_NONE;
        glDrawBuffer(buffer);
        glReadBuffer(buffer);
        result = UpdateAttachment(face, GetDepthTexture(), mAttachedDepthTextures[face], TA::DEPTH_BUFFER_0,
                                  "Failed to detach depth texture", "Failed to attach depth texture") &&
                 UpdateAttachment(face, GetStencilTexture(), mAttachedStencilTextures[face], TA::STENCIL_BUFFER_0,
                                  "Failed to detach stencil texture", "Failed to attach stencil texture");
    }
    if (holder != mFrameBuffers[face])
    {
        glBindFramebuffer(GL_FRAMEBUFFER, mFrameBuffers[face]);
        mBoundFrameBuffer = mFrameBuffers[face];
    }
    return result;
}

Bool FrameBuffer::Disable(UInt32)
{
    if (mBoundFrameBuffer == 0)
    {
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, mPreviousFrameBuffer);
    mBoundFrameBuffer = 0;
    if (!IsMipMapGenerationEnabled())
    {
        return true;
    }
    State& state = GetGlState();
    ITexture* current = state.mCurrentTextures[0];
    ITexture* depth = GetDepthTexture();
    ITexture* stencil = GetStencilTexture();
    for (ITexture* texture : {GetColorTexture(), depth, stencil != depth ? stencil : nullptr})
    {
        if (texture != nullptr && texture->Enable(0))
        {
            // The target the texture is bound to: an array texture's levels are made on its array target, never
            // on whatever 2D texture unit 0 holds.
            const GLenum target = GetGlTextureTarget(texture->GetType());
            glGenerateMipmap(target != 0 ? target : GL_TEXTURE_2D);
            texture->Disable(0);
        }
    }
    if (current != nullptr)
    {
        current->Enable(0);
    }
    return true;
}

Bool FrameBuffer::Resolve(UInt32 face)
{
    if (face >= kMaxPasses || mResolveFrameBuffers[face] == 0)
    {
        return true;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFrameBuffers[face]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mResolveFrameBuffers[face]);
    ResolveMultisampleFramebuffer(static_cast<SInt32>(GetSizeX()), static_cast<SInt32>(GetSizeY()));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mResolveFrameBuffers[face]);
    return true;
}

Bool FrameBuffer::TouchTextures(UInt32 frame)
{
    IRendererServices* services = GetServices();
    TextureToucher* toucher = services != nullptr ? services->GetTextureToucher() : nullptr;
    for (ITexture* texture : {GetColorTexture(), GetDepthTexture(), GetStencilTexture()})
    {
        if (texture == nullptr || toucher == nullptr)
        {
            continue;
        }
        const IObject* object = texture->GetObjectInterface();
        if (object != nullptr && object->GetLastUsedFrame() != frame)
        {
            toucher->Touch(texture);
        }
    }
    return true;
}

// ---- destruction

void FrameBuffer::ReleaseRenderbuffers()
{
    IRendererServices* services = GetServices();
    if (services == nullptr)
    {
        return;
    }
    const UInt32 count = kMaxPasses;
    auto release = [&](UInt32* names, const Char* message)
    {
        if (std::any_of(names, names + count, [](UInt32 name) { return name != 0; }) &&
            !services->ReleaseRenderbuffers(count, names))
        {
            VESK_PRINT_ERROR("%s", message);
        }
    };
    release(mColorRenderbuffers, "Failed to release color renderbuffers");
    release(mDepthRenderbuffers, "Failed to release depth renderbuffers");
    release(mStencilRenderbuffers, "Failed to release stencil renderbuffers");
}

void FrameBuffer::DeleteFrameBuffers()
{
    for (GLuint* names : {mResolveFrameBuffers, mFrameBuffers})
    {
        for (UInt32 face = 0; face < kMaxPasses; ++face)
        {
            if (names[face] != 0)
            {
                glDeleteFramebuffers(1, &names[face]);
                names[face] = 0;
            }
        }
    }
}

Bool FrameBuffer::DestroyGlFrameBuffer()
{
    const UInt32 layer = GetTargetLayer();
    const UInt32 level = GetTargetMipLevel();
    for (UInt32 face = 0; face < kMaxPasses; ++face)
    {
        // The textures hang on the resolve frame buffer where there is one.
        const GLuint name = mResolveFrameBuffers[face] != 0 ? mResolveFrameBuffers[face] : mFrameBuffers[face];
        if (name == 0)
        {
            continue;
        }
        if (mBoundFrameBuffer == 0)
        {
            mPreviousFrameBuffer = GetFramebufferBinding();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        mBoundFrameBuffer = name;
        const std::pair<ITexture**, TA> records[] = {{&mAttachedColorTextures[face], TA::COLOR_BUFFER_0},
                                                     {&mAttachedDepthTextures[face], TA::DEPTH_BUFFER_0},
                                                     {&mAttachedStencilTextures[face], TA::STENCIL_BUFFER_0}};
        for (const auto& [recorded, attachment] : records)
        {
            if (*recorded != nullptr)
            {
                (*recorded)->DetachFromFrameBuffer(this, attachment, layer, face, level);
                *recorded = nullptr;
            }
        }
    }
    // The textures are detached: no mip-maps are generated on the way out.
    if (mBoundFrameBuffer != 0)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, mPreviousFrameBuffer);
        mBoundFrameBuffer = 0;
    }
    ReleaseRenderbuffers();
    DeleteFrameBuffers();
    return true;
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
VESK_VIDEO_BACK_END_RECORD(GlEs30, FrameBuffer, GlEs20::FrameBuffer)

const FrameBuffer::ClassInfo& FrameBuffer::GetClassInfo() const
{
    return GetStaticClassInfo();
}
} // namespace Vesk::Video::GlEs30
