// Vesk::Graph::IMaterial: the surface description that geometry bound to its material slot is drawn with. The
// scene-graph base holds such nodes in node targets and in the slots of the pass trackers.
//
// A material offers detail levels, each with a list of material objects; the output pass draws with the objects of
// level 0. Per object it answers the video material and where the drawing takes the rest of its state from: the
// camera slot, the layer offset, the parameters slot, the texture slot of each of the renderer's eight texture units,
// and the light stages (the light unit, whether lights are masked, and the least and most light passes). A plain
// material has one level with one object; group nodes answer for their members.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk::Video
{
class IMaterial;
}

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericNodeTarget;

class IMaterial
{
public:
    static constexpr UInt32 kNumberOfTextureStages = 8;

    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual UInt32 GetNumberOfDetailLevels() const = 0;
    virtual UInt32 GetNumberOfMaterialObjects(UInt32 detailLevel) const = 0;
    // The queries below take an object index of detail level 0 and answer null, 0 or -1 beyond the objects.
    virtual Video::IMaterial* GetMaterialObject(UInt32 index) const = 0;
    virtual SInt32 GetCameraSlot(UInt32 index) const = 0;
    virtual SInt32 GetLayerOffset(UInt32 index) const = 0;
    virtual SInt32 GetParametersStage(UInt32 index) const = 0;
    // The texture slot that the renderer's texture unit (0 to 7) reads.
    virtual SInt32 GetTextureStage(UInt32 index, UInt32 unit) const = 0;
    // -1: the object draws in no light stage.
    virtual SInt32 GetLightStageUnit(UInt32 index) const = 0;
    virtual Bool IsLightMaskEnabled(UInt32 index) const = 0;
    virtual UInt32 GetMinNumberOfLightStages(UInt32 index) const = 0;
    virtual UInt32 GetMaxNumberOfLightStages(UInt32 index) const = 0;
    // The count clamped into the object's least and most light stages.
    virtual UInt32 ClampNumberOfLightStages(UInt32 index, UInt32 count) const = 0;
    // The members of a group node; null for a single material.
    virtual IGenericNodeTarget<IMaterial>* GetMaterialNodeTarget() = 0;
    virtual const IGenericNodeTarget<IMaterial>* GetMaterialNodeTarget() const = 0;
    virtual ~IMaterial() = default;
};
} // namespace Vesk::Graph
