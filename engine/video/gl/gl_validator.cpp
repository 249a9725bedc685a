#include "engine/video/gl/gl_validator.h"

#include "engine/base/enum_sizes.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"

#include <cstring>

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

namespace
{
constexpr UInt32 kDepthNone = static_cast<UInt32>(IEnums::DepthBufferFormat::NONE);
constexpr UInt32 kStencilNone = static_cast<UInt32>(IEnums::StencilBufferFormat::NONE);
constexpr UInt32 kDepthGeneric = static_cast<UInt32>(IEnums::DepthBufferFormat::GENERIC);
constexpr UInt32 kStencilGeneric = static_cast<UInt32>(IEnums::StencilBufferFormat::GENERIC);
constexpr UInt32 kDepthPacked = static_cast<UInt32>(IEnums::DepthBufferFormat::D24_S8);
constexpr UInt32 kStencilPacked = static_cast<UInt32>(IEnums::StencilBufferFormat::D24_S8);
// The largest pixel the probe textures hold: four 32-bit float channels.
constexpr std::size_t kProbeBytes = Validator::kProbeSize * Validator::kProbeSize * 16;

template <typename Values> void Fill(Array<UInt32>& list, const Values& values)
{
    list.Clear();
    for (UInt32 value : values)
    {
        list.Add(value);
    }
}
} // namespace

Bool Validator::Init()
{
    if (mInitialized)
    {
        return true;
    }
    if (!CollectCandidates() || !Probe())
    {
        return false;
    }
    mInitialized = true;
    return true;
}

Bool Validator::DeInit()
{
    if (mInitialized)
    {
        mColorCandidates.Empty();
        mDepthCandidates.Empty();
        mStencilCandidates.Empty();
        mPackedDepthStencil = false;
        mInitialized = false;
    }
    return true;
}

void Validator::SetCandidates(std::initializer_list<UInt32> colors, std::initializer_list<UInt32> depths,
                              std::initializer_list<UInt32> stencils, Bool packedDepthStencil)
{
    Fill(mColorCandidates, colors);
    Fill(mDepthCandidates, depths);
    Fill(mStencilCandidates, stencils);
    mPackedDepthStencil = packedDepthStencil;
    if (packedDepthStencil)
    {
        mDepthCandidates.Add(kDepthPacked);
        mStencilCandidates.Add(kStencilPacked);
    }
}

Bool Validator::CollectCandidates()
{
    std::vector<UInt32> colors = {6, 8};
    if (IsHalfFloatTextureSupported())
    {
        colors.insert(colors.end(), {25, 26});
    }
    if (IsFloatTextureSupported())
    {
        colors.insert(colors.end(), {32, 33});
    }
    std::vector<UInt32> depths = {kDepthNone};
    if (IsDepthBufferSupported())
    {
        depths.push_back(kDepthGeneric);
    }
    if (IsDepthBufferD16Supported())
    {
        depths.push_back(3);
    }
    if (IsDepthBufferD24Supported())
    {
        depths.push_back(4);
    }
    if (IsDepthBufferD32Supported())
    {
        depths.push_back(5);
    }
    std::vector<UInt32> stencils = {kStencilNone};
    if (IsStencilBufferSupported())
    {
        stencils.push_back(kStencilGeneric);
    }
    if (IsStencilBufferS8Supported())
    {
        stencils.push_back(3);
    }
    Fill(mColorCandidates, colors);
    Fill(mDepthCandidates, depths);
    Fill(mStencilCandidates, stencils);
    mPackedDepthStencil = IsPackedDepthStencilSupported();
    if (mPackedDepthStencil)
    {
        mDepthCandidates.Add(kDepthPacked);
        mStencilCandidates.Add(kStencilPacked);
    }
    return true;
}

Bool Validator::GetGlColorFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat,
                                 UInt32& type) const
{
    return GetColorTextureFormat(format, internalFormat, glFormat, type);
}

void Validator::BeginProbe(const UInt32 glColor[3], const std::vector<UInt8>& pixels, GLuint& texture,
                           GLuint& frameBuffer)
{
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glColor[0]), kProbeSize, kProbeSize, 0, glColor[1], glColor[2],
                 pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Validator::EndProbe(GLuint texture, GLuint frameBuffer, const GLuint* renderbuffers, GLsizei count)
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    if (count > 0)
    {
        glDeleteRenderbuffers(count, renderbuffers);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteTextures(1, &texture);
}

