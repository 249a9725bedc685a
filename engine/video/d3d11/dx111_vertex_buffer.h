// Vesk::Video::Dx111::VertexBuffer and Vertices: interleaved vertices in a dynamic Direct3D 11 vertex buffer with
// the list of typed attributes that say where each attribute lies in a vertex; and the drawable made of such
// buffers, which binds them (one input slot per buffer, in their order) with the input layout the renderer keeps for
// the current program and these vertices, and draws without indices.
//
// Every attribute is kept under the renderer's attribute name id of its name (a predefined texture coordinate also
// under its array name, "aTexCoord[0]"), so a program finds it by name. Attributes are added before Init. Update
// rewrites the buffer by mapping it with discard; the buffer has room for one vertex more than the vertex capacity.
#pragma once

#include "engine/video/core/named_vertex_buffer.h"
#include "engine/video/core/render_thread_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/d3d11/dx111_renderer_context.h"

class ID3D11Buffer;

namespace Vesk::Video::Dx111
{
class VertexBuffer final : public RenderThreadBuffer<NamedVertexBuffer, BufferChanges::kDataChanged>
{
public:
    explicit VertexBuffer(IRenderer* renderer) : RenderThreadBuffer(renderer), mContext(renderer) {}
    ~VertexBuffer() override;

    // Record "Vesk::Video::Dx111::VertexBuffer", base "Vesk::Video::VertexBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Render thread: makes or rewrites the Direct3D buffer when the data or layout changed.
    Bool Update(Float time) override;
    // Binds the buffer to the input slot with the vertex stride; true.
    Bool Enable(UInt32 slot) override;

    ID3D11Buffer* GetDxBuffer() const { return mBuffer; }

private:
    Bool ReleaseNativeBuffer() override;
    void ReleaseBuffer();
    Bool Write(UInt32 bytes);

    RendererContext mContext;
    ID3D11Buffer* mBuffer = nullptr;
};

class Vertices final : public Video::Vertices
{
public:
    explicit Vertices(IRenderer* renderer) : Video::Vertices(renderer), mContext(renderer) {}

    // Record "Vesk::Video::Dx111::Vertices", base "Vesk::Video::Vertices".
    VESK_VIDEO_CLASS_RECORD

    // Draw of the first buffer's vertices; true without buffers or vertices; false for a primitive type that
    // Direct3D 11 cannot draw.
    Bool Draw() override;
    // The input layout for the State's current program and these vertices, then every buffer on its slot.
    Bool Apply() override;
    SInt32 AddVertexBuffer(IVertexBuffer* buffer) override;
    Bool RemoveAllVertexBuffers() override;

private:
    RendererContext mContext;
};
} // namespace Vesk::Video::Dx111
