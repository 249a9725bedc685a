// Vesk::Video::Dx111::RendererContext: what every Direct3D 11 object keeps of its renderer, filled once at
// construction: the renderer, its State, the device and the immediate device context. The record owns nothing and
// adds no references; the renderer keeps the device and context from Start to Stop.
#pragma once

#include "engine/base/types.h"

class ID3D11Device;
class ID3D11DeviceContext;

namespace Vesk
{
class Color;
} // namespace Vesk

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

    // The clears a camera or material asks for, on the views the device context has bound: the render target with
    // the colour, the depth-stencil view's depth and stencil with their values. A view that is not bound is left out;
    // nothing asked, nothing is looked up.
    void ClearBoundTargets(Bool color, Bool depth, Bool stencil, const Color& colorValue, Float depthValue,
                           UInt8 stencilValue) const;

    Renderer* mRenderer = nullptr;
    State* mState = nullptr;
    ID3D11Device* mDevice = nullptr;
    ID3D11DeviceContext* mDeviceContext = nullptr;
};
} // namespace Vesk::Video::Dx111
