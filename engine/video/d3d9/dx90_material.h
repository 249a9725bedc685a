// Vesk::Video::Dx90::Material: the engine's material settings (visible faces, colour, depth and stencil buffer use
// and tests, blending, depth offsets, buffer clears, the light mask) as Direct3D 9 render states, sent when the
// renderer enables the material for a draw item. A state is sent only when its engine value differs from the one
// the State caches, so a run of like materials costs few device calls. The material owns no device object.
#pragma once

#include "engine/video/core/material.h"
#include "engine/video/d3d9/renderer_context.h"
#include "platform/d3d/dx9_types.h"

namespace Vesk::Video::Dx90
{
// Engine values to Direct3D 9 ones; values without a Direct3D 9 counterpart take the fallback named beside.
DWORD ToDxDepthFunction(IEnums::DepthTestFunction function);     // D3DCMP_LESSEQUAL
DWORD ToDxStencilFunction(IEnums::StencilTestFunction function); // D3DCMP_ALWAYS
DWORD ToDxStencilOperation(IEnums::StencilBufferAction action);  // D3DSTENCILOP_KEEP
DWORD ToDxBlend(IEnums::BlendFunction function);                 // D3DBLEND_ONE, also for the constant colours
DWORD ToDxBlendOperation(IEnums::BlendEquation equation);        // D3DBLENDOP_ADD

class Material final : public Video::Material
{
public:
    explicit Material(IRenderer* renderer);

    // Record "Vesk::Video::Dx90::Material", base "Vesk::Video::Material".
    VESK_VIDEO_CLASS_RECORD

    // Sends what differs from the State's cache, switches the scissor rectangle for the light mask, clears what the
    // material clears and becomes the State's current material; nothing when it is current already.
    Bool Enable() override;
    Bool ApplyToProgram(IProgram*) override { return true; }

private:
    void ApplyCull(IDirect3DDevice9* device);
    void ApplyColor(IDirect3DDevice9* device);
    void ApplyDepth(IDirect3DDevice9* device);
    void ApplyStencil(IDirect3DDevice9* device);
    void ApplyBlend(IDirect3DDevice9* device);
    void ApplyDepthOffsets(IDirect3DDevice9* device);
    void ApplyScissor(IDirect3DDevice9* device);
    void ApplyClear(IDirect3DDevice9* device);

    RendererContext mContext;
};
} // namespace Vesk::Video::Dx90
