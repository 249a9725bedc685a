// Vesk::Video::Dx111::IndexBuffer and Indices: indices in a Direct3D 11 index buffer, drawn with the current
// vertices. A read-only buffer without draw ranges is a default-usage buffer made with the whole index data and
// rewritten with UpdateSubresource; draw ranges switch the buffer to read-write, and the chosen ranges are packed
// into a dynamic buffer by mapping it with discard. UINT8 indices cannot be drawn on Direct3D 11.
#pragma once

#include "engine/video/core/index_buffer.h"
#include "engine/video/core/indices.h"
#include "engine/video/core/render_thread_buffer.h"
#include "engine/video/d3d11/dx111_renderer_context.h"

class ID3D11Buffer;

namespace Vesk::Video::Dx111
{
class IndexBuffer final
    : public RenderThreadBuffer<Video::IndexBuffer, BufferChanges::kDataChanged | BufferChanges::kDrawRangesChanged |
                                                        BufferChanges::kDrawRangeSelectionChanged>
{
public:
    explicit IndexBuffer(IRenderer* renderer) : RenderThreadBuffer(renderer), mContext(renderer) {}
    ~IndexBuffer() override;

    // Record "Vesk::Video::Dx111::IndexBuffer", base "Vesk::Video::IndexBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Render thread: makes or rewrites the Direct3D buffer from the data or the chosen draw ranges.
    Bool Update(Float time) override;
    // DrawIndexed of the indices the last Update made available; true when there is nothing to draw; false for an
    // index type or primitive type that Direct3D 11 cannot draw.
    Bool Draw() override;

    ID3D11Buffer* GetDxBuffer() const { return mBuffer; }
    UInt32 GetDrawCount() const { return mDrawCount; }

private:
    Bool ReleaseNativeBuffer() override;
    Bool CreateIndexBuffer(UInt32 byteSize, const void* initialData);
    void DestroyIndexBuffer();
    Bool UpdateWhole();
    Bool UpdateRanges();

    RendererContext mContext;
    ID3D11Buffer* mBuffer = nullptr;
    UInt32 mBufferSize = 0;
    UInt32 mDrawCount = 0;
};

class Indices final : public Video::Indices
{
public:
    explicit Indices(IRenderer* renderer) : Video::Indices(renderer) {}
    // Record "Vesk::Video::Dx111::Indices", base "Vesk::Video::Indices".
    VESK_VIDEO_CLASS_RECORD
};
} // namespace Vesk::Video::Dx111
