// Vesk::Video::IProgram: the renderer's program object of a program node, fixed-function (class "FixedProgram") or
// shader based; it receives the node's texture, light and bone unit counts before Init.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interface when it lands.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Video
{
class IObject;

class IProgram
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual Bool SetNumberOfTextureUnits(UInt32 count) = 0;
    virtual Bool SetNumberOfLightUnits(UInt32 count) = 0;
    virtual Bool SetNumberOfBoneUnits(UInt32 count) = 0;
    virtual ~IProgram() = default;
};
} // namespace Vesk::Video
