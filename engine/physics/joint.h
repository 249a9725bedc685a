// Vesk::Physics::Builtin::Joint: the base of every constraint of the built-in simulator (ball, hinge and contact
// joints). A joint connects up to two bodies and contributes a block of rows to its island's constraint system:
// per row a Jacobian row for each side, a right-hand side, a constraint force mixing value, bounds and a friction
// index. Per step the island numbers the joints and counts their rows (CountRows), lets them write their rows
// (BuildRows), assemble the system (AddToSystem) and, after the solve, add their constraint forces to the bodies
// (ApplyConstraintForces).
//
// Softness: from the spring constant k, the damping constant d and the step h, s = h k, erp = s / (s + d) and
// cfm = (1 / h) / (s + d); positional rows aim to remove the fraction erp of their error per step.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_joint.h"
#include "engine/physics/jacobian_block.h"
#include "engine/physics/object.h"

namespace Vesk::Physics::Builtin
{
class Body;

class Joint : public Object, public IJoint
{
public:
    // maxRows sizes the two Jacobian blocks.
    Joint(ISimulator* simulator, UInt32 maxRows);
    ~Joint() override;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

    // Writes the joint's rows for one step at its row offset, then updates the weighted rows.
    virtual Bool BuildRows(Float fps, WorkVector<Float>& c, WorkVector<Float>& cfm, WorkVector<Float>& lo,
                           WorkVector<Float>& hi, WorkVector<SInt32>& findex) = 0;
    // Adds the joint's blocks to A (its diagonal block, and the coupling with every joint of a smaller island
    // index that shares a body: only the lower triangle) and J u to b.
    virtual Bool AddToSystem(WorkMatrix& A, WorkVector<Float>& b, const WorkVector<Float>& u);
    // Adds J^T lambda to the bodies' accumulators, for sides with influence and with the effects enabled.
    virtual Bool ApplyConstraintForces(const WorkVector<Float>& lambda);
    // Stores the island index and the row offset (rowCount before the call) and adds this step's rows and its
    // unbounded rows to the two counters.
    virtual Bool CountRows(UInt32 islandIndex, UInt32& rowCount, UInt32& unboundedCount) = 0;

    Bool SetSpringAndDamping(Float springConstant, Float dampingConstant) override;
    Bool SetBody(UInt32 index, IBody* body, const Vector& position, Bool influence) override;
    Bool RemoveBody(UInt32 index) override;

    void UpdateInverseMassJacobian();

    Body* GetBody(UInt32 side) const { return mBodies[side]; }
    Body* GetSecondReference(UInt32 side) const { return mSecondReferences[side]; }
    void SetBodies(UInt32 side, Body* body, Body* secondReference)
    {
        mBodies[side] = body;
        mSecondReferences[side] = secondReference;
    }
    const Vector& GetAnchor(UInt32 side) const { return mAnchors[side]; }
    Bool GetInfluence(UInt32 side) const { return mInfluence[side]; }
    const JacobianBlock& GetBlock(UInt32 side) const { return *mBlocks[side]; }
    SInt32 GetIslandIndex() const { return mIslandIndex; }
    SInt32 GetRowOffset() const { return mRowOffset; }
    UInt32 GetRowCount() const { return mRowCount; }
    Float GetSpringConstant() const { return mSpringConstant; }
    Float GetDampingConstant() const { return mDampingConstant; }
    Bool IsContactActive() const { return mContactActive; }
    // Joints of one constraint system carry the same tag for the step; the assembly couples only those.
    void SetSystemTag(UInt64 tag) { mSystemTag = tag; }
    UInt64 GetSystemTag() const { return mSystemTag; }

    // Written and read only by the mesh colliders for their contact reduction.
    SInt32 contactFeatureKind;
    SInt32 contactFeatureVertices[3];

    struct Softness
    {
        Float erp;
        Float cfm;
    };
    // Two unit vectors perpendicular to the unit vector n and to each other (the hinge's axis rows, the contact's
    // friction directions).
    static void MakePerpendiculars(const Vector& n, Vector& p, Vector& q);
    static Float Dot3(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

    // erp and the constraint force mixing of this step (fps = 1 / h) from the spring and damping constants.
    Softness GetSoftness(Float fps) const;

protected:
    // Stores the island index and the row offset; the caller sets the row count.
    void Number(UInt32 islandIndex, UInt32 rowCount)
    {
        mIslandIndex = static_cast<SInt32>(islandIndex);
        mRowOffset = static_cast<SInt32>(rowCount);
    }
    void SetRowCount(UInt32 rows) { mRowCount = rows; }
    // Sets this step's row count and adds it, and the unbounded rows among it, to the island's counters.
    void AddCounts(UInt32 rows, UInt32 unbounded, UInt32& rowCount, UInt32& unboundedCount)
    {
        mRowCount = rows;
        rowCount += rows;
        unboundedCount += unbounded;
    }
    JacobianBlock& Block(UInt32 side) { return *mBlocks[side]; }
    void SetContactActive(Bool active) { mContactActive = active; }

private:
    Bool mContactActive = false;
    Body* mBodies[2] = {nullptr, nullptr};
    Body* mSecondReferences[2] = {nullptr, nullptr};
    Float mSpringConstant = 400000.0f;
    Float mDampingConstant = 8000.0f;
    Vector mAnchors[2] = {Vector(Vector::kZero), Vector(Vector::kZero)};
    Bool mInfluence[2] = {true, true};
    JacobianBlock* mBlocks[2];
    SInt32 mIslandIndex = 0;
    SInt32 mRowOffset = 0;
    UInt32 mRowCount = 0;
    UInt64 mSystemTag = 0;
};
} // namespace Vesk::Physics::Builtin
