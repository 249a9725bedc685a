// Vesk::Video::GlEs20::RenderbufferPool: the OpenGL renderer's shared renderbuffers. Frame buffers take their colour,
// depth and stencil renderbuffers from it where no texture is attached; requests of equal sample count, GL format and
// size receive the same renderbuffers (oldest first), counted by a use count, and a renderbuffer is deleted when its
// last user releases it. Every renderbuffer's size is added to the renderer's memory usage while it lives.
//
// Owned by the renderer, which forwards its acquire and release operations here; render thread only.
#pragma once

#include "engine/base/enums.h"
#include "engine/video/gl/gl_api.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vesk::Video
{
class IRenderer;
}

namespace Vesk::Video::GlEs20
{
class RenderbufferPool
{
public:
    struct Renderbuffer
    {
        SInt32 mWidth = 0;
        SInt32 mHeight = 0;
        UInt32 mInternalFormat = 0;
        UInt32 mSamples = 1;
        UInt32 mName = 0;
        UInt32 mUseCount = 0;
        UInt32 mByteSize = 0;
    };

    // The renderer whose memory usage counts the renderbuffers.
    explicit RenderbufferPool(IRenderer* renderer) : mRenderer(renderer) {}
    // Reports every renderbuffer still in use; deletes no GL object (the context may be gone).
    ~RenderbufferPool();
    RenderbufferPool(const RenderbufferPool&) = delete;
    RenderbufferPool& operator=(const RenderbufferPool&) = delete;

    // False, creating nothing, for no count or names, a width or height of 0, the format NONE or one without GL
    // mapping. Exclusive requests receive distinct renderbuffers; shared ones the same renderbuffer for every name.
    Bool AcquireColorRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                   IEnums::ColorBufferFormat format, UInt32 samples, Bool exclusive);
    Bool AcquireDepthRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                   IEnums::DepthBufferFormat format, UInt32 samples, Bool exclusive);
    Bool AcquireStencilRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                     IEnums::StencilBufferFormat format, UInt32 samples, Bool exclusive);
    // Sets each name to 0 after releasing it; names 0 are skipped, unknown ones reported. Always true.
    Bool ReleaseRenderbuffers(UInt32 count, UInt32* names);

    // The record of a live renderbuffer, or null.
    const Renderbuffer* Find(UInt32 name) const;
    UInt32 GetNumberOfRenderbuffers() const { return static_cast<UInt32>(mIndex.size()); }

    // The worker of the three acquire operations.
    Bool AcquireRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height, UInt32 internalFormat,
                              UInt32 bytesPerPixel, UInt32 samples, Bool exclusive);

private:
    // Per size key, the records in creation order.
    using SizeMap = std::map<UInt32, std::vector<std::unique_ptr<Renderbuffer>>>;
    using FormatMap = std::map<UInt32, SizeMap>;

    static UInt32 GetSizeKey(SInt32 width, SInt32 height);

    IRenderer* mRenderer;
    // Indexed by sample count; entry 0 stays empty.
    std::vector<FormatMap> mPool;
    std::unordered_map<UInt32, Renderbuffer*> mIndex;
};
} // namespace Vesk::Video::GlEs20
