// D3dLayer::RecordingContext11: the immediate context of a RecordingDevice11 (see recording_device11.h for the rules
// it checks). The device owns it and hands it out; it keeps what is bound, with a reference to each bound object, and
// records every call in the device's log.
#pragma once

#include "platform/d3d/recording_device11.h"

namespace D3dLayer
{
// The record behind an object of a recording Direct3D 11 device, for the layer's own writes; null otherwise.
ObjectRecord11* MutableRecordOf11(IUnknown* object);

class RecordingContext11 final : public RefCounted<ID3D11DeviceContext>
{
public:
    RecordingContext11(std::shared_ptr<CallLog> log, ID3D11Device* device) : mLog(std::move(log)), mDevice(device) {}
    // Lets go of everything bound; the device calls it before it releases the context.
    void Unbind();
    const ContextState11& GetState() const { return mState; }

    void GetDevice(ID3D11Device** device) override;
    void VSSetConstantBuffers(UINT startSlot, UINT count, ID3D11Buffer* const* buffers) override;
    void PSSetShaderResources(UINT startSlot, UINT count, ID3D11ShaderResourceView* const* views) override;
    void PSSetShader(ID3D11PixelShader* shader, ID3D11ClassInstance* const* instances, UINT instanceCount) override;
    void PSSetSamplers(UINT startSlot, UINT count, ID3D11SamplerState* const* samplers) override;
    void VSSetShader(ID3D11VertexShader* shader, ID3D11ClassInstance* const* instances, UINT instanceCount) override;
    void DrawIndexed(UINT indexCount, UINT startIndex, INT baseVertex) override;
    void Draw(UINT vertexCount, UINT startVertex) override;
    HRESULT Map(ID3D11Resource* resource, UINT subresource, D3D11_MAP type, UINT flags,
                D3D11_MAPPED_SUBRESOURCE* mapped) override;
    void Unmap(ID3D11Resource* resource, UINT subresource) override;
    void PSSetConstantBuffers(UINT startSlot, UINT count, ID3D11Buffer* const* buffers) override;
    void IASetInputLayout(ID3D11InputLayout* layout) override;
    void IASetVertexBuffers(UINT startSlot, UINT count, ID3D11Buffer* const* buffers, const UINT* strides,
                            const UINT* offsets) override;
    void IASetIndexBuffer(ID3D11Buffer* buffer, DXGI_FORMAT format, UINT offset) override;
    void IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY topology) override;
    void OMSetRenderTargets(UINT count, ID3D11RenderTargetView* const* views,
                            ID3D11DepthStencilView* depthStencil) override;
    void OMSetBlendState(ID3D11BlendState* state, const FLOAT blendFactor[4], UINT sampleMask) override;
    void OMSetDepthStencilState(ID3D11DepthStencilState* state, UINT stencilReference) override;
    void RSSetState(ID3D11RasterizerState* state) override;
    void RSSetViewports(UINT count, const D3D11_VIEWPORT* viewports) override;
    void RSSetScissorRects(UINT count, const D3D11_RECT* rects) override;
    void UpdateSubresource(ID3D11Resource* resource, UINT subresource, const D3D11_BOX* box, const void* data,
                           UINT rowPitch, UINT depthPitch) override;
    void ClearRenderTargetView(ID3D11RenderTargetView* view, const FLOAT color[4]) override;
    void ClearDepthStencilView(ID3D11DepthStencilView* view, UINT flags, FLOAT depth, UINT8 stencil) override;
    void OMGetRenderTargets(UINT count, ID3D11RenderTargetView** views, ID3D11DepthStencilView** depthStencil) override;

private:
    ~RecordingContext11() override { Unbind(); }

    // The failure queued for the call, else S_OK when valid and E_INVALIDARG when not.
    HRESULT Check(const char* name, bool valid);
    void Record(const char* name, HRESULT result, std::vector<std::int64_t> args, std::vector<float> floats = {});
    template <typename T>
    void SetSlots(const char* name, T** slots, UINT slotCount, UINT startSlot, UINT count, T* const* values,
                  UINT requiredBind);
    bool AnyBoundMapped() const;
    bool VertexBuffersHold(UINT firstVertex, UINT lastVertex) const;

    std::shared_ptr<CallLog> mLog;
    ID3D11Device* mDevice;
    ContextState11 mState;
};
} // namespace D3dLayer
