// Vesk::IControlable and Vesk::IScreenshotControl: the output controls that the application reaches through the
// device handler. A screenshot is asked for from any thread and taken by the render thread at the end of the next
// frame; the picture stays in an image owned by the control until the next request or a release.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Resource
{
class IImage;
}

namespace Vesk
{
class IControlable
{
public:
    virtual const String& GetName() const = 0;
    // Carries out what was asked for since the last frame; the engine calls it once per frame on the render thread.
    virtual Bool ProcessFrame() = 0;
    virtual ~IControlable() = default;
};

class IScreenshotControl : public IControlable
{
public:
    // False, changing nothing, while a request is pending.
    virtual Bool RequestScreenshot() = 0;
    virtual Bool RequestRelease() = 0;
    virtual Bool IsRequestPending() const = 0;
    virtual Bool IsScreenshotAvailable() const = 0;
    // Null while a request is pending, before the first screenshot and after one the renderer could not take; the
    // image stays the control's.
    virtual const Resource::IImage* GetScreenshot() const = 0;
};

// The screenshot controls the engine lists, in the order they were added (none of them owned).
class IScreenshotControlList
{
public:
    // Null beyond the count.
    virtual IScreenshotControl* GetScreenshotControl(UInt32 index) const = 0;
    virtual ~IScreenshotControlList() = default;
};
} // namespace Vesk
