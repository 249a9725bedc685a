// Vesk::Video::IProgram: the renderer's program object of a program node, fixed-function (class "FixedProgram") or
// shader based; it receives the node's texture, light and bone unit counts before Init.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interface when it lands.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Video
{
class IConstants;
class IObject;

class IProgram
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual Bool SetNumberOfTextureUnits(UInt32 count) = 0;
    virtual Bool SetNumberOfLightUnits(UInt32 count) = 0;
    virtual Bool SetNumberOfBoneUnits(UInt32 count) = 0;
    // The counts a draw item with this program requires, and the light unit's index (-1 for none).
    virtual UInt32 GetNumberOfTextureUnits() const = 0;
    virtual UInt32 GetNumberOfLights() const = 0;
    virtual UInt32 GetNumberOfBones() const = 0;
    virtual SInt32 GetLightUnitIndex(UInt32 unit) const = 0;
    // The program to draw with for these constants: this one or a variant of it.
    virtual IProgram* GetProgramInterface(IConstants* constants) = 0;
    virtual ~IProgram() = default;
};
} // namespace Vesk::Video
