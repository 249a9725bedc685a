// Vesk::Video::Dx111::RendererContext: what every Direct3D 11 object keeps of its renderer, filled once at
// construction: the renderer, its State, the device and the immediate device context. The record owns nothing and
// adds no references; the renderer keeps the device and context from Start to Stop.
#pragma once

class ID3D11Device;
class ID3D11DeviceContext;

namespace Vesk::Video
{
class IRenderer;
} // namespace Vesk::Video

namespace Vesk::Video::Dx111
{
class Renderer;
class State;

struct RendererContext
{
    // The renderer must be a Direct3D 11 renderer; any other leaves the fields null.
    explicit RendererContext(IRenderer* renderer);

    Renderer* mRenderer = nullptr;
    State* mState = nullptr;
    ID3D11Device* mDevice = nullptr;
    ID3D11DeviceContext* mDeviceContext = nullptr;
};
} // namespace Vesk::Video::Dx111
