#include "platform/d3d/recording_context11.h"

#include "platform/d3d/mip_chain.h"

#include <algorithm>
#include <cstring>

namespace D3dLayer
{
namespace
{
using Kind = ObjectRecord11::Kind;

// Null, or an object of the layer of the given kind.
bool IsNullOr(IUnknown* object, Kind kind)
{
    const ObjectRecord11* record = RecordOf11(object);
    return object == nullptr || (record != nullptr && record->kind == kind);
}

bool IsBufferWithBind(IUnknown* object, UINT bind)
{
    const ObjectRecord11* record = RecordOf11(object);
    return object == nullptr ||
           (record != nullptr && record->kind == Kind::Buffer && (record->buffer.BindFlags & bind) != 0);
}

// The size of the texture a view shows, at the view's first level.
bool ViewSize(IUnknown* view, UINT& width, UINT& height)
{
    const auto* child = dynamic_cast<ID3D11View*>(view);
    if (child == nullptr)
    {
        return false;
    }
    ID3D11Resource* resource = nullptr;
    const_cast<ID3D11View*>(child)->GetResource(&resource);
    const ObjectRecord11* record = RecordOf11(resource);
    resource->Release();
    if (record == nullptr || record->kind != Kind::Texture2D)
    {
        return false;
    }
    width = record->texture.Width;
    height = record->texture.Height;
    return true;
}
} // namespace

void RecordingContext11::Unbind()
{
    Rebind(mState.inputLayout, static_cast<ID3D11InputLayout*>(nullptr));
    for (VertexBinding11& binding : mState.vertexBuffers)
    {
        Rebind(binding.buffer, static_cast<ID3D11Buffer*>(nullptr));
    }
    Rebind(mState.indexBuffer, static_cast<ID3D11Buffer*>(nullptr));
    Rebind(mState.vertexShader, static_cast<ID3D11VertexShader*>(nullptr));
    Rebind(mState.pixelShader, static_cast<ID3D11PixelShader*>(nullptr));
    for (UINT i = 0; i < D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT; ++i)
    {
        Rebind(mState.vertexConstantBuffers[i], static_cast<ID3D11Buffer*>(nullptr));
        Rebind(mState.pixelConstantBuffers[i], static_cast<ID3D11Buffer*>(nullptr));
    }
    for (ID3D11ShaderResourceView*& view : mState.pixelResources)
    {
        Rebind(view, static_cast<ID3D11ShaderResourceView*>(nullptr));
    }
    for (ID3D11SamplerState*& sampler : mState.pixelSamplers)
    {
        Rebind(sampler, static_cast<ID3D11SamplerState*>(nullptr));
    }
    Rebind(mState.rasterizer, static_cast<ID3D11RasterizerState*>(nullptr));
    for (ID3D11RenderTargetView*& view : mState.renderTargets)
    {
        Rebind(view, static_cast<ID3D11RenderTargetView*>(nullptr));
    }
    Rebind(mState.depthStencil, static_cast<ID3D11DepthStencilView*>(nullptr));
    Rebind(mState.blend, static_cast<ID3D11BlendState*>(nullptr));
    Rebind(mState.depthStencilState, static_cast<ID3D11DepthStencilState*>(nullptr));
}

HRESULT RecordingContext11::Check(const char* name, bool valid)
{
    const HRESULT queued = mLog->TakeFailure(name);
    if (queued != S_OK)
    {
        return queued;
    }
    return valid ? S_OK : E_INVALIDARG;
}

void RecordingContext11::Record(const char* name, HRESULT result, std::vector<std::int64_t> args,
                                std::vector<float> floats)
{
    mLog->Record(name, result, std::move(args), std::move(floats));
}

void RecordingContext11::GetDevice(ID3D11Device** device)
{
    if (device != nullptr)
    {
        mDevice->AddRef();
        *device = mDevice;
    }
}

template <typename T>
void RecordingContext11::SetSlots(const char* name, T** slots, UINT slotCount, UINT startSlot, UINT count,
                                  T* const* values, UINT requiredBind)
{
    bool valid = values != nullptr && startSlot < slotCount && count <= slotCount - startSlot;
    std::vector<std::int64_t> args = {startSlot, count};
    for (UINT i = 0; valid && i < count; ++i)
    {
        valid = requiredBind == 0 || IsBufferWithBind(values[i], requiredBind);
        args.push_back(IdOf11(values[i]));
    }
    const HRESULT result = Check(name, valid);
    for (UINT i = 0; result == S_OK && i < count; ++i)
    {
        Rebind(slots[startSlot + i], values[i]);
    }
    Record(name, result, std::move(args));
}

void RecordingContext11::VSSetConstantBuffers(UINT startSlot, UINT count, ID3D11Buffer* const* buffers)
{
    SetSlots("VSSetConstantBuffers", mState.vertexConstantBuffers, D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT,
             startSlot, count, buffers, D3D11_BIND_CONSTANT_BUFFER);
}

void RecordingContext11::PSSetConstantBuffers(UINT startSlot, UINT count, ID3D11Buffer* const* buffers)
{
    SetSlots("PSSetConstantBuffers", mState.pixelConstantBuffers, D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT,
             startSlot, count, buffers, D3D11_BIND_CONSTANT_BUFFER);
}

void RecordingContext11::PSSetShaderResources(UINT startSlot, UINT count, ID3D11ShaderResourceView* const* views)
{
    SetSlots("PSSetShaderResources", mState.pixelResources, D3D11_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT, startSlot,
             count, views, 0);
}

void RecordingContext11::PSSetSamplers(UINT startSlot, UINT count, ID3D11SamplerState* const* samplers)
{
    SetSlots("PSSetSamplers", mState.pixelSamplers, D3D11_COMMONSHADER_SAMPLER_SLOT_COUNT, startSlot, count, samplers,
             0);
}

void RecordingContext11::VSSetShader(ID3D11VertexShader* shader, ID3D11ClassInstance* const*, UINT instanceCount)
{
    const HRESULT result = Check("VSSetShader", instanceCount == 0 && IsNullOr(shader, Kind::VertexShader));
    if (result == S_OK)
    {
        Rebind(mState.vertexShader, shader);
    }
    Record("VSSetShader", result, {IdOf11(shader)});
}

void RecordingContext11::PSSetShader(ID3D11PixelShader* shader, ID3D11ClassInstance* const*, UINT instanceCount)
{
    const HRESULT result = Check("PSSetShader", instanceCount == 0 && IsNullOr(shader, Kind::PixelShader));
    if (result == S_OK)
    {
        Rebind(mState.pixelShader, shader);
    }
    Record("PSSetShader", result, {IdOf11(shader)});
}

bool RecordingContext11::AnyBoundMapped() const
{
    auto mapped = [](IUnknown* object)
    {
        const ObjectRecord11* record = RecordOf11(object);
        return record != nullptr && record->mapped;
    };
    if (mapped(mState.indexBuffer))
    {
        return true;
    }
    for (const VertexBinding11& binding : mState.vertexBuffers)
    {
        if (mapped(binding.buffer))
        {
            return true;
        }
    }
    for (UINT i = 0; i < D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT; ++i)
    {
        if (mapped(mState.vertexConstantBuffers[i]) || mapped(mState.pixelConstantBuffers[i]))
        {
            return true;
        }
    }
    return false;
}

// Every element of the input layout whose slot has a buffer finds vertices first .. last inside it. A slot without a
// buffer reads zeros, as the API lets it.
bool RecordingContext11::VertexBuffersHold(UINT firstVertex, UINT lastVertex) const
{
    const ObjectRecord11* layout = RecordOf11(mState.inputLayout);
    if (layout == nullptr)
    {
        return false;
    }
    for (const InputElement11& element : layout->elements)
    {
        const VertexBinding11& binding = mState.vertexBuffers[element.slot];
        const ObjectRecord11* buffer = RecordOf11(binding.buffer);
        if (buffer == nullptr)
        {
            continue;
        }
        const std::uint64_t end = std::uint64_t{binding.offset} + std::uint64_t{lastVertex} * binding.stride +
                                  element.offset + BytesPerElement(element.format);
        if (end > buffer->buffer.ByteWidth || firstVertex > lastVertex)
        {
            return false;
        }
    }
    return true;
}

void RecordingContext11::Draw(UINT vertexCount, UINT startVertex)
{
    const bool ready = mState.vertexShader != nullptr && mState.pixelShader != nullptr &&
                       mState.inputLayout != nullptr && mState.topology != D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED &&
                       !AnyBoundMapped();
    const bool valid = ready && (vertexCount == 0 || VertexBuffersHold(startVertex, startVertex + vertexCount - 1));
    Record("Draw", Check("Draw", valid), {vertexCount, startVertex});
}

void RecordingContext11::DrawIndexed(UINT indexCount, UINT startIndex, INT baseVertex)
{
    bool valid = mState.vertexShader != nullptr && mState.pixelShader != nullptr && mState.inputLayout != nullptr &&
                 mState.topology != D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED && mState.indexBuffer != nullptr &&
                 !AnyBoundMapped();
    if (valid && indexCount > 0)
    {
        const ObjectRecord11* indices = RecordOf11(mState.indexBuffer);
        const UINT size = mState.indexFormat == DXGI_FORMAT_R32_UINT ? 4 : 2;
        const std::uint64_t end = mState.indexOffset + (std::uint64_t{startIndex} + indexCount) * size;
        valid = end <= indices->buffer.ByteWidth;
        std::int64_t lowest = INT64_MAX;
        std::int64_t highest = INT64_MIN;
        const std::size_t first = mState.indexOffset + std::size_t{startIndex} * size;
        for (UINT i = 0; valid && i < indexCount; ++i)
        {
            std::uint32_t index = 0;
            std::memcpy(&index, indices->subresources[0].data() + first + std::size_t{i} * size, size);
            lowest = std::min<std::int64_t>(lowest, std::int64_t{index} + baseVertex);
            highest = std::max<std::int64_t>(highest, std::int64_t{index} + baseVertex);
        }
        valid = valid && lowest >= 0 && highest <= UINT32_MAX &&
                VertexBuffersHold(static_cast<UINT>(lowest), static_cast<UINT>(highest));
    }
    Record("DrawIndexed", Check("DrawIndexed", valid), {indexCount, startIndex, baseVertex});
}

HRESULT RecordingContext11::Map(ID3D11Resource* resource, UINT subresource, D3D11_MAP type, UINT flags,
                                D3D11_MAPPED_SUBRESOURCE* mapped)
{
    ObjectRecord11* record = MutableRecordOf11(resource);
    const bool dynamic = record != nullptr && record->kind == Kind::Buffer &&
                         record->buffer.Usage == D3D11_USAGE_DYNAMIC &&
                         (record->buffer.CPUAccessFlags & D3D11_CPU_ACCESS_WRITE) != 0;
    const bool valid = dynamic && mapped != nullptr && subresource == 0 && type == D3D11_MAP_WRITE_DISCARD &&
                       flags == 0 && !record->mapped;
    const HRESULT result = Check("Map", valid);
    if (mapped != nullptr)
    {
        *mapped = D3D11_MAPPED_SUBRESOURCE{};
    }
    if (result == S_OK)
    {
        // Discarded contents are undefined: a caller that writes less than it draws reads this pattern.
        std::vector<std::uint8_t>& bytes = record->subresources[0];
        std::fill(bytes.begin(), bytes.end(), 0xCD);
        mapped->pData = bytes.data();
        mapped->RowPitch = record->buffer.ByteWidth;
        mapped->DepthPitch = record->buffer.ByteWidth;
        record->mapped = true;
    }
    Record("Map", result, {IdOf11(resource), subresource, type, flags});
    return result;
}

void RecordingContext11::Unmap(ID3D11Resource* resource, UINT subresource)
{
    ObjectRecord11* record = MutableRecordOf11(resource);
    const HRESULT result = Check("Unmap", record != nullptr && record->mapped && subresource == 0);
    if (result == S_OK)
    {
        record->mapped = false;
    }
    Record("Unmap", result, {IdOf11(resource), subresource});
}

void RecordingContext11::IASetInputLayout(ID3D11InputLayout* layout)
{
    const HRESULT result = Check("IASetInputLayout", IsNullOr(layout, Kind::InputLayout));
    if (result == S_OK)
    {
        Rebind(mState.inputLayout, layout);
    }
    Record("IASetInputLayout", result, {IdOf11(layout)});
}

void RecordingContext11::IASetVertexBuffers(UINT startSlot, UINT count, ID3D11Buffer* const* buffers,
                                            const UINT* strides, const UINT* offsets)
{
    constexpr UINT slots = D3D11_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT;
    bool valid = buffers != nullptr && strides != nullptr && offsets != nullptr && startSlot < slots &&
                 count <= slots - startSlot;
    std::vector<std::int64_t> args = {startSlot, count};
    for (UINT i = 0; valid && i < count; ++i)
    {
        valid = IsBufferWithBind(buffers[i], D3D11_BIND_VERTEX_BUFFER);
        args.insert(args.end(), {IdOf11(buffers[i]), strides[i], offsets[i]});
    }
    const HRESULT result = Check("IASetVertexBuffers", valid);
    for (UINT i = 0; result == S_OK && i < count; ++i)
    {
        VertexBinding11& binding = mState.vertexBuffers[startSlot + i];
        Rebind(binding.buffer, buffers[i]);
        binding.stride = strides[i];
        binding.offset = offsets[i];
    }
    Record("IASetVertexBuffers", result, std::move(args));
}

void RecordingContext11::IASetIndexBuffer(ID3D11Buffer* buffer, DXGI_FORMAT format, UINT offset)
{
    const bool valid = IsBufferWithBind(buffer, D3D11_BIND_INDEX_BUFFER) &&
                       (buffer == nullptr || format == DXGI_FORMAT_R16_UINT || format == DXGI_FORMAT_R32_UINT);
    const HRESULT result = Check("IASetIndexBuffer", valid);
    if (result == S_OK)
    {
        Rebind(mState.indexBuffer, buffer);
        mState.indexFormat = format;
        mState.indexOffset = offset;
    }
    Record("IASetIndexBuffer", result, {IdOf11(buffer), format, offset});
}

void RecordingContext11::IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY topology)
{
    const HRESULT result = Check("IASetPrimitiveTopology", topology <= D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
    if (result == S_OK)
    {
        mState.topology = topology;
    }
    Record("IASetPrimitiveTopology", result, {topology});
}

void RecordingContext11::OMSetRenderTargets(UINT count, ID3D11RenderTargetView* const* views,
                                            ID3D11DepthStencilView* depthStencil)
{
    bool valid = count <= D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT && (count == 0 || views != nullptr) &&
                 IsNullOr(depthStencil, Kind::DepthStencilView);
    std::vector<std::int64_t> args = {count};
    UINT width = 0;
    UINT height = 0;
    bool sized = false;
    auto sameSize = [&](IUnknown* view)
    {
        UINT w = 0;
        UINT h = 0;
        if (view == nullptr || !ViewSize(view, w, h))
        {
            return view == nullptr;
        }
        const bool same = !sized || (w == width && h == height);
        width = w;
        height = h;
        sized = true;
        return same;
    };
    for (UINT i = 0; valid && i < count; ++i)
    {
        valid = IsNullOr(views[i], Kind::RenderTargetView) && sameSize(views[i]);
        args.push_back(IdOf11(views[i]));
    }
    valid = valid && sameSize(depthStencil);
    args.push_back(IdOf11(depthStencil));
    const HRESULT result = Check("OMSetRenderTargets", valid);
    if (result == S_OK)
    {
        for (UINT i = 0; i < D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT; ++i)
        {
            Rebind(mState.renderTargets[i], i < count ? views[i] : nullptr);
        }
        Rebind(mState.depthStencil, depthStencil);
    }
    Record("OMSetRenderTargets", result, std::move(args));
}

void RecordingContext11::OMGetRenderTargets(UINT count, ID3D11RenderTargetView** views,
                                            ID3D11DepthStencilView** depthStencil)
{
    for (UINT i = 0; views != nullptr && i < count && i < D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT; ++i)
    {
        views[i] = mState.renderTargets[i];
        if (views[i] != nullptr)
        {
            views[i]->AddRef();
        }
    }
    if (depthStencil != nullptr)
    {
        *depthStencil = mState.depthStencil;
        if (*depthStencil != nullptr)
        {
            (*depthStencil)->AddRef();
        }
    }
}

void RecordingContext11::OMSetBlendState(ID3D11BlendState* state, const FLOAT blendFactor[4], UINT sampleMask)
{
    const HRESULT result = Check("OMSetBlendState", IsNullOr(state, Kind::BlendState));
    static constexpr FLOAT kNoFactor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const FLOAT* factor = blendFactor != nullptr ? blendFactor : kNoFactor;
    if (result == S_OK)
    {
        Rebind(mState.blend, state);
        std::copy(factor, factor + 4, mState.blendFactor);
        mState.sampleMask = sampleMask;
    }
    Record("OMSetBlendState", result, {IdOf11(state), sampleMask}, {factor[0], factor[1], factor[2], factor[3]});
}

void RecordingContext11::OMSetDepthStencilState(ID3D11DepthStencilState* state, UINT stencilReference)
{
    const HRESULT result =
        Check("OMSetDepthStencilState", IsNullOr(state, Kind::DepthStencilState) && stencilReference <= 0xFF);
    if (result == S_OK)
    {
        Rebind(mState.depthStencilState, state);
        mState.stencilReference = stencilReference;
    }
    Record("OMSetDepthStencilState", result, {IdOf11(state), stencilReference});
}

void RecordingContext11::RSSetState(ID3D11RasterizerState* state)
{
    const HRESULT result = Check("RSSetState", IsNullOr(state, Kind::RasterizerState));
    if (result == S_OK)
    {
        Rebind(mState.rasterizer, state);
    }
    Record("RSSetState", result, {IdOf11(state)});
}

void RecordingContext11::RSSetViewports(UINT count, const D3D11_VIEWPORT* viewports)
{
    bool valid = count <= D3D11_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE && (count == 0 || viewports);
    std::vector<float> floats;
    for (UINT i = 0; valid && i < count; ++i)
    {
        const D3D11_VIEWPORT& v = viewports[i];
        valid =
            v.Width >= 0.0f && v.Height >= 0.0f && v.MinDepth >= 0.0f && v.MaxDepth <= 1.0f && v.MinDepth <= v.MaxDepth;
        floats.insert(floats.end(), {v.TopLeftX, v.TopLeftY, v.Width, v.Height, v.MinDepth, v.MaxDepth});
    }
    const HRESULT result = Check("RSSetViewports", valid);
    if (result == S_OK)
    {
        mState.viewports.assign(viewports, viewports + count);
    }
    Record("RSSetViewports", result, {count}, std::move(floats));
}

void RecordingContext11::RSSetScissorRects(UINT count, const D3D11_RECT* rects)
{
    const bool valid = count <= D3D11_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE && (count == 0 || rects);
    std::vector<std::int64_t> args = {count};
    for (UINT i = 0; valid && i < count; ++i)
    {
        args.insert(args.end(), {rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
    }
    const HRESULT result = Check("RSSetScissorRects", valid);
    if (result == S_OK)
    {
        mState.scissorRects.assign(rects, rects + count);
    }
    Record("RSSetScissorRects", result, std::move(args));
}

void RecordingContext11::UpdateSubresource(ID3D11Resource* resource, UINT subresource, const D3D11_BOX* box,
                                           const void* data, UINT rowPitch, UINT depthPitch)
{
    ObjectRecord11* record = MutableRecordOf11(resource);
    bool valid = record != nullptr && data != nullptr && box == nullptr && !record->mapped &&
                 subresource < record->subresources.size();
    if (valid && record->kind == Kind::Buffer)
    {
        valid = record->buffer.Usage == D3D11_USAGE_DEFAULT;
    }
    else if (valid)
    {
        const D3D11_TEXTURE2D_DESC& desc = record->texture;
        const UINT level = subresource % desc.MipLevels;
        const UINT rowBytes = LevelSize(desc.Width, level) * BytesPerElement(desc.Format);
        valid =
            record->kind == Kind::Texture2D && (desc.BindFlags & D3D11_BIND_DEPTH_STENCIL) == 0 && rowPitch >= rowBytes;
    }
    const HRESULT result = Check("UpdateSubresource", valid);
    if (result == S_OK)
    {
        std::vector<std::uint8_t>& bytes = record->subresources[subresource];
        const auto* source = static_cast<const std::uint8_t*>(data);
        if (record->kind == Kind::Buffer)
        {
            std::memcpy(bytes.data(), source, bytes.size());
        }
        else
        {
            const D3D11_TEXTURE2D_DESC& desc = record->texture;
            const UINT level = subresource % desc.MipLevels;
            const std::size_t rowBytes = LevelSize(desc.Width, level) * BytesPerElement(desc.Format);
            const std::size_t rows = bytes.size() / rowBytes;
            for (std::size_t row = 0; row < rows; ++row)
            {
                std::memcpy(bytes.data() + row * rowBytes, source + row * rowPitch, rowBytes);
            }
        }
    }
    Record("UpdateSubresource", result, {IdOf11(resource), subresource, rowPitch, depthPitch});
}

void RecordingContext11::ClearRenderTargetView(ID3D11RenderTargetView* view, const FLOAT color[4])
{
    const bool valid = view != nullptr && color != nullptr && IsNullOr(view, Kind::RenderTargetView);
    static constexpr FLOAT kNone[4] = {0, 0, 0, 0};
    const FLOAT* shown = color != nullptr ? color : kNone;
    Record("ClearRenderTargetView", Check("ClearRenderTargetView", valid), {IdOf11(view)},
           {shown[0], shown[1], shown[2], shown[3]});
}

void RecordingContext11::ClearDepthStencilView(ID3D11DepthStencilView* view, UINT flags, FLOAT depth, UINT8 stencil)
{
    const UINT known = D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL;
    const bool valid = view != nullptr && IsNullOr(view, Kind::DepthStencilView) && flags != 0 &&
                       (flags & ~known) == 0 && depth >= 0.0f && depth <= 1.0f;
    Record("ClearDepthStencilView", Check("ClearDepthStencilView", valid), {IdOf11(view), flags, stencil}, {depth});
}
} // namespace D3dLayer
