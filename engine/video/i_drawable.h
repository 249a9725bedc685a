// Vesk::Video::IDrawable: what the renderer draws: vertices, or indices drawn with vertices. Its signature id is a
// key of the solid draw order; a batchable drawable may be merged with others of the same signature.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk::Video
{
class IObject;

class IDrawable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Issues the draw call.
    virtual Bool Draw() = 0;
    virtual Bool IsBatchable() const = 0;
    // False when there is nothing to draw.
    virtual Bool HasItems() const = 0;
    virtual UInt32 GetNumberOfBones() const = 0;
    virtual UInt32 GetSignatureId() const = 0;
    virtual ~IDrawable() = default;
};
} // namespace Vesk::Video
