// The settings every geometry node shares: the material, parameters and texture slots it draws with, the buffer
// access mode, the most light stages, view culling and dynamic batching. The slot setters refuse slots above 255
// and units above 7; the slots are checked again at Init, where a graph description may have set any value.
#pragma once

#include "engine/base/enums.h"
#include "engine/graph/geometry_drawing.h"
#include "engine/graph/i_drawable.h"

namespace Vesk::Graph
{
class IDeserializeAttributeTracker;
class INode;
class ITracker;

struct DrawableSettings
{
    // The first rows of a geometry class's attribute table; the geometry's own rows follow them.
    enum Attribute : UInt32
    {
        MATERIAL_SLOT,
        PARAMETERS_SLOT,
        TEXTURE_SLOTS,
        TEXTURE_SLOT,
        BUFFER_ACCESS_MODE,
        MAX_NUMBER_OF_LIGHT_STAGES,
        ENABLE_VIEW_CULLING,
        ALLOW_DYNAMIC_BATCHING,
        NUMBER_OF_ATTRIBUTES,
    };

    SInt32 mMaterialSlot = 0;
    SInt32 mParametersSlot = 0;
    SInt32 mTextureSlots[IDrawable::kNumberOfTextureUnits] = {};
    IEnums::BufferAccessMode mAccessMode = IEnums::BufferAccessMode::DEFAULT;
    UInt32 mMaxLightStages = 1;
    Bool mViewCulling = true;
    Bool mDynamicBatching = true;

    Bool SetMaterialSlot(SInt32 slot);
    Bool SetParametersSlot(SInt32 slot);
    Bool SetTextureSlot(UInt32 unit, SInt32 slot);
    SInt32 GetTextureSlot(UInt32 unit) const;
    // Reads the attribute when its id is one of the rows above; known tells whether it was.
    Bool Deserialize(UInt32 id, IDeserializeAttributeTracker* tracker, Bool& known);
    // The "textureSlots" list, and the indexed "textureSlot" whose attribute name is the unit (false above 7).
    Bool DeserializeTextureSlots(IDeserializeAttributeTracker* tracker);
    Bool DeserializeIndexedTextureSlot(IDeserializeAttributeTracker* tracker);
    // The range checks of Init, reported for the node; false at the first slot out of range.
    Bool CheckSlots(ITracker* tracker, const INode* node) const;
    DrawSlots GetDrawSlots() const { return DrawSlots{mMaterialSlot, mParametersSlot, mTextureSlots, mMaxLightStages}; }
};
} // namespace Vesk::Graph
