// A Direct3D 9 renderer on a recording device, as the back end's tests use it: the host's video interface hands
// out the device, the test thread is the render thread, and the renderer is initialised and started.
#pragma once

#include "engine/base/matrix.h"
#include "engine/video/d3d9/dx90_renderer.h"
#include "platform/d3d/recording_device9.h"
#include "testing/vesk/direct3d_test_context.h"

#include <string>

namespace Vesk::Video::Dx90::Testing
{
class Dx90Context : public Vesk::Testing::Direct3DTestContext<Renderer, D3dLayer::RecordingDevice9>
{
public:
    static constexpr UInt32 kWidth = 640;
    static constexpr UInt32 kHeight = 480;

    explicit Dx90Context(const D3DCAPS9& caps = D3dLayer::RecordingDevice9::DefaultCaps(), Bool start = true)
        : Dx90Context(new D3dLayer::RecordingDevice9(kWidth, kHeight, caps), start)
    {
    }

private:
    Dx90Context(D3dLayer::RecordingDevice9* device, Bool start)
        : Direct3DTestContext(device, static_cast<IDirect3DDevice9*>(device), kWidth, kHeight, start)
    {
    }
};

// The perspective projection the camera tests work through by hand: x scaled by 2, y by 3, z onto -1.5 z - 4 w and
// w onto -z, for a near plane at 1 and a far plane at 10.
inline Math::Matrix<Float> HandWorkedProjection()
{
    Math::Matrix<Float> projection(Math::Matrix<Float>::kZero);
    projection.Set(0, 0, 2.0f);
    projection.Set(1, 1, 3.0f);
    projection.Set(2, 2, -1.5f);
    projection.Set(2, 3, -4.0f);
    projection.Set(3, 2, -1.0f);
    return projection;
}

// The text of a SetRenderState call as the device records it.
inline std::string RenderState(DWORD state, DWORD value)
{
    return "SetRenderState(" + std::to_string(state) + ", " + std::to_string(value) + ")";
}
} // namespace Vesk::Video::Dx90::Testing
