// Vesk::Video::RenderThreadBuffer: Init and DeInit of a vertex or index buffer (the Base) whose back end makes its
// native buffer in Update and releases it in ReleaseNativeBuffer, both on the render thread (Direct3D 9, Direct3D
// 11). Init of a buffer not yet made marks InitMarks (the data, and for index buffers the draw ranges) changed, runs
// Update on the render thread and clears NotCreated before the Base's Init; DeInit of a made buffer runs
// ReleaseNativeBuffer on the render thread and sets NotCreated before the Base's DeInit. A failed native step fails
// the call and leaves the marks as they were.
#pragma once

#include "engine/base/method_call.h"
#include "engine/video/core/buffer_changes.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
template <class Base, UInt32 InitMarks> class RenderThreadBuffer : public Base
{
public:
    explicit RenderThreadBuffer(IRenderer* renderer) : Base(renderer) {}

    Bool Init() override
    {
        if (!this->GetChanges().Has(BufferChanges::kNotCreated))
        {
            return true;
        }
        this->GetChanges().Set(InitMarks);
        if (!this->InvokeOnRenderThread(
                new Util::MethodCall0<RenderThreadBuffer>(this, &RenderThreadBuffer::CreateNativeBuffer), false))
        {
            return false;
        }
        this->GetChanges().Clear(BufferChanges::kNotCreated);
        return Base::Init();
    }

    Bool DeInit() override
    {
        if (this->GetChanges().Has(BufferChanges::kNotCreated))
        {
            return true;
        }
        if (!this->InvokeOnRenderThread(
                new Util::MethodCall0<RenderThreadBuffer>(this, &RenderThreadBuffer::ReleaseNativeBuffer), false))
        {
            return false;
        }
        this->GetChanges().Set(BufferChanges::kNotCreated);
        return Base::DeInit();
    }

protected:
    // Render thread: releases the native buffer; true.
    virtual Bool ReleaseNativeBuffer() = 0;

private:
    Bool CreateNativeBuffer() { return this->Update(0.0f); }
};
} // namespace Vesk::Video
