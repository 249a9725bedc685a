// Vesk::Video::GlEs20::IRendererServices: what the GL objects ask of the OpenGL renderer beyond the renderer
// interface: its colour converter and texture toucher, its pool of shared renderbuffers and its cache of
// fixed-program branches. The GL renderer implements it; an object finds it with FindRendererServices and does
// without (failing the step that needs it) when the renderer is not a GL one.
#pragma once

#include "engine/base/enums.h"
#include "engine/video/gl/gl_api.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video::GlEs20
{
class ColorConverter;
class TextureToucher;
class FixedProgramBranch;

class IRendererServices
{
public:
    virtual ColorConverter* GetColorConverter() const = 0;
    virtual TextureToucher* GetTextureToucher() const = 0;
    virtual Bool AcquireColorRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                           IEnums::ColorBufferFormat format, UInt32 samples, Bool exclusive) = 0;
    virtual Bool AcquireDepthRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                           IEnums::DepthBufferFormat format, UInt32 samples, Bool exclusive) = 0;
    virtual Bool AcquireStencilRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                             IEnums::StencilBufferFormat format, UInt32 samples, Bool exclusive) = 0;
    virtual Bool ReleaseRenderbuffers(UInt32 count, UInt32* names) = 0;
    virtual Bool SetFixedProgramBranch(UInt32 key, FixedProgramBranch* branch) = 0;
    virtual FixedProgramBranch* GetFixedProgramBranch(UInt32 key) const = 0;

protected:
    ~IRendererServices() = default;
};

// The renderer's services, or null when it offers none.
inline IRendererServices* FindRendererServices(IRenderer* renderer)
{
    return dynamic_cast<IRendererServices*>(renderer);
}
} // namespace Vesk::Video::GlEs20
