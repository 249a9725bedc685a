#include "engine/physics/body.h"

#include "engine/physics/geometry.h"
#include "engine/physics/surface.h"

#include <cmath>

namespace Vesk::Physics::Builtin
{
namespace
{
constexpr SInt32 kContentFlags = Matrix::kContentFlags;

// The upper-left 3x3 of m applied to (x, y, z); w stays as given.
Vector Rotate3(const Matrix& m, const Vector& v, Float w)
{
    return Vector(m.Get(0, 0) * v.x + m.Get(0, 1) * v.y + m.Get(0, 2) * v.z,
                  m.Get(1, 0) * v.x + m.Get(1, 1) * v.y + m.Get(1, 2) * v.z,
                  m.Get(2, 0) * v.x + m.Get(2, 1) * v.y + m.Get(2, 2) * v.z, w);
}

Matrix Transposed(const Matrix& m)
{
    Matrix t(Matrix::kUninitialised);
    for (UInt32 r = 0; r < 4; ++r)
    {
        for (UInt32 c = 0; c < 4; ++c)
        {
            t.Set(r, c, m.Get(c, r));
        }
    }
    t.SetFlags(m.GetFlags());
    return t;
}

Vector TranslationColumn(const Matrix& m)
{
    return Vector(m.Get(0, 3), m.Get(1, 3), m.Get(2, 3), m.Get(3, 3));
}
} // namespace

Body::Body(ISimulator* simulator) : Object(simulator) {}

Body::~Body()
{
    ClearGeometries();
    for (BodyShape* shape : mShapePool)
    {
        delete shape;
    }
}

const ObjectClassInfo& Body::GetStaticClassInfo()
{
    return GetConcreteClassInfo<Body, Object>("Vesk::Physics::Builtin::Body");
}

Bool Body::Init()
{
    Object::Init();
    // A solid box of the given extents, divided by the square root of 2.
    const Float share = mMass / 12;
    const Double root2 = std::sqrt(2.0);
    const Float xx = (mSize.y * mSize.y + mSize.z * mSize.z) * share;
    const Float yy = (mSize.x * mSize.x + mSize.z * mSize.z) * share;
    const Float zz = (mSize.x * mSize.x + mSize.y * mSize.y) * share;
    mInertia.SetIdentity();
    mInertia.Set(0, 0, static_cast<Float>(xx / root2));
    mInertia.Set(1, 1, static_cast<Float>(yy / root2));
    mInertia.Set(2, 2, static_cast<Float>(zz / root2));
    mInverseInertia = mInertia.GetFullInverse();
    UpdateWorldInverseInertia();
    ClearForceAndTorque();
    return true;
}

void Body::UpdateWorldInverseInertia()
{
    // R I^-1 R^T for the present orientation. Kept current from Init and every placement, not only from the first
    // integration on, so that a torque given before the first step turns the body through its own inertia.
    Matrix world;
    world.SetIdentity();
    world.SetFlags(world.GetFlags() & ~kContentFlags);
    mOrientation.SetRotationOf(world);
    mWorldInverseInertia = world * mInverseInertia * Transposed(world);
}

Bool Body::ClearJoints()
{
    mJoints.Clear();
    return true;
}

Bool Body::Integrate(Float h)
{
    mLinearMomentum = mLinearMomentum + mForce * h;
    mAngularMomentum = mAngularMomentum + mTorque * h;
    mLinearVelocity = mLinearMomentum * mInverseMass;
    mAngularVelocity = mWorldInverseInertia * mAngularMomentum;
    mPosition = mPosition + mLinearVelocity * h;

    Quaternion& q = mOrientation;
    const Vector& omega = mAngularVelocity;
    const Float half = Float(0.5) * h;
    const Quaternion old = q;
    q.r = old.r - half * (omega.x * old.i + omega.y * old.j + omega.z * old.k);
    q.i = old.i + half * (old.r * omega.x + omega.y * old.k - omega.z * old.j);
    q.j = old.j + half * (old.r * omega.y + omega.z * old.i - omega.x * old.k);
    q.k = old.k + half * (old.r * omega.z + omega.x * old.j - omega.y * old.i);
    const Float squared = q.r * q.r + q.i * q.i + q.j * q.j + q.k * q.k;
    if (squared != 0)
    {
        const Float length = std::sqrt(squared);
        q.r /= length;
        q.i /= length;
        q.j /= length;
        q.k /= length;
    }

    Matrix world;
    world.SetIdentity();
    world.SetFlags(world.GetFlags() & ~kContentFlags);
    q.SetRotationOf(world);
    mWorldInverseInertia = world * mInverseInertia * Transposed(world);
    world.SetTranslationComponent(mPosition.x, mPosition.y, mPosition.z);
    if (mTransformOutput != nullptr)
    {
        *mTransformOutput = world;
    }
    UpdateGeometries(world, mAngularVelocity * h, mLinearVelocity * h);
    UpdateBounds();
    return true;
}

Bool Body::ClearForceAndTorque()
{
    mForce = Vector(Vector::kZero);
    mTorque = Vector(Vector::kZero);
    return true;
}

Bool Body::ApplyDrag()
{
    if (mDragCoefficient <= 0)
    {
        return true;
    }
    if (mForceEffect)
    {
        const Float k = mDragCoefficient * Float(0.5) * mLinearVelocity.GetLength();
        mForce = mForce - mLinearVelocity * k;
    }
    if (mTorqueEffect)
    {
        const Float k = mDragCoefficient * Float(0.5) * mAngularVelocity.GetLength();
        mTorque = mTorque - mAngularVelocity * k;
    }
    return true;
}

Bool Body::StoreAppliedForce()
{
    mAppliedForce = mForce;
    return true;
}

const Matrix& Body::GetInverseTransform()
{
    if (!mInverseTransformValid)
    {
        mInverseTransform = mTransformOutput != nullptr ? mTransformOutput->GetOrthogonalInverse() : Matrix();
        mInverseTransformValid = true;
    }
    return mInverseTransform;
}

Bool Body::ClearGeometries()
{
    for (BodyShape* shape : mShapes)
    {
        mShapePool.Add(shape);
    }
    mShapes.Clear();
    return true;
}

Bool Body::ClearChildren()
{
    mChildren.Clear();
    return true;
}

Bool Body::AddGeometry(IGeometry* geometry, IBody* rootBody, ISurface* const* surfaces, UInt32 count,
                       const Matrix& localTransform, const Vector& scale)
{
    BodyShape* shape = nullptr;
    if (mShapePool.GetCount() > 0)
    {
        shape = mShapePool[mShapePool.GetCount() - 1];
        mShapePool.Truncate(mShapePool.GetCount() - 1);
    }
    else
    {
        shape = new BodyShape();
        ++mShapesCreated;
    }
    mShapes.Add(shape);
    shape->body = this;
    shape->rootBody = dynamic_cast<Body*>(rootBody);
    shape->SetTransform(localTransform);
    shape->SetScale(scale);
    shape->geometry = dynamic_cast<Geometry*>(geometry);
    Surface* own[BodyShape::kMaxSurfaces];
    const UInt32 used = count < BodyShape::kMaxSurfaces ? count : BodyShape::kMaxSurfaces;
    for (UInt32 i = 0; i < used; ++i)
    {
        own[i] = dynamic_cast<Surface*>(surfaces[i]);
    }
    shape->SetSurfaces(own, used);
    return true;
}

Bool Body::SetParent(IBody* parent)
{
    mParent = dynamic_cast<Body*>(parent);
    if (mParent != nullptr)
    {
        mParent->mChildren.Add(this);
        if (mTransformPending && mParent->mTransformOutput != nullptr)
        {
            mTransform = mParent->mTransformOutput->GetFullInverse() * mTransform;
            mPosition = TranslationColumn(mTransform);
            mOrientation = Quaternion::FromRotationMatrix(mTransform);
        }
    }
    mTransformPending = false;
    return true;
}

Bool Body::SetInverseMass(Float inverseMass)
{
    mInverseMass = inverseMass;
    mMass = Float(1) / inverseMass;
    return true;
}

Vector Body::Rotate(const Vector& local) const
{
    return mTransformOutput != nullptr ? Rotate3(*mTransformOutput, local, local.w) : local;
}

Vector Body::LeverOfWorldPosition(const Vector& position) const
{
    return position - mPosition;
}

void Body::AddForceParts(const Vector& lever, const Vector& force, Bool linear, Bool angular)
{
    if (linear && mForceEffect)
    {
        mForce = mForce + force;
    }
    if (angular && mTorqueEffect)
    {
        mTorque = mTorque + lever.Cross(force);
    }
}

Bool Body::AddLocalForceAtLocalPosition(const Vector& position, const Vector& force)
{
    AddForceParts(Rotate(position), Rotate(force), true, true);
    return true;
}

Bool Body::AddForceAtLocalPosition(const Vector& position, const Vector& force)
{
    AddForceParts(Rotate(position), force, true, true);
    return true;
}

Bool Body::AddLocalForceAtPosition(const Vector& position, const Vector& force)
{
    AddForceParts(LeverOfWorldPosition(position), Rotate(force), true, true);
    return true;
}

Bool Body::AddForceAtPosition(const Vector& position, const Vector& force)
{
    AddForceParts(LeverOfWorldPosition(position), force, true, true);
    return true;
}

Bool Body::AddLocalLinearForceAtLocalPosition(const Vector&, const Vector& force)
{
    AddForceParts(Vector(Vector::kZero), Rotate(force), true, false);
    return true;
}

Bool Body::AddLinearForceAtLocalPosition(const Vector&, const Vector& force)
{
    AddForceParts(Vector(Vector::kZero), force, true, false);
    return true;
}

Bool Body::AddLocalLinearForceAtPosition(const Vector&, const Vector& force)
{
    AddForceParts(Vector(Vector::kZero), Rotate(force), true, false);
    return true;
}

Bool Body::AddLinearForceAtPosition(const Vector&, const Vector& force)
{
    AddForceParts(Vector(Vector::kZero), force, true, false);
    return true;
}

Bool Body::AddLocalAngularForceAtLocalPosition(const Vector& position, const Vector& force)
{
    AddForceParts(Rotate(position), Rotate(force), false, true);
    return true;
}

Bool Body::AddAngularForceAtLocalPosition(const Vector& position, const Vector& force)
{
    AddForceParts(Rotate(position), force, false, true);
    return true;
}

Bool Body::AddLocalAngularForceAtPosition(const Vector& position, const Vector& force)
{
    AddForceParts(LeverOfWorldPosition(position), Rotate(force), false, true);
    return true;
}

Bool Body::AddAngularForceAtPosition(const Vector& position, const Vector& force)
{
    AddForceParts(LeverOfWorldPosition(position), force, false, true);
    return true;
}

Bool Body::SetTransformOutput(Matrix* output)
{
    mTransformOutput = output;
    mInverseTransformValid = false;
    return true;
}

Bool Body::SetTransform(const Matrix& transform)
{
    mTransform = transform;
    mPosition = TranslationColumn(transform);
    mOrientation = Quaternion::FromRotationMatrix(transform);
    UpdateWorldInverseInertia();
    mTransformPending = true;
    return true;
}

Bool Body::ResetLinearMotion()
{
    mLinearMomentum = Vector(Vector::kZero);
    mLinearVelocity = Vector(Vector::kZero);
    return true;
}

Bool Body::ResetAngularMotion()
{
    mAngularMomentum = Vector(Vector::kZero);
    mAngularVelocity = Vector(Vector::kZero);
    return true;
}

void Body::SetSolverIndex(UInt32 index, UInt32& rowCount)
{
    mSolverIndex = index;
    rowCount += 6;
}

void Body::FillSolverTerms(Float inverseStep, WorkVector<Float>& u) const
{
    // The torque is a world vector, so it goes through the world inverse inertia; the same tensor weights the
    // constraint rows (Joint::UpdateInverseMassJacobian), which keeps the system consistent for any orientation.
    const Vector angular = Rotate3(mWorldInverseInertia, mTorque, 0);
    Float* entries = u.GetAddress(6 * mSolverIndex);
    entries[0] = angular.x + mAngularVelocity.x * inverseStep;
    entries[1] = angular.y + mAngularVelocity.y * inverseStep;
    entries[2] = angular.z + mAngularVelocity.z * inverseStep;
    entries[3] = mInverseMass * mForce.x + mLinearVelocity.x * inverseStep;
    entries[4] = mInverseMass * mForce.y + mLinearVelocity.y * inverseStep;
    entries[5] = mInverseMass * mForce.z + mLinearVelocity.z * inverseStep;
}

void Body::FillVelocityTerms(Float inverseStep, WorkVector<Float>& u) const
{
    Float* entries = u.GetAddress(6 * mSolverIndex);
    entries[0] = mAngularVelocity.x * inverseStep;
    entries[1] = mAngularVelocity.y * inverseStep;
    entries[2] = mAngularVelocity.z * inverseStep;
    entries[3] = mLinearVelocity.x * inverseStep;
    entries[4] = mLinearVelocity.y * inverseStep;
    entries[5] = mLinearVelocity.z * inverseStep;
}

Bool Body::IsInverseInertiaZero() const
{
    for (UInt32 r = 0; r < 3; ++r)
    {
        for (UInt32 c = 0; c < 3; ++c)
        {
            if (mInverseInertia.Get(r, c) != 0)
            {
                return false;
            }
        }
    }
    return true;
}

void Body::UpdateGeometries(const Matrix& world, const Vector& angularMotion, const Vector& linearMotion)
{
    for (BodyShape* shape : mShapes)
    {
        if (shape->geometry != nullptr)
        {
            shape->geometry->UpdateShape(*shape, world, angularMotion, linearMotion);
        }
    }
    for (Body* child : mChildren)
    {
        const Matrix childWorld = world * child->mTransform;
        const Vector lever = Rotate3(childWorld, TranslationColumn(child->mTransform), 0);
        Vector childLinear = angularMotion.Cross(lever) + linearMotion;
        childLinear.w = child->mTransform.Get(3, 3) * angularMotion.w + linearMotion.w;
        child->UpdateGeometries(childWorld, angularMotion, childLinear);
        if (child->mTransformOutput != nullptr)
        {
            *child->mTransformOutput = childWorld;
        }
        child->UpdateBounds();
    }
}

void Body::UpdateBounds()
{
    if (mShapes.GetCount() == 0 && mChildren.GetCount() == 0)
    {
        return;
    }
    Math::Box<Float> box;
    SInt32 firstChild = 0;
    if (mShapes.GetCount() > 0)
    {
        box = mShapes[0]->boundingBox;
        for (SInt32 i = 1; i < mShapes.GetCount(); ++i)
        {
            box.Extend(mShapes[i]->boundingBox);
        }
    }
    else
    {
        box = mChildren[0]->mBoundingBox;
        firstChild = 1;
    }
    for (SInt32 i = firstChild; i < mChildren.GetCount(); ++i)
    {
        box.Extend(mChildren[i]->mBoundingBox);
    }
    mBoundingBox = box;
    if (box.IsEmpty())
    {
        mBoundingSphereCentre = Vector(Vector::kOrigin);
        mBoundingSphereRadius = 0;
        mBoundingSphereFlags = 1;
        return;
    }
    mBoundingSphereCentre = (box.GetMinimum() + box.GetMaximum()) * Float(0.5);
    mBoundingSphereRadius = Float(0.5) * (box.GetMaximum() - box.GetMinimum()).GetLength();
    mBoundingSphereFlags = 0;
}
} // namespace Vesk::Physics::Builtin
