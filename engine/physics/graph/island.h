// Vesk::Graph::Island: a transform node that gives its subtree a physics island of its own, simulated apart from
// all others with a clock that follows the timeline of timeline unit 0: the island advances by the logic tick while
// that timeline runs forward, stands still while it is stopped, paused or runs backward (or while the unit is
// empty), and its bodies are placed from the graph again when the timeline is rewound. While the traversal is
// inside the node, the node occupies the island slot (index 0; a negative slot occupies none), so the physics nodes
// below it hand their objects to its island.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_island.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
class Island : public Transform, public IIsland
{
public:
    // The graph has one island slot.
    static constexpr SInt32 kMaxSlot = 0;

    explicit Island(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    // False for a slot above 0.
    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    Physics::IIsland* GetPhysicsIsland() override { return mPhysicsIsland; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;

private:
    SInt32 mSlot = 0;
    Physics::IIsland* mPhysicsIsland = nullptr;
    IIsland* mPreviousIsland = nullptr;
};
} // namespace Vesk::Graph
