#include "engine/physics/island.h"

#include "engine/physics/body.h"
#include "engine/physics/collision_detector.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/field.h"
#include "engine/physics/geometry.h"
#include "engine/physics/i_collision_detector.h"
#include "engine/physics/simulator.h"
#include "engine/physics/spring.h"
#include "engine/physics/work_matrix.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Vesk::Physics::Builtin
{
namespace
{
// Bodies that share a movable body belong to one group; the groups' constraint systems are independent.
class BodyGroups
{
public:
    BodyGroups(WorkMemory& memory, UInt32 count)
        : mParent(reinterpret_cast<SInt32*>(memory.Allocate(count * sizeof(SInt32), false)))
    {
        for (UInt32 i = 0; i < count; ++i)
        {
            mParent[i] = static_cast<SInt32>(i);
        }
    }
    SInt32 Find(SInt32 i) const
    {
        while (mParent[i] != i)
        {
            mParent[i] = mParent[mParent[i]];
            i = mParent[i];
        }
        return i;
    }
    void Join(SInt32 a, SInt32 b)
    {
        a = Find(a);
        b = Find(b);
        if (a != b)
        {
            mParent[a > b ? a : b] = a > b ? b : a;
        }
    }

private:
    SInt32* mParent;
};
} // namespace

Island::Island(ISimulator* simulator)
    : Object(simulator), mSimulator(dynamic_cast<Simulator*>(simulator)),
      mTime(-std::numeric_limits<Double>::infinity())
{
}

Island::~Island()
{
    delete mDetector;
    for (ContactJoint* joint : mActiveContactJoints)
    {
        delete joint;
    }
    for (ContactJoint* joint : mContactJointPool)
    {
        delete joint;
    }
}

const ObjectClassInfo& Island::GetStaticClassInfo()
{
    return GetConcreteClassInfo<Island, Object>("Vesk::Physics::Builtin::Island");
}

Bool Island::Init()
{
    Object::Init();
    if (mSimulator == nullptr)
    {
        return false;
    }
    ICollisionDetector::CreateFunction create = ICollisionDetector::GetCreateFunction();
    mDetector = create != nullptr ? create(*mSimulator) : new CollisionDetector(mSimulator);
    if (mDetector == nullptr || !mDetector->Init())
    {
        return false;
    }
    return mSimulator->AddIsland(this);
}

Bool Island::DeInit()
{
    if (mSimulator != nullptr)
    {
        mSimulator->RemoveIsland(this);
    }
    if (mDetector != nullptr)
    {
        mDetector->DeInit();
        delete mDetector;
        mDetector = nullptr;
    }
    for (ContactJoint* joint : mActiveContactJoints)
    {
        mContactJointPool.Add(joint);
    }
    mActiveContactJoints.Empty();
    for (ContactJoint* joint : mContactJointPool)
    {
        delete joint;
    }
    mContactJointPool.Empty();
    return Object::DeInit();
}

Bool Island::SetTime(Double time, Double timeStep)
{
    mTimeReset = mTime > time;
    mTime = time;
    mTimeStep = timeStep;
    return true;
}

Bool Island::BeginStep()
{
    mBodyStack.Clear();
    mBodies.Clear();
    mSprings.Clear();
    mFields.Clear();
    mJoints.Clear();
    mContacts.Clear();
    for (ContactJoint* joint : mActiveContactJoints)
    {
        mContactJointPool.Add(joint);
    }
    mActiveContactJoints.Clear();
    mCurrentTransform = nullptr;
    mCurrentScale = nullptr;
    mSurfaceCount = 0;
    return true;
}

Bool Island::PrepareStep(UInt32)
{
    return true;
}

Bool Island::FinishStep(UInt32)
{
    return true;
}

void Island::SetCurrentTransform(const Matrix& transform, const Vector& scale)
{
    mCurrentTransform = &transform;
    mCurrentScale = &scale;
}

void Island::SetCurrentSurfaces(ISurface* const* surfaces, UInt32 count)
{
    mSurfaceCount = count < kMaxSurfaces ? count : kMaxSurfaces;
    for (UInt32 i = 0; i < mSurfaceCount; ++i)
    {
        mSurfaces[i] = surfaces[i];
    }
}

void Island::AddGeometry(IGeometry* geometry)
{
    if (mBodyStack.GetCount() == 0 || mCurrentTransform == nullptr || mCurrentScale == nullptr)
    {
        return;
    }
    Body* top = mBodyStack[mBodyStack.GetCount() - 1];
    Body* root = mBodyStack[0];
    const Matrix local = top->GetInverseTransform() * *mCurrentTransform;
    top->AddGeometry(geometry, root, mSurfaces, mSurfaceCount, local, *mCurrentScale);
}

UInt32 Island::AddSpring(ISpring* spring)
{
    if (Spring* builtin = dynamic_cast<Spring*>(spring))
    {
        builtin->SetIslandTransform(mCurrentTransform);
        mSprings.Add(builtin);
    }
    return static_cast<UInt32>(mSprings.GetCount());
}

UInt32 Island::AddField(IField* field)
{
    if (Field* builtin = dynamic_cast<Field*>(field))
    {
        builtin->SetIslandTransform(mCurrentTransform);
        mFields.Add(builtin);
    }
    return static_cast<UInt32>(mFields.GetCount());
}

UInt32 Island::AddJoint(IJoint* joint)
{
    Joint* builtin = dynamic_cast<Joint*>(joint);
    if (builtin == nullptr)
    {
        return static_cast<UInt32>(mJoints.GetCount());
    }
    return AddBuiltinJoint(builtin);
}

UInt32 Island::AddBuiltinJoint(Joint* builtin)
{
    for (UInt32 side = 0; side < 2; ++side)
    {
        if (Body* body = builtin->GetBody(side))
        {
            if (mSimulator != nullptr)
            {
                body->BeginJointsOfTick(mSimulator->GetTickCount());
            }
            body->AddJoint(builtin);
        }
    }
    mJoints.Add(builtin);
    return static_cast<UInt32>(mJoints.GetCount());
}

void Island::PushBody(IBody* body, Matrix* transformOutput)
{
    Body* builtin = dynamic_cast<Body*>(body);
    if (builtin == nullptr)
    {
        return;
    }
    builtin->ClearGeometries();
    builtin->ClearChildren();
    // The body's joint list starts afresh once per tick, at whichever comes first, this push or a joint naming
    // the body: the traversal may meet joint nodes before the body nodes they connect, and clearing the list
    // here would drop their coupling through this body from the system.
    if (mSimulator != nullptr)
    {
        builtin->BeginJointsOfTick(mSimulator->GetTickCount());
    }
    else
    {
        builtin->ClearJoints();
    }
    builtin->SetTransformOutput(transformOutput);
    if (mBodyStack.GetCount() > 0)
    {
        builtin->SetParent(mBodyStack[mBodyStack.GetCount() - 1]);
    }
    else
    {
        builtin->SetParent(nullptr);
        mBodies.Add(builtin);
    }
    mBodyStack.Add(builtin);
}

void Island::PopBody(IBody* body)
{
    const SInt32 count = mBodyStack.GetCount();
    if (count > 0 && mBodyStack[count - 1] == dynamic_cast<Body*>(body))
    {
        mBodyStack.Truncate(count - 1);
    }
}

ContactJoint* Island::CreateContactJoint()
{
    ContactJoint* joint = nullptr;
    const SInt32 pooled = mContactJointPool.GetCount();
    if (pooled > 0)
    {
        joint = mContactJointPool[pooled - 1];
        mContactJointPool.Truncate(pooled - 1);
        // A collision step fills thousands of pooled joints that the last step left to go cold: ask for the memory
        // of one a few creations ahead, so that filling it does not wait on it.
        constexpr SInt32 ahead = 4;
        if (pooled > ahead)
        {
            const Char* next = reinterpret_cast<const Char*>(mContactJointPool[pooled - 1 - ahead]);
            for (UInt32 offset = 0; offset < sizeof(ContactJoint); offset += 64)
            {
                __builtin_prefetch(next + offset, 1);
            }
            __builtin_prefetch(next + sizeof(ContactJoint) - 1, 1);
        }
    }
    else
    {
        joint = new ContactJoint(GetSimulator());
    }
    joint->SetActive(false);
    mActiveContactJoints.Add(joint);
    return joint;
}

void Island::AddContactJoint(ContactJoint* joint)
{
    if (joint == nullptr || !joint->IsContactActive())
    {
        return;
    }
    mContacts.Add(joint);
    for (UInt32 side = 0; side < 2; ++side)
    {
        const Body* body = joint->GetBody(side);
        const Body* second = joint->GetSecondReference(side);
        if (body == nullptr || !body->IsCollisionEffectEnabled() || second == nullptr ||
            !second->IsCollisionEffectEnabled())
        {
            return;
        }
    }
    // A contact joint is one of ours: no type test needed, which thousands of contacts a step would pay for.
    AddBuiltinJoint(joint);
}

Bool Island::Step()
{
    const Float h = static_cast<Float>(mTimeStep);
    if (h <= 0)
    {
        return true;
    }
    for (Body* body : mBodies)
    {
        body->Integrate(h);
        body->ClearForceAndTorque();
        body->ApplyDrag();
    }
    for (Field* field : mFields)
    {
        for (Body* body : mBodies)
        {
            field->ApplyToBody(*body);
        }
    }
    for (Spring* spring : mSprings)
    {
        spring->ApplyForces();
    }
    for (Body* body : mBodies)
    {
        body->StoreAppliedForce();
    }
    if (mDetector != nullptr)
    {
        mDetector->Reset();
        for (Body* body : mBodies)
        {
            mDetector->AddBody(body);
        }
        mDetector->Collide();
    }
    SolveConstraints(h);
    for (ContactJoint* contact : mContacts)
    {
        BodyShape* a = contact->GetShape(0);
        BodyShape* b = contact->GetShape(1);
        if (a == nullptr || b == nullptr)
        {
            continue;
        }
        const SInt32 indexA = static_cast<SInt32>(contact->GetSurfaceIndex(0));
        const SInt32 indexB = static_cast<SInt32>(contact->GetSurfaceIndex(1));
        // Each body hears of the contact from its own side: the normal points away from the other body (the way
        // out for the receiver) and the depth is the penetration, positive while the shapes overlap.
        const Vector normal = contact->GetNormal();
        const Vector reversed(-normal.x, -normal.y, -normal.z, normal.w);
        a->ReportCollision(*b, contact->GetPoint(), reversed, -contact->GetDepth(), indexA, indexB);
        b->ReportCollision(*a, contact->GetPoint(), normal, -contact->GetDepth(), indexB, indexA);
    }
    return true;
}

void Island::SolveConstraints(Float h)
{
    const SInt32 numberOfJoints = mJoints.GetCount();
    const SInt32 numberOfBodies = mBodies.GetCount();
    if (numberOfJoints == 0 || numberOfBodies == 0)
    {
        return;
    }
    const Float fps = 1 / h;
    WorkMemory& memory = mSimulator->GetWorkMemory();

    UInt32 bodyRows = 0;
    for (SInt32 i = 0; i < numberOfBodies; ++i)
    {
        mBodies[i]->SetSolverIndex(static_cast<UInt32>(i), bodyRows);
    }
    // A joint may name a body that this island does not step in this tick (its node was not visited, or another
    // island steps it). Such a body gets entries behind the stepped ones, so that the joint's rows read its own
    // motion and not whatever an index left over from an earlier tick points at. It joins no group.
    Body** outside = reinterpret_cast<Body**>(memory.Allocate(2 * numberOfJoints * sizeof(Body*), false));
    SInt32 numberOfOutside = 0;
    // Joints that share no movable body have independent systems: solving each group on its own gives the same
    // forces as one dense system of all rows, at a fraction of its cost. Groups keep the joints' order. One pass
    // numbers the outside bodies, joins the groups and keeps each joint's first movable body.
    BodyGroups groups(memory, static_cast<UInt32>(numberOfBodies));
    SInt32* groupOfJoint = reinterpret_cast<SInt32*>(memory.Allocate(numberOfJoints * sizeof(SInt32), false));
    const UInt32 stepped = static_cast<UInt32>(numberOfBodies);
    for (SInt32 j = 0; j < numberOfJoints; ++j)
    {
        const Joint* joint = mJoints[j];
        SInt32 movable[2] = {-1, -1};
        for (UInt32 side = 0; side < 2; ++side)
        {
            Body* body = joint->GetBody(side);
            if (body == nullptr)
            {
                continue;
            }
            const UInt32 index = body->GetSolverIndex();
            const Bool isStepped = index < stepped && mBodies[static_cast<SInt32>(index)] == body;
            const Bool numbered =
                isStepped || (index >= stepped && index - stepped < static_cast<UInt32>(numberOfOutside) &&
                              outside[index - stepped] == body);
            if (!numbered)
            {
                body->SetSolverIndex(stepped + static_cast<UInt32>(numberOfOutside), bodyRows);
                outside[numberOfOutside++] = body;
            }
            if (isStepped && !body->IsImmovable())
            {
                movable[side] = static_cast<SInt32>(index);
            }
        }
        if (movable[0] >= 0 && movable[1] >= 0)
        {
            groups.Join(movable[0], movable[1]);
        }
        groupOfJoint[j] = movable[0] >= 0 ? movable[0] : movable[1];
    }
    SInt32* groupStart = reinterpret_cast<SInt32*>(memory.Allocate((numberOfBodies + 1) * sizeof(SInt32), true));
    SInt32 ownGroups = 0;
    for (SInt32 j = 0; j < numberOfJoints; ++j)
    {
        // A joint without a movable body forms a group of its own; such groups follow the bodies' groups.
        groupOfJoint[j] = groupOfJoint[j] >= 0 ? groups.Find(groupOfJoint[j]) : numberOfBodies + ownGroups++;
    }
    // Joints sorted by group, each group in the joints' own order: count, take the running sums as the groups'
    // starts, then place (one pass over the joints instead of one per body).
    Joint** ordered = reinterpret_cast<Joint**>(memory.Allocate(numberOfJoints * sizeof(Joint*), false));
    for (SInt32 j = 0; j < numberOfJoints; ++j)
    {
        if (groupOfJoint[j] < numberOfBodies)
        {
            ++groupStart[groupOfJoint[j] + 1];
        }
    }
    for (SInt32 g = 0; g < numberOfBodies; ++g)
    {
        groupStart[g + 1] += groupStart[g];
    }
    SInt32 ownPlaced = groupStart[numberOfBodies];
    for (SInt32 j = 0; j < numberOfJoints; ++j)
    {
        const SInt32 g = groupOfJoint[j];
        if (g < numberOfBodies)
        {
            ordered[groupStart[g]++] = mJoints[j];
        }
        else
        {
            ordered[ownPlaced++] = mJoints[j];
        }
    }
    // Placing moved every start to the next group's; move them back.
    for (SInt32 g = numberOfBodies; g > 0; --g)
    {
        groupStart[g] = groupStart[g - 1];
    }
    groupStart[0] = 0;

    WorkVector<Float> u(memory, bodyRows, true, 0);
    for (const Body* body : mBodies)
    {
        body->FillSolverTerms(fps, u);
    }
    for (SInt32 k = 0; k < numberOfOutside; ++k)
    {
        outside[k]->FillVelocityTerms(fps, u);
    }
    // Per body, the first row of the current group's first joint that names it.
    const SInt32 numbered = numberOfBodies + numberOfOutside;
    SInt32* firstRow = reinterpret_cast<SInt32*>(memory.Allocate(numbered * sizeof(SInt32), false));
    std::fill(firstRow, firstRow + numbered, -1);
    for (SInt32 g = 0; g < numberOfBodies; ++g)
    {
        const SInt32 count = groupStart[g + 1] - groupStart[g];
        if (count > 0)
        {
            SolveGroup(ordered + groupStart[g], static_cast<UInt32>(count), fps, u, firstRow);
        }
    }
    for (SInt32 j = groupStart[numberOfBodies]; j < numberOfJoints; ++j)
    {
        SolveGroup(ordered + j, 1, fps, u, firstRow);
    }
}

void Island::AddCouplings(WorkMatrix& A, const Body* const* bodies, UInt32 count, SInt32 mostJoints, UInt64 tag)
{
    WorkMemory& memory = mSimulator->GetWorkMemory();
    const JacobianBlock** blocks =
        reinterpret_cast<const JacobianBlock**>(memory.Allocate(mostJoints * sizeof(JacobianBlock*), false));
    UInt32* offsets = reinterpret_cast<UInt32*>(memory.Allocate(mostJoints * sizeof(UInt32), false));
    for (UInt32 k = 0; k < count; ++k)
    {
        const Body* body = bodies[k];
        const SInt32 joints = body->GetNumberOfJoints();
        // The body's joints of this system come in the island's order; each couples with those before it and
        // with itself, through its block of this body's side.
        UInt32 listed = 0;
        Bool allOfThree = true;
        for (SInt32 q = 0; q < joints; ++q)
        {
            const Joint* joint = body->GetJoint(q);
            if (joint->GetSystemTag() != tag)
            {
                continue;
            }
            const JacobianBlock& block = joint->GetBlock(joint->GetBody(1) == body ? 1 : 0);
            const UInt32 offset = static_cast<UInt32>(joint->GetRowOffset());
            // Blocks of three rows (contacts, ball joints), all before this one, take the row-by-row form, the
            // block's coupling with itself in the same pass.
            Bool ofThree = block.HasThreeRows() && allOfThree;
            for (UInt32 p = 0; p < listed && ofThree; ++p)
            {
                ofThree = offsets[p] <= offset;
            }
            allOfThree = allOfThree && block.HasThreeRows();
            blocks[listed] = &block;
            offsets[listed] = offset;
            if (ofThree)
            {
                block.AddCouplingsOfThree(A, offset, blocks, offsets, listed + 1);
                ++listed;
                continue;
            }
            for (UInt32 p = 0; p < listed; ++p)
            {
                // Rows below columns: the lower triangle, which is all the solver reads.
                if (offsets[p] <= offset)
                {
                    block.AddCoupling(A, offset, *blocks[p], offsets[p]);
                }
                else
                {
                    blocks[p]->AddCoupling(A, offsets[p], block, offset);
                }
            }
            block.AddCoupling(A, offset, block, offset);
            ++listed;
        }
    }
    memory.Free(offsets);
    memory.Free(blocks);
}

void Island::SolveGroup(Joint* const* joints, UInt32 count, Float fps, const WorkVector<Float>& u, SInt32* firstRow)
{
    WorkMemory& memory = mSimulator->GetWorkMemory();
    UInt32 m = 0;
    UInt32 nub = 0;
    // The tag comes from the simulator: a body may list joints of other islands, whose tags must never equal
    // this system's.
    const UInt64 tag = mSimulator->NextSystemTag();
    for (UInt32 j = 0; j < count; ++j)
    {
        joints[j]->SetSystemTag(tag);
        joints[j]->CountRows(j, m, nub);
    }
    if (m == 0)
    {
        return;
    }
    // The groups' systems one after another take the same memory.
    const WorkMemory::Mark mark = memory.GetMark();
    WorkVector<Float> c(memory, m, false);
    WorkVector<Float> cfm(memory, m, false);
    WorkVector<Float> lo(memory, m, false);
    WorkVector<Float> hi(memory, m, false);
    WorkVector<SInt32> findex(memory, m, true, -1);
    for (UInt32 j = 0; j < count; ++j)
    {
        joints[j]->BuildRows(fps, c, cfm, lo, hi, findex);
    }
    // Only the lower triangle of A is read; the joints add to it and to their own diagonal blocks, from the
    // first row of the earliest joint that shares a movable body with them (the bodies that no force moves
    // couple nothing). Only that band of each row is cleared: the solver takes the entries before it as zeros.
    WorkMatrix A(memory, m, m, false);
    WorkVector<SInt32> start(memory, m, false);
    // The movable bodies, each once, and whether a joint names one body on both sides.
    const Body** movable = reinterpret_cast<const Body**>(memory.Allocate(2 * count * sizeof(Body*), false));
    UInt32 numberOfMovable = 0;
    SInt32 mostJoints = 0;
    Bool twoSided = false;
    for (UInt32 j = 0; j < count; ++j)
    {
        const SInt32 offset = joints[j]->GetRowOffset();
        SInt32 first = offset;
        twoSided = twoSided || (joints[j]->GetBody(0) != nullptr && joints[j]->GetBody(0) == joints[j]->GetBody(1));
        for (UInt32 side = 0; side < 2; ++side)
        {
            const Body* body = joints[j]->GetBody(side);
            if (body != nullptr && !body->IsImmovable())
            {
                SInt32& bodyFirst = firstRow[body->GetSolverIndex()];
                if (bodyFirst < 0)
                {
                    bodyFirst = offset;
                    movable[numberOfMovable++] = body;
                    mostJoints = body->GetNumberOfJoints() > mostJoints ? body->GetNumberOfJoints() : mostJoints;
                }
                first = bodyFirst < first ? bodyFirst : first;
            }
        }
        const UInt32 end = static_cast<UInt32>(offset) + joints[j]->GetRowCount();
        for (UInt32 r = static_cast<UInt32>(offset); r < end; ++r)
        {
            start.Set(r, first);
            std::memset(A.GetAddress(r, static_cast<UInt32>(first)), 0,
                        (end - static_cast<UInt32>(first)) * sizeof(Float));
        }
    }
    WorkVector<Float> b(memory, m, true, 0);
    if (twoSided)
    {
        for (UInt32 j = 0; j < count; ++j)
        {
            joints[j]->AddToSystem(A, b, u);
        }
    }
    else
    {
        // What the joints' own assembly adds, by body: each pair of joints that share a movable body once, with
        // no test of every joint of the body against every other. Each entry of A takes the same terms (at most
        // one per shared body, so their order does not matter).
        for (UInt32 j = 0; j < count; ++j)
        {
            for (UInt32 side = 0; side < 2; ++side)
            {
                if (const Body* body = joints[j]->GetBody(side))
                {
                    joints[j]->GetBlock(side).AddJTimesU(b, static_cast<UInt32>(joints[j]->GetRowOffset()), u,
                                                         body->GetSolverIndex());
                }
            }
        }
        AddCouplings(A, movable, numberOfMovable, mostJoints, tag);
    }
    A.AddToDiagonal(cfm);
    b.Negate();
    b.Add(c);
    WorkVector<Float> lambda(memory, m, true, 0);
    WorkVector<Float> w(memory, m, true, 0);
    A.SolveLcp(b, lambda, w, lo, hi, findex, nub, start.GetAddress(0));
    for (UInt32 j = 0; j < count; ++j)
    {
        joints[j]->ApplyConstraintForces(lambda);
        for (UInt32 side = 0; side < 2; ++side)
        {
            if (const Body* body = joints[j]->GetBody(side))
            {
                firstRow[body->GetSolverIndex()] = -1;
            }
        }
    }
    memory.Release(mark);
}
} // namespace Vesk::Physics::Builtin
