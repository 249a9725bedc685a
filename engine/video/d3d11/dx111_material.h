// Vesk::Video::Dx111::Material: the engine's render-state values of a material as two Direct3D 11 state objects, a
// blend state and a depth-stencil state, bound when the renderer makes the material current; the values, their
// defaults and their meaning are the base's. Culling and depth offsets are not part of this material: it makes no
// rasterizer state, and the visible faces and depth offsets have no effect through it. A changed value reaches the
// device at the next Update, which builds both state objects anew.
#pragma once

#include "engine/video/core/material.h"
#include "engine/video/d3d11/dx111_renderer_context.h"
#include "platform/d3d/d3d11_types.h"

class ID3D11BlendState;
class ID3D11DepthStencilState;

namespace Vesk::Video::Dx111
{
class Material final : public Video::Material
{
public:
    explicit Material(IRenderer* renderer) : Video::Material(renderer), mContext(renderer) {}
    ~Material() override;

    // Record "Vesk::Video::Dx111::Material", base "Vesk::Video::Material".
    VESK_VIDEO_CLASS_RECORD

    // Builds the state objects on the render thread.
    Bool Init() override;
    Bool DeInit() override;
    // Render thread: releases both state objects and builds them from the current values; false when either
    // cannot be made.
    Bool Update(Float time) override;
    // Binds both states, applies the light mask's scissor rectangle and the clears; nothing when already current.
    Bool Enable() override;
    Bool ApplyToProgram(IProgram*) override { return true; }

    // The descriptions that Update hands to the device.
    D3D11_BLEND_DESC GetBlendDesc() const;
    D3D11_DEPTH_STENCIL_DESC GetDepthStencilDesc() const;
    ID3D11BlendState* GetDxBlendState() const { return mBlendState; }
    ID3D11DepthStencilState* GetDxDepthStencilState() const { return mDepthStencilState; }

private:
    Bool CreateStates();
    Bool ReleaseStates();
    void ApplyLightMask();

    RECT mScissor{};
    RendererContext mContext;
    ID3D11BlendState* mBlendState = nullptr;
    ID3D11DepthStencilState* mDepthStencilState = nullptr;
};

// The Direct3D 11 values of the engine's blend, comparison, stencil and blend-equation values.
D3D11_BLEND GetDxBlend(IEnums::BlendFunction function);
D3D11_COMPARISON_FUNC GetDxComparison(UInt32 function);
D3D11_STENCIL_OP GetDxStencilOp(IEnums::StencilBufferAction action);
D3D11_BLEND_OP GetDxBlendOp(IEnums::BlendEquation equation);
} // namespace Vesk::Video::Dx111