Bool Validator::Probe()
{
    std::memset(mSupport, 0, sizeof(mSupport));
    const GLuint previousFrameBuffer = GetFramebufferBinding();
    const std::vector<UInt8> pixels(kProbeBytes, 0);

    for (SInt32 c = 0; c < mColorCandidates.GetCount(); ++c)
    {
        const UInt32 color = mColorCandidates[c];
        UInt32 glColor[3] = {0, 0, 0};
        if (color >= kNumberOfColorFormats || !IEnums::IsPixelFormatColor(static_cast<IEnums::PixelFormat>(color)) ||
            !GetGlColorFormat(static_cast<IEnums::PixelFormat>(color), glColor[0], glColor[1], glColor[2]))
        {
            continue;
        }
        GLuint texture = 0;
        GLuint frameBuffer = 0;
        if (mPackedDepthStencil)
        {
            BeginProbe(glColor, pixels, texture, frameBuffer);
            GLuint renderbuffer = 0;
            glGenRenderbuffers(1, &renderbuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kProbeSize, kProbeSize);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
            {
                MarkSupported(color, kDepthPacked, kStencilPacked);
            }
            EndProbe(texture, frameBuffer, &renderbuffer, 1);
        }
        for (SInt32 d = 0; d < mDepthCandidates.GetCount(); ++d)
        {
            const UInt32 depth = mDepthCandidates[d];
            UInt32 depthFormat = 0;
            if (depth >= kNumberOfDepthFormats ||
                (depth != kDepthNone &&
                 !GetDepthBufferFormat(static_cast<IEnums::DepthBufferFormat>(depth), depthFormat)))
            {
                continue;
            }
            for (SInt32 s = 0; s < mStencilCandidates.GetCount(); ++s)
            {
                const UInt32 stencil = mStencilCandidates[s];
                UInt32 stencilFormat = 0;
                if (stencil >= kNumberOfStencilFormats ||
                    (stencil != kStencilNone &&
                     !GetStencilBufferFormat(static_cast<IEnums::StencilBufferFormat>(stencil), stencilFormat)))
                {
                    continue;
                }
                BeginProbe(glColor, pixels, texture, frameBuffer);
                GLuint renderbuffers[2] = {0, 0};
                GLsizei count = 0;
                if (depth != kDepthNone)
                {
                    glGenRenderbuffers(1, &renderbuffers[count]);
                    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[count]);
                    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, kProbeSize, kProbeSize);
                    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                              renderbuffers[count]);
                    ++count;
                }
                if (stencil != kStencilNone)
                {
                    glGenRenderbuffers(1, &renderbuffers[count]);
                    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[count]);
                    glRenderbufferStorage(GL_RENDERBUFFER, stencilFormat, kProbeSize, kProbeSize);
                    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                              renderbuffers[count]);
                    ++count;
                }
                glBindRenderbuffer(GL_RENDERBUFFER, 0);
                if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
                {
                    MarkSupported(color, depth, stencil);
                }
                EndProbe(texture, frameBuffer, renderbuffers, count);
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previousFrameBuffer);
    // A driver error in a probe (a format it refuses) must not reach the first caller of glGetError after it. The
    // bound keeps a lost context, which may keep answering with an error, from holding the render thread.
    for (UInt32 i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i)
    {
    }
    return true;
}

std::vector<IEnums::PixelFormat> Validator::GetAlternativeColorFormats(IEnums::PixelFormat color) const
{
    std::vector<UInt32> order;
    switch (static_cast<UInt32>(color))
    {
    case 6:
        order = {6, 8, 25, 26, 32, 33};
        break;
    case 8:
        order = {8, 26, 33, 6, 25, 32};
        break;
    case 25:
        order = {25, 26, 32, 33, 6, 8};
        break;
    case 26:
        order = {26, 33, 8, 25, 32, 6};
        break;
    case 32:
        order = {32, 33, 25, 26, 6, 8};
        break;
    case 33:
        order = {33, 26, 8, 32, 25, 6};
        break;
    default:
        order = {static_cast<UInt32>(color), 8, 26, 33, 6, 25, 32};
        break;
    }
    std::vector<IEnums::PixelFormat> formats;
    for (UInt32 format : order)
    {
        formats.push_back(static_cast<IEnums::PixelFormat>(format));
    }
    return formats;
}

void Validator::MarkSupported(UInt32 color, UInt32 depth, UInt32 stencil)
{
    if (color < kNumberOfColorFormats && depth < kNumberOfDepthFormats && stencil < kNumberOfStencilFormats)
    {
        mSupport[color][depth][stencil] = 1;
    }
}

Bool Validator::IsSupported(UInt32 color, UInt32 depth, UInt32 stencil) const
{
    return color < kNumberOfColorFormats && depth < kNumberOfDepthFormats && stencil < kNumberOfStencilFormats &&
           mSupport[color][depth][stencil] != 0;
}

Bool Validator::Validate(IEnums::PixelFormat& color, IEnums::DepthBufferFormat& depth,
                         IEnums::StencilBufferFormat& stencil) const
{
    const UInt32 requestedDepth = static_cast<UInt32>(depth);
    const UInt32 requestedStencil = static_cast<UInt32>(stencil);
    if (IsSupported(static_cast<UInt32>(color), requestedDepth, requestedStencil))
    {
        return true;
    }
    const Bool wantsDepth = requestedDepth != kDepthNone;
    const Bool wantsStencil = requestedStencil != kStencilNone;
    for (IEnums::PixelFormat candidate : GetAlternativeColorFormats(color))
    {
        const UInt32 c = static_cast<UInt32>(candidate);
        // The lowest supported replacement from GENERIC upwards; stencil outer, depth inner.
        for (UInt32 t = wantsStencil ? kStencilGeneric : kStencilNone;
             t < (wantsStencil ? kNumberOfStencilFormats : kStencilNone + 1); ++t)
        {
            for (UInt32 e = wantsDepth ? kDepthGeneric : kDepthNone;
                 e < (wantsDepth ? kNumberOfDepthFormats : kDepthNone + 1); ++e)
            {
                if (IsSupported(c, e, t))
                {
                    color = candidate;
                    depth = static_cast<IEnums::DepthBufferFormat>(e);
                    stencil = static_cast<IEnums::StencilBufferFormat>(t);
                    return true;
                }
            }
        }
    }
    return false;
}
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
Bool Validator::CollectCandidates()
{
    SetCandidates({6, 8, 25, 26, 32, 33}, {1, 2, 3, 4, 5}, {1, 2, 3}, true);
    return true;
}

Bool Validator::GetGlColorFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat,
                                 UInt32& type) const
{
    return GlPlatform::GlEs30GetColorTextureFormat(format, internalFormat, glFormat, type);
}
} // namespace Vesk::Video::GlEs30
