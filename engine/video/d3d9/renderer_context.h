// Vesk::Video::RendererContext: what every Direct3D 9 object keeps of its renderer, filled once at construction:
// the renderer, its State and the device the renderer held at that moment. The record owns nothing; the device
// pointer is borrowed (no reference added), and objects that may outlive a device change ask the renderer's
// GetDevice again.
#pragma once

class IDirect3DDevice9;

namespace Vesk::Video
{
class IRenderer;

namespace Dx90
{
class Renderer;
class State;
} // namespace Dx90

struct RendererContext
{
    // The renderer must be a Direct3D 9 renderer (Dx90::Renderer); any other leaves the three fields null.
    explicit RendererContext(IRenderer* renderer);

    // The renderer's current device (it may have changed since construction), kept in mDevice.
    IDirect3DDevice9* GetDevice();

    Dx90::Renderer* mRenderer = nullptr;
    Dx90::State* mState = nullptr;
    IDirect3DDevice9* mDevice = nullptr;
};
} // namespace Vesk::Video
