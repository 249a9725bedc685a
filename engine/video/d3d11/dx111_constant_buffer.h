// Vesk::Video::Dx111::ConstantBuffer and Constants. The buffer keeps the caller's bytes in the base's store with
// the list of typed uniform items that say which uniform lies where (the items' offsets are the caller's: matching
// the shader's packing is the caller's business), and mirrors the store in one Direct3D 11 constant buffer whose size
// is the store's rounded up to 16 bytes. Applied to a program, the GPU buffer is bound to the vertex and pixel
// shader registers that the program's reflection gave the buffer's name. The constants object attaches buffers by
// name as the base does; applying it applies each buffer under its name.
//
// Init, DeInit and Update run their Direct3D work on the render thread. A read-only buffer is a default-usage buffer
// written with UpdateSubresource; any other access mode makes a dynamic buffer written by mapping it.
#pragma once

#include "engine/video/core/constants.h"
#include "engine/video/core/item_constant_buffer.h"
#include "engine/video/d3d11/dx111_renderer_context.h"

class ID3D11Buffer;

namespace Vesk::Video::Dx111
{
// Applies the buffer to the program under the name id: nothing without a buffer or for a name the program does not
// have (-1).
void BindConstantBuffer(IConstantBuffer* buffer, IProgram* program, SInt32 nameId);

class ConstantBuffer final : public ItemConstantBuffer
{
public:
    explicit ConstantBuffer(IRenderer* renderer) : ItemConstantBuffer(renderer), mContext(renderer) {}
    ~ConstantBuffer() override;

    // Record "Vesk::Video::Dx111::ConstantBuffer", base "Vesk::Video::ConstantBuffer".
    VESK_VIDEO_CLASS_RECORD

    // Makes the GPU buffer on the render thread; no layout signature is acquired.
    Bool Init() override;
    // Releases the GPU buffer and the store on the render thread.
    Bool DeInit() override;
    // Refreshes the store and the GPU buffer from the caller's bytes; without items there is no GPU buffer.
    Bool Update(Float time) override;
    // Binds the GPU buffer at the name id's register of each stage that has one; true.
    Bool ApplyToProgram(IProgram* program, UInt32 nameId, const ConstantBufferEntry* entry) override;

    ID3D11Buffer* GetDxBuffer() const { return mBuffer; }

private:
    Bool CreateDxBuffer();
    Bool ReleaseDxBuffer();
    Bool UploadStore();

    RendererContext mContext;
    ID3D11Buffer* mBuffer = nullptr;
    UInt32 mBufferSize = 0;
};

class Constants final : public Video::Constants
{
public:
    explicit Constants(IRenderer* renderer) : Video::Constants(renderer) {}
    // Record "Vesk::Video::Dx111::Constants", base "Vesk::Video::Constants".
    VESK_VIDEO_CLASS_RECORD
};
} // namespace Vesk::Video::Dx111
