// ODE (double precision, dWorldStep) as the outside reference of the physics scene tests and benchmarks: the same
// bodies, joints and closed-form contacts with the same parameters. Nothing of the engine links it.
//
// The two steppers order a step differently: the engine integrates first with the forces of the previous step,
// ODE integrates last. The engine's state after tick n + 1 is therefore ODE's after step n.
#pragma once

#include "engine/physics/tests/physics_scene.h"

#include <ode/ode.h>

#include <cmath>
#include <functional>
#include <vector>

namespace Vesk::Physics::Builtin::Testing
{
// Where a body is: its position and the rows of its rotation.
struct Pose
{
    Double position[3];
    Double rotation[3][3];

    Double Axis(UInt32 row, UInt32 column) const { return rotation[row][column]; }
};

// One closed-form contact: body index of side 0 (-1: the fixed ground) and side 1, the point, the normal from
// side 0 toward side 1 and the signed distance (negative while overlapping).
struct ContactPoint
{
    SInt32 side0;
    SInt32 side1;
    Double point[3];
    Double normal[3];
    Double depth;
};

using ContactRule = std::function<std::vector<ContactPoint>(const std::vector<Pose>& poses, Double size)>;

// A sphere of diameter size on the plane y = 0 touches it below its centre.
inline std::vector<ContactPoint> SpheresOnGround(const std::vector<Pose>& poses, Double size)
{
    std::vector<ContactPoint> contacts;
    for (SInt32 i = 0; i < static_cast<SInt32>(poses.size()); ++i)
    {
        const Double gap = poses[i].position[1] - size / 2;
        if (gap < 0.01)
        {
            contacts.push_back({-1, i, {poses[i].position[0], 0, poses[i].position[2]}, {0, 1, 0}, gap});
        }
    }
    return contacts;
}

// Cubes of edge size standing in towers: the four bottom corners of each cube against the top face of the cube
// below it, or of the ground y = 0. Cubes are given tower by tower, bottom first, so the cube below is the one
// given before, when it stands under this one.
inline std::vector<ContactPoint> CubeTowers(const std::vector<Pose>& poses, Double size)
{
    std::vector<ContactPoint> contacts;
    const Double half = size / 2;
    for (SInt32 i = 0; i < static_cast<SInt32>(poses.size()); ++i)
    {
        const Pose& upper = poses[i];
        SInt32 below = -1;
        if (i > 0)
        {
            const Pose& candidate = poses[i - 1];
            const Double dx = candidate.position[0] - upper.position[0];
            const Double dz = candidate.position[2] - upper.position[2];
            const Double dy = upper.position[1] - candidate.position[1];
            if (dx * dx + dz * dz < half * half && dy > half && dy < size * 1.5)
            {
                below = i - 1;
            }
        }
        Double normal[3] = {0, 1, 0};
        Double planePoint[3] = {upper.position[0], 0, upper.position[2]};
        if (below >= 0)
        {
            const Pose& lower = poses[below];
            for (UInt32 r = 0; r < 3; ++r)
            {
                normal[r] = lower.Axis(r, 1);
                planePoint[r] = lower.position[r] + half * normal[r];
            }
        }
        for (const Double sx : {-half, half})
        {
            for (const Double sz : {-half, half})
            {
                Double corner[3];
                for (UInt32 r = 0; r < 3; ++r)
                {
                    corner[r] =
                        upper.position[r] + upper.Axis(r, 0) * sx - upper.Axis(r, 1) * half + upper.Axis(r, 2) * sz;
                }
                Double depth = 0;
                for (UInt32 r = 0; r < 3; ++r)
                {
                    depth += (corner[r] - planePoint[r]) * normal[r];
                }
                if (depth < 0.01 * size)
                {
                    ContactPoint contact{below, i, {}, {normal[0], normal[1], normal[2]}, depth};
                    for (UInt32 r = 0; r < 3; ++r)
                    {
                        contact.point[r] = corner[r] - normal[r] * depth / 2;
                    }
                    contacts.push_back(contact);
                }
            }
        }
    }
    return contacts;
}

// Cubes of edge size on a slope: the plane through the origin that falls by the angle (radians) towards +x,
// normal (sin a, cos a, 0). Each cube touches it with the corners of its own bottom face (local -y) that reach it.
inline ContactRule CubesOnSlope(Double angle)
{
    const Double normal[3] = {std::sin(angle), std::cos(angle), 0};
    return [normal](const std::vector<Pose>& poses, Double size)
    {
        std::vector<ContactPoint> contacts;
        const Double half = size / 2;
        for (SInt32 i = 0; i < static_cast<SInt32>(poses.size()); ++i)
        {
            const Pose& pose = poses[i];
            for (const Double sx : {-half, half})
            {
                for (const Double sz : {-half, half})
                {
                    Double corner[3];
                    Double depth = 0;
                    for (UInt32 r = 0; r < 3; ++r)
                    {
                        corner[r] =
                            pose.position[r] + pose.Axis(r, 0) * sx - pose.Axis(r, 1) * half + pose.Axis(r, 2) * sz;
                        depth += corner[r] * normal[r];
                    }
                    if (depth < 0.01 * size)
                    {
                        ContactPoint contact{-1, i, {}, {normal[0], normal[1], normal[2]}, depth};
                        for (UInt32 r = 0; r < 3; ++r)
                        {
                            contact.point[r] = corner[r] - normal[r] * depth / 2;
                        }
                        contacts.push_back(contact);
                    }
                }
            }
        }
        return contacts;
    };
}

inline Pose PoseOf(const Body& body)
{
    Pose pose;
    const Matrix& m = *body.GetTransformOutput();
    for (UInt32 r = 0; r < 3; ++r)
    {
        pose.position[r] = m.Get(r, 3);
        for (UInt32 c = 0; c < 3; ++c)
        {
            pose.rotation[r][c] = m.Get(r, c);
        }
    }
    return pose;
}

// Installs the rule as the engine scene's detector: bodies[0] is the ground, the others are the rule's bodies.
inline void UseRule(ContactRule rule, Double size)
{
    ClosedFormDetector::GetRule() = [rule, size](Simulator& simulator, const std::vector<Body*>& bodies)
    {
        std::vector<Pose> poses;
        for (size_t i = 1; i < bodies.size(); ++i)
        {
            poses.push_back(PoseOf(*bodies[i]));
        }
        for (const ContactPoint& c : rule(poses, size))
        {
            const Vector point(static_cast<Float>(c.point[0]), static_cast<Float>(c.point[1]),
                               static_cast<Float>(c.point[2]), 1);
            const Vector normal(static_cast<Float>(c.normal[0]), static_cast<Float>(c.normal[1]),
                                static_cast<Float>(c.normal[2]), 0);
            MakeContact(simulator, *bodies[static_cast<size_t>(c.side0 + 1)], *bodies[static_cast<size_t>(c.side1 + 1)],
                        point, normal, static_cast<Float>(c.depth));
        }
    };
}

// The messages ODE has reported so far: its solver reports each solve that it gives up early (a step of size 0 or
// less, after which it leaves the remaining rows at zero).
inline UInt64& OdeMessages()
{
    static UInt64 count = 0;
    return count;
}

// Once per process, before anything else of ODE.
inline void InitialiseOde()
{
    static const bool initialised = []
    {
        // The tests compare results, not messages; the messages are only counted.
        dSetMessageHandler([](int, const char*, va_list) { ++OdeMessages(); });
        return dInitODE2(0) != 0;
    }();
    (void)initialised;
}

// The ODE world of a scene. Contact parameters follow a Contact of the engine: its softness as ERP and CFM, its
// bounce, its friction bounded by the normal force, its slip as the friction rows' CFM.
class OdeWorld
{
public:
    explicit OdeWorld(Double gravity)
    {
        InitialiseOde();
        mWorld = dWorldCreate();
        dWorldSetGravity(mWorld, 0, -gravity, 0);
        mContacts = dJointGroupCreate(0);
    }
    ~OdeWorld()
    {
        dJointGroupDestroy(mContacts);
        dWorldDestroy(mWorld);
    }
    OdeWorld(const OdeWorld&) = delete;
    OdeWorld& operator=(const OdeWorld&) = delete;

