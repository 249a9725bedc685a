// Vesk::Platform::EglAdapter: what the OpenGL driver behind the EGL layer says about itself, for the 3D view's
// graphics adapter report. EGL without a display offers one adapter, the display that EglContext uses; its report
// comes from GL's own strings and limits, read in a small context of its own. A context that is current on the
// calling thread when Query runs is current again afterwards.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Platform
{
struct EglAdapterReport
{
    String vendor;   // GL_VENDOR
    String renderer; // GL_RENDERER
    String version;  // GL_VERSION
    SInt32 maxTextureSize = 0;
    Bool anisotropicFiltering = false; // GL_EXT_texture_filter_anisotropic or GL 4.6
};

class EglAdapter
{
public:
    // 1 when the EGL display initialises, else 0.
    static UInt32 GetCount();
    // False, with the reason in error, for an adapter number beyond the last one or when no context can be made.
    static Bool Query(UInt32 adapter, EglAdapterReport& report, String& error);
};
} // namespace Vesk::Platform
