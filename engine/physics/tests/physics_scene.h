// Test support of the physics tests: a geometry that places its shape and nothing more, a collision detector
// that makes contacts from closed-form geometry (collision detection proper is the collision module's), and a
// scene that drives the simulator through one logic tick the way the engine and the graph do.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/geometry.h"
#include "engine/physics/i_collision_detector.h"
#include "engine/physics/island.h"
#include "engine/physics/simulator.h"

#include <deque>
#include <functional>
#include <vector>

namespace Vesk::Physics::Builtin::Testing
{
// Writes the shape's world transform and a bounding box of the given half extent around it.
class PlacedGeometry : public Geometry
{
public:
    PlacedGeometry(ISimulator* simulator, Float halfExtent) : Geometry(simulator, kTypePoint), mHalf(halfExtent) {}

    void UpdateShape(BodyShape& shape, const Matrix& world, const Vector& angularMotion,
                     const Vector& linearMotion) override
    {
        shape.worldTransform = world * shape.localTransform;
        shape.angularMotion = angularMotion;
        shape.linearMotion = linearMotion;
        const Vector centre(shape.worldTransform.Get(0, 3), shape.worldTransform.Get(1, 3),
                            shape.worldTransform.Get(2, 3), 1);
        const Vector half(mHalf, mHalf, mHalf, 0);
        shape.boundingBox = Math::Box<Float>(centre - half, centre + half);
    }

private:
    Float mHalf;
};

// Hands every step's bodies to the rule that the test installed; the rule makes contact joints through the
// simulator's contact API.
class ClosedFormDetector : public ICollisionDetector
{
public:
    using Rule = std::function<void(Simulator& simulator, const std::vector<Body*>& bodies)>;

    explicit ClosedFormDetector(Simulator& simulator) : mSimulator(simulator) {}
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    void Reset() override { mBodies.clear(); }
    UInt32 AddBody(Body* body) override
    {
        mBodies.push_back(body);
        return static_cast<UInt32>(mBodies.size());
    }
    void Collide() override
    {
        if (GetRule())
        {
            GetRule()(mSimulator, mBodies);
        }
    }

    static Rule& GetRule()
    {
        static Rule rule;
        return rule;
    }
    static ICollisionDetector* Create(Simulator& simulator) { return new ClosedFormDetector(simulator); }

private:
    Simulator& mSimulator;
    std::vector<Body*> mBodies;
};

// Makes one contact between shape 0 of two bodies: normal from side 0 toward side 1, depth the signed distance.
inline void MakeContact(Simulator& simulator, Body& side0, Body& side1, const Vector& point, const Vector& normal,
                        Float depth)
{
    ContactJoint* joint = simulator.CreateContactJoint();
    BodyShape* shape0 = side0.GetShape(0);
    BodyShape* shape1 = side1.GetShape(0);
    joint->Fill(shape0, shape1, simulator.GetContact(shape0->surfaces[0], shape1->surfaces[0]), point, normal, depth, 0,
                0);
    simulator.AddContactJoint(joint);
}

// A simulator with a closed-form detector and bodies placed by their graph matrices.
class Scene
{
public:
    // Contacts come from the closed-form rules, or with closedForm false from the built-in collision detector
    // and the bodies' geometries.
    explicit Scene(Bool closedForm = true)
    {
        mPreviousDetector = ICollisionDetector::SetCreateFunction(closedForm ? &ClosedFormDetector::Create : nullptr);
        mSimulator.Init();
    }
    ~Scene()
    {
        for (Entry& entry : mEntries)
        {
            IObject* geometry = entry.geometry;
            mSimulator.DestroyObject(geometry);
            IObject* body = entry.body;
            mSimulator.DestroyObject(body);
        }
        for (IObject* object : mObjects)
        {
            object->DeInit();
            mSimulator.DestroyObject(object);
        }
        mSimulator.DeInit();
        ClosedFormDetector::GetRule() = nullptr;
        ICollisionDetector::SetCreateFunction(mPreviousDetector);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // inverseMass 0 makes a fixed body (the ground). The scene destroys the geometry; without one the body gets a
    // geometry that only places its shape.
    Body& AddBody(const Vector& position, Float inverseMass, const Vector& size, Geometry* geometry = nullptr)
    {
        Matrix placement;
        placement.SetTranslationComponent(position);
        return AddBody(placement, inverseMass, size, geometry);
    }
    // The same with a placement that may turn the body.
    Body& AddBody(const Matrix& placement, Float inverseMass, const Vector& size, Geometry* geometry = nullptr)
    {
        Body* body = static_cast<Body*>(mSimulator.CreateObject("Body"));
        body->SetInverseMass(inverseMass);
        body->SetSize(size);
        body->SetTriggerGroups(1);
        body->Init();
        Entry& entry = mEntries.emplace_back();
        entry.body = body;
        entry.geometry = geometry != nullptr ? geometry : new PlacedGeometry(&mSimulator, size.x / 2);
        entry.output = placement;
        body->SetTransform(entry.output);
        return *body;
    }
    // An object the scene de-initialises and destroys at the end.
    template <class T> T& Own(IObject* object)
    {
        mObjects.push_back(object);
        return *dynamic_cast<T*>(object);
    }
    void AddJoint(IJoint* joint) { mJoints.push_back(joint); }
    // The graph may meet joint nodes before the body nodes they connect.
    void SetJointsFirst(Bool first) { mJointsFirst = first; }
    void AddField(IField* field) { mFields.push_back(field); }
    void AddSpring(ISpring* spring) { mSprings.push_back(spring); }

    // One logic tick: the engine's BeginStep, the graph's ProcessLogic pass (bodies with their colliders, joints,
    // fields and springs into the default island), PrepareStep, Step (h) and FinishStep.
    void Tick(Float h)
    {
        mSimulator.BeginStep();
        const Vector unit(1, 1, 1, 0);
        const Matrix identity;
        if (mJointsFirst)
        {
            mSimulator.SetCurrentTransform(identity, unit);
            AddJoints();
        }
        for (Entry& entry : mEntries)
        {
            mSimulator.SetCurrentTransform(entry.output, unit);
            mSimulator.PushBody(entry.body, &entry.output);
            mSimulator.AddGeometry(entry.geometry);
            mSimulator.PopBody(entry.body);
        }
        mSimulator.SetCurrentTransform(identity, unit);
        if (!mJointsFirst)
        {
            AddJoints();
        }
        for (IField* field : mFields)
        {
            mSimulator.AddField(field);
        }
        for (ISpring* spring : mSprings)
        {
            mSimulator.AddSpring(spring);
        }
        mSimulator.PrepareStep();
        mSimulator.Step(h);
        mSimulator.FinishStep();
    }

    Simulator& GetSimulator() { return mSimulator; }
    const Matrix& GetOutput(SInt32 index) const { return mEntries[static_cast<size_t>(index)].output; }

private:
    void AddJoints()
    {
        for (IJoint* joint : mJoints)
        {
            mSimulator.AddJoint(joint);
        }
    }

    struct Entry
    {
        Body* body = nullptr;
        Geometry* geometry = nullptr;
        Matrix output;
    };

    Simulator mSimulator;
    ICollisionDetector::CreateFunction mPreviousDetector;
    std::deque<Entry> mEntries; // the bodies write into their entries' matrices
    std::vector<IObject*> mObjects;
    std::vector<IJoint*> mJoints;
    Bool mJointsFirst = false;
    std::vector<IField*> mFields;
    std::vector<ISpring*> mSprings;
};
} // namespace Vesk::Physics::Builtin::Testing
