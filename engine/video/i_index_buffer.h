// Vesk::Video::IIndexBuffer: one block of index data (class "IndexBuffer") with its primitive and index types and
// change marks, plus optional draw ranges (runs of the index data) and an optional selection of those ranges, with
// which a geometry draws only part of its indices. The data, ranges and selection stay the caller's.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Video
{
class IObject;

class IIndexBuffer
{
public:
    // One run of the index data, in indices: count indices starting at first.
    struct DrawRange
    {
        UInt32 mCount;
        UInt32 mFirst;
    };

    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: draw the indices with the current vertices.
    virtual Bool Draw() = 0;
    // A changed value asks the back end to re-create its buffer.
    virtual Bool SetDynamicBatchingAllowed(Bool allowed) = 0;
    virtual Bool IsDynamicBatchingAllowed() const = 0;
    virtual Bool SetAccessMode(IEnums::BufferAccessMode mode) = 0;
    virtual IEnums::BufferAccessMode GetAccessMode() const = 0;
    virtual Bool SetPrimitiveType(IEnums::PrimitiveType type) = 0;
    virtual IEnums::PrimitiveType GetPrimitiveType() const = 0;
    // UINT8, UINT16 or UINT32; false for any other value.
    virtual Bool SetIndexType(IEnums::IndexType type) = 0;
    virtual IEnums::IndexType GetIndexType() const = 0;
    // Room for capacity indices; a new pointer or capacity asks for a re-created buffer.
    virtual Bool SetData(const void* data, UInt32 capacity) = 0;
    virtual Bool SetMutableData(void* data, UInt32 capacity) = 0;
    virtual Bool SetNumberOfIndices(UInt32 count) = 0;
    virtual Bool InvalidateRange(UInt32 first, UInt32 count) = 0;
    virtual Bool Invalidate() = 0;
    virtual const void* GetData() const = 0;
    virtual void* GetMutableData() const = 0;
    virtual void* GetBackEndStorage() = 0;
    virtual const void* GetBackEndStorage() const = 0;
    virtual UInt32 GetCapacity() const = 0;
    virtual UInt32 GetNumberOfIndices() const = 0;
    virtual Bool IsDataChanged() const = 0;
    // Draw ranges: with them, only the ranges (all, or those the selection names, in its order) are drawn.
    virtual Bool SetDrawRanges(const DrawRange* ranges) = 0;
    virtual Bool SetMutableDrawRanges(DrawRange* ranges) = 0;
    virtual Bool SetNumberOfDrawRanges(UInt32 count) = 0;
    virtual Bool InvalidateDrawRanges() = 0;
    virtual const DrawRange* GetDrawRanges() const = 0;
    virtual DrawRange* GetMutableDrawRanges() const = 0;
    virtual UInt32 GetNumberOfDrawRanges() const = 0;
    virtual Bool IsDrawRangesChanged() const = 0;
    // Positions in the draw-range list, in drawing order; a range may be named more than once.
    virtual Bool SetDrawRangeSelection(const UInt32* selection) = 0;
    virtual Bool SetMutableDrawRangeSelection(UInt32* selection) = 0;
    virtual Bool SetNumberOfSelectedDrawRanges(UInt32 count) = 0;
    virtual Bool InvalidateDrawRangeSelection() = 0;
    virtual const UInt32* GetDrawRangeSelection() const = 0;
    virtual UInt32* GetMutableDrawRangeSelection() const = 0;
    virtual UInt32 GetNumberOfSelectedDrawRanges() const = 0;
    virtual Bool IsDrawRangeSelectionChanged() const = 0;
    // False when nothing would be drawn.
    virtual Bool HasIndices() const = 0;
    // The layout signature while initialised, else 0.
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IIndexBuffer() = default;
};
} // namespace Vesk::Video
