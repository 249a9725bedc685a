// Vesk::Video::IBatch: a fragment of a frame with a frame context of its own. The renderer creates and destroys
// batches (CreateBatch, DestroyBatch); a caller fills one between the renderer's BeginBatch and EndBatch with the
// ordinary frame-building calls and attaches it to a frame with PushBatch, in as many later frames as it likes.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Video
{
class IBatch
{
public:
    // Items pushed into the batch since it was last begun.
    virtual SInt32 GetNumberOfItems() const = 0;
    virtual ~IBatch() = default;
};
} // namespace Vesk::Video
