// Vesk::Resource::IAtlas: named rectangles inside a texture atlas, each with the material, parameters and texture
// slots it is drawn with and the texture size its texture coordinates refer to.
#pragma once

#include "engine/base/types.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/i_rectangle.h"

namespace Vesk::Resource
{
class IAtlas : public IKind
{
public:
    virtual UInt32 GetTextureSizeX() const = 0;
    virtual UInt32 GetTextureSizeY() const = 0;
    virtual UInt32 GetNumberOfRectangles() const = 0;
    // -1 when name is null or not registered.
    virtual SInt32 GetRectangleIndex(const Char* name) const = 0;
    // Empty for an unnamed rectangle; null when index is not below the number of rectangles.
    virtual const Char* GetRectangleName(UInt32 index) const = 0;
    virtual const IRectangle* GetRectangle(UInt32 index) const = 0;
    // -1 when not given or when index is out of range.
    virtual SInt32 GetMaterialSlot(UInt32 index) const = 0;
    virtual SInt32 GetParametersSlot(UInt32 index) const = 0;
    virtual SInt32 GetTextureSlot(UInt32 index) const = 0;
    // The rectangle's own size, or the atlas's when the rectangle has none; 0 when index is out of range.
    virtual UInt32 GetRectangleTextureSizeX(UInt32 index) const = 0;
    virtual UInt32 GetRectangleTextureSizeY(UInt32 index) const = 0;
};
} // namespace Vesk::Resource
