// A Direct3D 11 renderer on a recording device, as the back end's tests use it: the host's video interface hands
// out the immediate context, the test thread is the render thread, and the renderer is initialised and started.
#pragma once

#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_shader.h"
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/recording_device11.h"
#include "platform/d3d/tests/d3d_test_objects.h"
#include "testing/vesk/direct3d_test_context.h"

#include <cstring>
#include <string>
#include <vector>

namespace Vesk::Video::Dx111::Testing
{
using Vesk::Testing::RecordingVideoInterface;

class Dx111Context : public Vesk::Testing::Direct3DTestContext<Renderer, D3dLayer::RecordingDevice11>
{
public:
    static constexpr UInt32 kWidth = 640;
    static constexpr UInt32 kHeight = 480;

    explicit Dx111Context(D3D_FEATURE_LEVEL level = D3D_FEATURE_LEVEL_11_0)
        : Dx111Context(new D3dLayer::RecordingDevice11(kWidth, kHeight, level))
    {
    }

    ID3D11DeviceContext* DeviceContext() const { return mDevice->Context(); }

private:
    explicit Dx111Context(D3dLayer::RecordingDevice11* device)
        : Direct3DTestContext(device, device->Context(), kWidth, kHeight, true)
    {
    }
};

// The code of an HLSL source compiled with the layer's compiler for the entry "main"; empty on failure.
inline std::vector<UInt8> Compile(const char* source, const char* target)
{
    return D3dLayer::Testing::CompileMain(source, target);
}

// count floats of the buffer's store, from the byte offset on.
inline std::vector<Float> StoredFloats(IConstantBuffer* buffer, UInt32 byteOffset, UInt32 count)
{
    std::vector<Float> values(count);
    std::memcpy(values.data(), buffer->GetStore() + byteOffset, count * sizeof(Float));
    return values;
}

// The id text that the device records for an object.
inline std::string IdText(IUnknown* object)
{
    const D3dLayer::ObjectRecord11* record = D3dLayer::RecordOf11(object);
    return std::to_string(record != nullptr ? record->id : 0);
}
} // namespace Vesk::Video::Dx111::Testing
