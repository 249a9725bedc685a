// Vesk::Physics::Builtin::Island: bodies, joints, springs and fields simulated together with one clock. An island
// holds no permanent membership: BeginStep empties its lists, the graph's ProcessLogic pass refills them through
// the simulator's routed calls, and Step advances what it collected by its time step:
//   1. integrate every stepped body, clear its force and torque, apply its drag;
//   2. let every field act on every body, then every spring;
//   3. store each body's applied force;
//   4. detect collisions (the detector makes contact joints);
//   5. solve the constraints of all joints and add the constraint forces to the bodies;
//   6. report every contact to the bodies of both shapes.
// The forces of steps 1, 2 and 5 stay in the accumulators and move the bodies at the next step.
//
// Contact joints come from a pool that the island owns; the per-step lists keep their capacity and the
// constraint system lives in the simulator's work memory, so a steady scene allocates nothing per tick.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/physics/i_island.h"
#include "engine/physics/object.h"
#include "engine/physics/work_vector.h"

namespace Vesk::Physics
{
class IBody;
class IField;
class IGeometry;
class IJoint;
class ISpring;
class ISurface;
} // namespace Vesk::Physics

namespace Vesk::Physics::Builtin
{
class Body;
class ContactJoint;
class Field;
class ICollisionDetector;
class Joint;
class Simulator;
class Spring;
class WorkMatrix;

class Island : public Object, public IIsland
{
public:
    static constexpr UInt32 kMaxSurfaces = 128;

    explicit Island(ISimulator* simulator);
    ~Island() override;

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    // Makes the collision detector (the built-in one unless another is bound) and joins the simulator's stepped
    // islands.
    Bool Init() override;
    Bool DeInit() override;

    virtual Bool BeginStep();
    virtual Bool PrepareStep(UInt32 index);
    virtual Bool Step();
    virtual Bool FinishStep(UInt32 index);
    // Keeps the two addresses, not copies: the caller keeps both alive until the next call or the end of the pass.
    virtual void SetCurrentTransform(const Matrix& transform, const Vector& scale);
    virtual void SetCurrentSurfaces(ISurface* const* surfaces, UInt32 count);
    virtual void AddGeometry(IGeometry* geometry);
    virtual UInt32 AddSpring(ISpring* spring);
    virtual UInt32 AddJoint(IJoint* joint);
    virtual UInt32 AddField(IField* field);
    virtual void PushBody(IBody* body, Matrix* transformOutput);
    virtual void PopBody(IBody* body);
    virtual Double GetTime() const { return mTime; }
    virtual Double GetTimeStep() const { return mTimeStep; }
    virtual Bool IsTimeReset() const { return mTimeReset; }

    Bool SetTime(Double time, Double timeStep) override;

    ContactJoint* CreateContactJoint();
    void AddContactJoint(ContactJoint* joint);
    void SolveConstraints(Float h);

    SInt32 GetNumberOfBodies() const { return mBodies.GetCount(); }
    Body* GetBody(SInt32 index) const { return mBodies[index]; }
    SInt32 GetNumberOfJoints() const { return mJoints.GetCount(); }
    SInt32 GetNumberOfContacts() const { return mContacts.GetCount(); }
    ContactJoint* GetContactJoint(SInt32 index) const { return mContacts[index]; }
    SInt32 GetBodyStackDepth() const { return mBodyStack.GetCount(); }
    // Contact joints the island owns, pooled and active together.
    SInt32 GetNumberOfContactJoints() const { return mContactJointPool.GetCount() + mActiveContactJoints.GetCount(); }
    ICollisionDetector* GetCollisionDetector() const { return mDetector; }

private:
    // AddJoint for a joint known to be one of ours.
    UInt32 AddBuiltinJoint(Joint* joint);
    // Adds to A the coupling of every two joints of the system tagged tag that share one of the bodies (none
    // immovable; mostJoints: the most joints any of them lists), and each joint's own diagonal block.
    void AddCouplings(WorkMatrix& A, const Body* const* bodies, UInt32 count, SInt32 mostJoints, UInt64 tag);
    // firstRow holds -1 for every body by solver index, and does again on return.
    void SolveGroup(Joint* const* joints, UInt32 count, Float fps, const WorkVector<Float>& u, SInt32* firstRow);

    Simulator* mSimulator;
    const Matrix* mCurrentTransform = nullptr;
    const Vector* mCurrentScale = nullptr;
    ISurface* mSurfaces[kMaxSurfaces] = {};
    UInt32 mSurfaceCount = 0;
    Array<Body*> mBodyStack;
    Array<Body*> mBodies;
    Array<Spring*> mSprings;
    Array<Field*> mFields;
    Array<Joint*> mJoints;
    Array<ContactJoint*> mContacts;
    Array<ContactJoint*> mContactJointPool;
    Array<ContactJoint*> mActiveContactJoints;
    ICollisionDetector* mDetector = nullptr;
    Double mTime;
    Double mTimeStep = 0;
    Bool mTimeReset = false;
};
} // namespace Vesk::Physics::Builtin
