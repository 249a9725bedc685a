// Vesk::Resource::AtlasWriter assembles the bytes of an "ATLS" chunk file: HEAD with the atlas's texture size, one
// RECT chunk with every rectangle record, then one RINF chunk per rectangle that carries info, in index order.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Resource
{
class AtlasWriter
{
public:
    struct Rectangle
    {
        // texCoordX1, texCoordY1, texCoordX2, texCoordY2, coordX1, coordY1, coordX2, coordY2
        Float record[8] = {};
        SInt32 materialSlot = -1;
        SInt32 parametersSlot = -1;
        SInt32 textureSlot = -1;
        UInt32 textureSizeX = 0;
        UInt32 textureSizeY = 0;
        String name;
    };

    AtlasWriter(UInt32 textureSizeX, UInt32 textureSizeY) : mTextureSizeX(textureSizeX), mTextureSizeY(textureSizeY) {}

    // The rectangle gets the next index.
    void AddRectangle(const Rectangle& rectangle) { mRectangles.Add(rectangle); }
    // False when the rectangles do not fit a chunk.
    Bool Write(Data& out) const;

private:
    UInt32 mTextureSizeX;
    UInt32 mTextureSizeY;
    Array<Rectangle> mRectangles;
};
} // namespace Vesk::Resource
