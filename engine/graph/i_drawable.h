// Vesk::Graph::IDrawable: a geometry node that draws itself in the output pass with the material, parameters and
// textures bound at its slots of the output tracker, lit by up to its maximum number of light stages. The slot
// setters refuse slots above 255 and texture units above 7 (false, nothing changed); negative slots are stored and
// mean "none". Settings that fix the video buffers (access mode, primitive type) are refused while initialised.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::Graph
{
class IDrawable
{
public:
    static constexpr SInt32 kMaxSlot = 255;
    static constexpr UInt32 kNumberOfTextureUnits = 8;

    virtual Bool SetMaterialSlot(SInt32 slot) = 0;
    virtual SInt32 GetMaterialSlot() const = 0;
    virtual Bool SetParametersSlot(SInt32 slot) = 0;
    virtual SInt32 GetParametersSlot() const = 0;
    virtual Bool SetTextureSlot(UInt32 unit, SInt32 slot) = 0;
    // -1 for a unit above 7.
    virtual SInt32 GetTextureSlot(UInt32 unit) const = 0;
    virtual Bool SetBufferAccessMode(IEnums::BufferAccessMode mode) = 0;
    virtual IEnums::BufferAccessMode GetBufferAccessMode() const = 0;
    virtual Bool SetPrimitiveType(IEnums::PrimitiveType type) = 0;
    virtual IEnums::PrimitiveType GetPrimitiveType() const = 0;
    virtual Bool SetMaxNumberOfLightStages(UInt32 count) = 0;
    virtual UInt32 GetMaxNumberOfLightStages() const = 0;
    virtual Bool SetViewCullingEnabled(Bool enabled) = 0;
    virtual Bool IsViewCullingEnabled() const = 0;
    virtual Bool SetDynamicBatchingAllowed(Bool allowed) = 0;
    virtual Bool IsDynamicBatchingAllowed() const = 0;
    virtual Bool SetCpuSkinningEnabled(Bool enabled) = 0;
    virtual Bool IsCpuSkinningEnabled() const = 0;
    virtual ~IDrawable() = default;
};
} // namespace Vesk::Graph