    // The body takes the engine body's mass and inertia.
    dBodyID AddBody(const Body& like, const Vector& position)
    {
        dBodyID body = dBodyCreate(mWorld);
        dMass mass;
        dMassSetParameters(&mass, like.GetMass(), 0, 0, 0, like.GetInertia().Get(0, 0), like.GetInertia().Get(1, 1),
                           like.GetInertia().Get(2, 2), 0, 0, 0);
        dBodySetMass(body, &mass);
        dBodySetPosition(body, position.x, position.y, position.z);
        mBodies.push_back(body);
        return body;
    }
    // The same with the engine placement's rotation.
    dBodyID AddBody(const Body& like, const Matrix& placement)
    {
        dBodyID body = AddBody(like, Vector(placement.Get(0, 3), placement.Get(1, 3), placement.Get(2, 3), 1));
        dMatrix3 rotation = {};
        for (UInt32 r = 0; r < 3; ++r)
        {
            for (UInt32 c = 0; c < 3; ++c)
            {
                rotation[r * 4 + c] = placement.Get(r, c);
            }
        }
        dBodySetRotation(body, rotation);
        return body;
    }
    void SetContact(const Contact& contact, Double h)
    {
        const Double s = h * contact.GetSpringConstant();
        const Double cf = 1 / (contact.GetDampingConstant() + s);
        mSurface = dSurfaceParameters{};
        mSurface.mode = dContactSoftERP | dContactSoftCFM | dContactApprox1 | dContactSlip1 | dContactSlip2;
        if (contact.GetBounceFactor() > 0)
        {
            mSurface.mode |= dContactBounce;
        }
        mSurface.mu = contact.GetStaticFrictionConstant();
        mSurface.soft_erp = s * cf;
        mSurface.soft_cfm = cf;
        mSurface.bounce = contact.GetBounceFactor();
        mSurface.bounce_vel = contact.GetBounceThreshold();
        mSurface.slip1 = mSurface.slip2 = contact.GetSlip() * h;
    }

