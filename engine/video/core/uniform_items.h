// Vesk::Video::UniformItems: the typed uniform items of a constant buffer whose back end keeps the bytes in memory
// (Direct3D 9, OpenGL): which uniform lies at which byte offset of the buffer's store, in the order they were
// added. The list owns its items.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/uniform.h"

namespace Vesk::Video
{
class UniformItems
{
public:
    UniformItems() = default;
    ~UniformItems() { RemoveAll(); }
    UniformItems(const UniformItems&) = delete;
    UniformItems& operator=(const UniformItems&) = delete;

    // The new item's index, with the offset moved past its bytes (no alignment); -1, and the offset unchanged,
    // for a type outside SINT32 .. FLOAT_MATRIX_4. A custom item (item CUSTOM) has the name id, a predefined one -1.
    SInt32 Add(IConstantBuffer* owner, SInt32 nameId, IEnums::UniformItem item, IEnums::UniformType type,
               UInt32& byteOffset);
    void RemoveAll();
    UInt32 GetCount() const { return static_cast<UInt32>(mItems.GetCount()); }
    // Null beyond the list.
    Uniform* Get(UInt32 index) const;
    // The first custom item of the name id, or the first item of the predefined item; -1 when there is none.
    SInt32 FindCustom(UInt32 nameId) const;
    SInt32 FindPredefined(IEnums::UniformItem item) const;

    Uniform* const* begin() const { return mItems.begin(); }
    Uniform* const* end() const { return mItems.end(); }

private:
    Array<Uniform*> mItems;
};
} // namespace Vesk::Video
