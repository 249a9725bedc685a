// Vesk::Resource::IRectangle: a textured rectangle, served alike by the rectangles of atlases and the glyphs of
// fonts. Texture coordinates locate it in its texture; geometric coordinates say where and how large it is drawn.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
class IRectangle
{
public:
    virtual ~IRectangle() = default;
    // An atlas rectangle answers its position in the atlas, a glyph its character code.
    virtual UInt32 GetIndex() const = 0;
    virtual Float GetTexCoordX1() const = 0;
    virtual Float GetTexCoordY1() const = 0;
    virtual Float GetTexCoordX2() const = 0;
    virtual Float GetTexCoordY2() const = 0;
    virtual Float GetCoordX1() const = 0;
    virtual Float GetCoordY1() const = 0;
    virtual Float GetCoordX2() const = 0;
    virtual Float GetCoordY2() const = 0;
    virtual Float GetCoordSizeX() const = 0;
    virtual Float GetCoordSizeY() const = 0;
};
} // namespace Vesk::Resource