    void Step(Double h, const ContactRule& rule, Double size)
    {
        dJointGroupEmpty(mContacts);
        mNumberOfContacts = 0;
        if (rule != nullptr)
        {
            std::vector<Pose> poses;
            for (dBodyID body : mBodies)
            {
                poses.push_back(PoseOf(body));
            }
            for (const ContactPoint& c : rule(poses, size))
            {
                dContact contact{};
                contact.surface = mSurface;
                for (UInt32 r = 0; r < 3; ++r)
                {
                    contact.geom.pos[r] = c.point[r];
                    contact.geom.normal[r] = c.normal[r];
                }
                contact.geom.depth = -c.depth;
                dJointID joint = dJointCreateContact(mWorld, mContacts, &contact);
                ++mNumberOfContacts;
                dJointAttach(joint, mBodies[static_cast<size_t>(c.side1)],
                             c.side0 >= 0 ? mBodies[static_cast<size_t>(c.side0)] : nullptr);
            }
        }
        dWorldStep(mWorld, h);
    }

    static Pose PoseOf(dBodyID body)
    {
        Pose pose;
        const dReal* p = dBodyGetPosition(body);
        const dReal* r = dBodyGetRotation(body);
        for (UInt32 i = 0; i < 3; ++i)
        {
            pose.position[i] = p[i];
            for (UInt32 j = 0; j < 3; ++j)
            {
                pose.rotation[i][j] = r[i * 4 + j];
            }
        }
        return pose;
    }

    dWorldID GetWorld() const { return mWorld; }
    // The contacts of the last step.
    SInt32 GetNumberOfContacts() const { return mNumberOfContacts; }
    dBodyID GetBody(SInt32 index) const { return mBodies[static_cast<size_t>(index)]; }

private:
    dWorldID mWorld;
    dJointGroupID mContacts;
    std::vector<dBodyID> mBodies;
    dSurfaceParameters mSurface{};
    SInt32 mNumberOfContacts = 0;
};
} // namespace Vesk::Physics::Builtin::Testing
