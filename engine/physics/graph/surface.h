// Vesk::Graph::Surface: a node that gives the colliders below it a surface of the simulator (the identity by which
// contact nodes choose friction, bounce and softness for a pair of surfaces). While the logic pass runs through its
// children it occupies its surface slot (0 to 255; a negative slot occupies none) with its physics surface; a
// collider names the slot it takes its surface from.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_surface.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class Surface : public Node, public ISurface
{
public:
    static constexpr SInt32 kNumberOfSlots = 256;

    explicit Surface(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    // Refuses slots of 256 and above.
    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    Physics::ISurface* GetPhysicsSurface() override { return mPhysicsSurface; }

protected:
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;

private:
    SInt32 mSlot = 0;
    Physics::ISurface* mPhysicsSurface = nullptr;
    // The occupant of the slot before this node took it in the current visit.
    ISurface* mPreviousSurface = nullptr;
};
} // namespace Vesk::Graph
