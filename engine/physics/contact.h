// Vesk::Physics::Builtin::Contact: the material parameters of one pair of surfaces, registered with the simulator
// under the pair's key by Init and removed by DeInit. The simulator's default contact serves every pair without
// one of its own.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/physics/i_contact.h"
#include "engine/physics/object.h"

namespace Vesk::Physics::Builtin
{
class Surface;

class Contact : public Object, public IContact
{
public:
    explicit Contact(ISimulator* simulator);

    // The larger surface id in the high 32 bits, the smaller in the low ones; a missing surface counts as 0.
    static UInt64 MakeSurfacePairKey(const Surface* a, const Surface* b);

    static const ObjectClassInfo& GetStaticClassInfo();
    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    // Fails when another contact holds the same pair of surfaces.
    Bool Init() override;
    Bool DeInit() override;

    Bool SetSurface(UInt32 index, ISurface* surface) override;
    ISurface* GetSurface(UInt32 index) const override;
    Bool SetStaticFrictionConstant(Float value) override { return Store(mStaticFriction, value); }
    Float GetStaticFrictionConstant() const final { return mStaticFriction; }
    Bool SetDynamicFrictionConstant(Float value) override { return Store(mDynamicFriction, value); }
    Float GetDynamicFrictionConstant() const override { return mDynamicFriction; }
    Bool SetRollingFrictionConstant(Float value) override { return Store(mRollingFriction, value); }
    Float GetRollingFrictionConstant() const final { return mRollingFriction; }
    Bool SetSpringConstant(Float value) override { return Store(mSpringConstant, value); }
    Float GetSpringConstant() const final { return mSpringConstant; }
    Bool SetDampingConstant(Float value) override { return Store(mDampingConstant, value); }
    Float GetDampingConstant() const final { return mDampingConstant; }
    Bool SetBounceFactor(Float value) override { return Store(mBounceFactor, value); }
    Float GetBounceFactor() const final { return mBounceFactor; }
    Bool SetBounceThreshold(Float value) override { return Store(mBounceThreshold, value); }
    Float GetBounceThreshold() const final { return mBounceThreshold; }
    Bool SetSlip(Float value) override { return Store(mSlip, value); }
    Float GetSlip() const final { return mSlip; }

    UInt32 GetId() const { return mId; }
    UInt64 GetSurfacePairKey() const { return MakeSurfacePairKey(mSurfaces[0], mSurfaces[1]); }

private:
    static Bool Store(Float& field, Float value)
    {
        field = value;
        return true;
    }

    UInt32 mId;
    Surface* mSurfaces[2] = {nullptr, nullptr};
    Float mDynamicFriction = 0;
    Float mStaticFriction = 0;
    Float mRollingFriction = 0;
    Float mSpringConstant = 0;
    Float mDampingConstant = 0;
    Float mBounceFactor = 0;
    Float mBounceThreshold = 0;
    Float mSlip = 0.00001f;
};
} // namespace Vesk::Physics::Builtin
