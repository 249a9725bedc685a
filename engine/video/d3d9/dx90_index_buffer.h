// Vesk::Video::Dx90::IndexBuffer and Indices: the index data of the engine's index buffer in a Direct3D 9 index
// buffer (managed pool, 16- or 32-bit indices), and the indexed draw. With draw ranges the buffer holds only the
// ranges taken (all, or those the selection names, in its order), packed one after the other, so that a subset of a
// large index set is drawn without touching the rest. Indices is the drawable that draws its buffers in order.
#pragma once

#include "engine/video/core/index_buffer.h"
#include "engine/video/core/indices.h"
#include "engine/video/core/render_thread_buffer.h"
#include "engine/video/d3d9/renderer_context.h"

class IDirect3DIndexBuffer9;

namespace Vesk::Video::Dx90
{
class IndexBuffer final
    : public RenderThreadBuffer<Video::IndexBuffer, BufferChanges::kDataChanged | BufferChanges::kDrawRangesChanged |
                                                        BufferChanges::kDrawRangeSelectionChanged>
{
public:
    explicit IndexBuffer(IRenderer* renderer);

    // Record "Vesk::Video::Dx90::IndexBuffer", base "Vesk::Video::IndexBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Render thread: uploads the whole data, or the packed draw ranges when they changed. "Unsupported index buffer
    // format" for 8-bit indices; the change marks then stay for the next try.
    Bool Update(Float time) override;
    // DrawIndexedPrimitive over the first vertex buffer of the State's current vertices; nothing for no uploaded
    // indices or no whole primitive; false for LINE_LOOP and unknown types.
    Bool Draw() override;

    IDirect3DIndexBuffer9* GetDxBuffer() const { return mBuffer; }
    UInt32 GetUploadedCount() const { return mUploadedCount; }

private:
    Bool ReleaseNativeBuffer() override;
    Bool UploadAll(IDirect3DDevice9* device, UInt32 format);
    Bool UploadRanges(IDirect3DDevice9* device, UInt32 format);

    RendererContext mContext;
    IDirect3DIndexBuffer9* mBuffer = nullptr;
    UInt32 mUploadedCount = 0;
};

class Indices final : public Video::Indices
{
public:
    explicit Indices(IRenderer* renderer) : Video::Indices(renderer) {}
    // Record "Vesk::Video::Dx90::Indices", base "Vesk::Video::Indices".
    VESK_VIDEO_CLASS_RECORD
};
} // namespace Vesk::Video::Dx90
