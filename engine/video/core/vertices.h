// Vesk::Video::Vertices: the back-end-independent base of a vertices object: the vertex buffers drawn together with
// one primitive type. Init decides whether the vertices may be batched with others (triangles only, no bones, every
// buffer allowing it) and acquires the vertices signature, which refers to the buffers' signatures, so the buffers
// are initialised first. The back end adds buffers through AppendVertexBuffer and draws them.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/object.h"
#include "engine/video/i_vertices.h"

namespace Vesk::Video
{
class Vertices : public Object, public IVertices
{
public:
    explicit Vertices(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool Init() override;
    Bool DeInit() override;
    // The vertices become the State's current ones (Disable: none), and the current ones before them the previous.
    Bool Enable() override;
    Bool Disable() override;

    Bool IsBatchable() const override { return mBatchable; }
    Bool HasItems() const override;
    UInt32 GetNumberOfBones() const override { return mNumberOfBones; }
    UInt32 GetSignatureId() const override { return mSignatureId; }
    Bool SetPrimitiveType(IEnums::PrimitiveType type) override;
    IEnums::PrimitiveType GetPrimitiveType() const override { return mPrimitiveType; }
    SInt32 GetCustomVertexBufferIndex(const String& name) const override;
    SInt32 GetCustomVertexBufferIndex(UInt32 nameId) const override;
    SInt32 AddVertexBufferAt(UInt32 slot, IVertexBuffer* buffer) override;
    SInt32 GetVertexBufferSlot(UInt32 index) const override;
    UInt32 GetNumberOfVertexBuffers() const override { return static_cast<UInt32>(mVertexBuffers.GetCount()); }
    IVertexBuffer* GetVertexBuffer(UInt32 index) const override;
    // The number of vertices a draw takes: the first buffer's, 0 without buffers.
    UInt32 GetNumberOfDrawnVertices() const;
    // The vertices to draw, held to the capacity of every buffer: a draw count beyond what a buffer holds would
    // have the driver read past it.
    UInt32 GetNumberOfHeldDrawnVertices() const;

protected:
    // The back end's AddVertexBuffer and RemoveAllVertexBuffers keep the list with these: the new buffer's index
    // (-1 when it is there already or cannot be added), keeping the largest number of bones of the buffers.
    SInt32 AppendVertexBuffer(IVertexBuffer* buffer);
    void ClearVertexBuffers();

private:
    IEnums::PrimitiveType mPrimitiveType = IEnums::PrimitiveType::TRIANGLES;
    Array<IVertexBuffer*> mVertexBuffers;
    UInt32 mNumberOfBones = 0;
    UInt32 mSignatureId = 0;
    Bool mBatchable = false;
};
} // namespace Vesk::Video
