#include "engine/physics/simulator.h"

#include "engine/base/error_output.h"
#include "engine/base/string_utils.h"
#include "engine/core/built_in_class_table.h"
#include "engine/core/create_as.h"
#include "engine/core/destroy_as.h"
#include "engine/physics/ball_joint.h"
#include "engine/physics/body.h"
#include "engine/physics/box_geometry.h"
#include "engine/physics/contact.h"
#include "engine/physics/contact_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/island.h"
#include "engine/physics/mesh_geometry.h"
#include "engine/physics/plane_field.h"
#include "engine/physics/plane_geometry.h"
#include "engine/physics/point_geometry.h"
#include "engine/physics/sphere_field.h"
#include "engine/physics/sphere_geometry.h"
#include "engine/physics/spring.h"
#include "engine/physics/surface.h"

namespace Vesk::Physics::Builtin
{
const Char* const Simulator::kObjectClassNames[] = {
    "Vesk::Physics::Builtin::BallJoint",     "Vesk::Physics::Builtin::Body",
    "Vesk::Physics::Builtin::BoxGeometry",   "Vesk::Physics::Builtin::Contact",
    "Vesk::Physics::Builtin::HingeJoint",    "Vesk::Physics::Builtin::Island",
    "Vesk::Physics::Builtin::MeshGeometry",  "Vesk::Physics::Builtin::PlaneField",
    "Vesk::Physics::Builtin::PlaneGeometry", "Vesk::Physics::Builtin::PointGeometry",
    "Vesk::Physics::Builtin::SphereField",   "Vesk::Physics::Builtin::SphereGeometry",
    "Vesk::Physics::Builtin::Spring",        "Vesk::Physics::Builtin::Surface"};

namespace
{
constexpr UInt32 kMinimumWorkMemory = 65536;

using ObjectClassTable = Core::BuiltInClassTable<Simulator::ObjectClassInfo, Simulator::kNumberOfObjectClasses>;

// The creatable classes fill their slots on first use.
ObjectClassTable& GetObjectClassTable()
{
    static ObjectClassTable table = []
    {
        ObjectClassTable built(Simulator::kObjectClassNames);
        built.Bind(BallJoint::GetStaticClassInfo());
        built.Bind(Body::GetStaticClassInfo());
        built.Bind(BoxGeometry::GetStaticClassInfo());
        built.Bind(Contact::GetStaticClassInfo());
        built.Bind(HingeJoint::GetStaticClassInfo());
        built.Bind(Island::GetStaticClassInfo());
        built.Bind(MeshGeometry::GetStaticClassInfo());
        built.Bind(PlaneField::GetStaticClassInfo());
        built.Bind(PlaneGeometry::GetStaticClassInfo());
        built.Bind(PointGeometry::GetStaticClassInfo());
        built.Bind(SphereField::GetStaticClassInfo());
        built.Bind(SphereGeometry::GetStaticClassInfo());
        built.Bind(Spring::GetStaticClassInfo());
        built.Bind(Surface::GetStaticClassInfo());
        return built;
    }();
    return table;
}

ISimulator* CreateSimulator()
{
    return new (std::nothrow) Simulator();
}
} // namespace

Simulator::Simulator() : mWorkMemory(kMinimumWorkMemory) {}

Simulator::~Simulator()
{
    if (mClasses.GetCount() != 0)
    {
        System::PrintErrorMessage("Physics::Builtin::Simulator::~Simulator(): Not all object classes unregistered");
    }
}

const Simulator::SimulatorClassInfo& Simulator::GetStaticClassInfo()
{
    static const SimulatorClassInfo info("Vesk::Physics::Builtin::Simulator", &CreateSimulator, nullptr, nullptr,
                                         nullptr);
    return info;
}

Bool Simulator::BindBuiltInClass()
{
    return Physics::Factory::BindBuiltInClass(GetStaticClassInfo());
}

Bool Simulator::Register(Physics::IFactoryRegistry& registry)
{
    return registry.RegisterClass(GetStaticClassInfo());
}

Bool Simulator::Unregister(Physics::IFactoryRegistry& registry)
{
    return registry.UnregisterClass(GetStaticClassInfo());
}

void Simulator::RegisterObjectClasses(Bool add)
{
    const ObjectClassTable& table = GetObjectClassTable();
    for (UInt32 i = 0; i < kNumberOfObjectClasses; ++i)
    {
        if (const ObjectClassInfo* record = table.GetRecord(i))
        {
            if (add)
            {
                RegisterObjectClass(record);
            }
            else
            {
                UnregisterObjectClass(record);
            }
        }
    }
}

Bool Simulator::Init()
{
    mDefaultIsland = new Island(this);
    if (!mDefaultIsland->Init())
    {
        return false;
    }
    mDefaultContact = new Contact(this);
    mDefaultContact->SetStaticFrictionConstant(0.5f);
    mDefaultContact->SetDynamicFrictionConstant(0);
    mDefaultContact->SetRollingFrictionConstant(0);
    mDefaultContact->SetSpringConstant(60000);
    mDefaultContact->SetDampingConstant(700);
    mDefaultContact->SetBounceFactor(0.5f);
    mDefaultContact->SetBounceThreshold(0.1f);
    if (!mDefaultContact->Init())
    {
        return false;
    }
    RegisterObjectClasses(true);
    return true;
}

Bool Simulator::DeInit()
{
    RegisterObjectClasses(false);
    if (mDefaultContact != nullptr)
    {
        mDefaultContact->DeInit();
        delete mDefaultContact;
        mDefaultContact = nullptr;
    }
    if (mDefaultIsland != nullptr)
    {
        mDefaultIsland->DeInit();
        delete mDefaultIsland;
        mDefaultIsland = nullptr;
    }
    mCurrentIsland = nullptr;
    mActiveIsland = nullptr;
    return true;
}

Bool Simulator::RegisterObjectClass(const ObjectClassInfo* classInfo)
{
    if (classInfo == nullptr || classInfo->GetClassName().GetLength() == 0 ||
        mClasses.Find(classInfo->GetClassName()) >= 0)
    {
        return false;
    }
    for (String name = classInfo->GetClassName(); name.GetLength() != 0; name = Util::GetTextAfterFirstScope(name))
    {
        mClasses.Add(name, classInfo);
    }
    return true;
}

Bool Simulator::UnregisterObjectClass(const ObjectClassInfo* classInfo)
{
    if (classInfo == nullptr || mClasses.Find(classInfo->GetClassName()) < 0)
    {
        return false;
    }
    for (String name = classInfo->GetClassName(); name.GetLength() != 0; name = Util::GetTextAfterFirstScope(name))
    {
        for (SInt32 i = mClasses.Find(name); i >= 0; i = mClasses.FindNext(name, i))
        {
            if (mClasses.GetValue(i) == classInfo)
            {
                mClasses.Remove(i);
                break;
            }
        }
    }
    return true;
}

const Simulator::ObjectClassInfo* Simulator::GetObjectClass(UInt32 index) const
{
    return index < static_cast<UInt32>(mClasses.GetCount()) ? mClasses.GetValue(static_cast<SInt32>(index)) : nullptr;
}

IObject* Simulator::CreateObject(const String& className)
{
    const SInt32 index = mClasses.Find(className);
    return Core::CreateAs<Object>(index < 0 ? nullptr : mClasses.GetValue(index), this, className,
                                  "Physics::Builtin::Simulator::CreateObject()", "Builtin::Object");
}

Bool Simulator::DestroyObject(IObject*& object)
{
    if (!Core::DestroyAs<Object>(object))
    {
        System::PrintErrorMessage("Physics::Builtin::Simulator::DestroyObject(): Object is not derived from "
                                  "Builtin::Object");
        return false;
    }
    return true;
}

void Simulator::SelectIsland(Island* island)
{
    mCurrentIsland = island;
    mActiveIsland = island;
}

Bool Simulator::BeginStep()
{
    mWorkMemory.Reset();
    ++mTickCount;
    for (SInt32 i = 0; i < mIslands.GetCount(); ++i)
    {
        Island* island = mIslands.GetKey(i);
        SelectIsland(island);
        if (!island->BeginStep())
        {
            return false;
        }
    }
    SelectIsland(mDefaultIsland);
    return true;
}

Bool Simulator::PrepareStep()
{
    for (SInt32 i = 0; i < mIslands.GetCount(); ++i)
    {
        Island* island = mIslands.GetKey(i);
        SelectIsland(island);
        if (!island->PrepareStep(static_cast<UInt32>(i)))
        {
            return false;
        }
    }
    SelectIsland(nullptr);
    return true;
}

Bool Simulator::Step(Float timeStep)
{
    if (mDefaultIsland != nullptr)
    {
        mDefaultIsland->SetTime(mTime, timeStep);
    }
    mTime += timeStep;
    for (SInt32 i = 0; i < mIslands.GetCount(); ++i)
    {
        Island* island = mIslands.GetKey(i);
        SelectIsland(island);
        if (!island->Step())
        {
            return false;
        }
    }
    SelectIsland(nullptr);
    mWorkMemory.Trim();
    return true;
}

Bool Simulator::FinishStep()
{
    for (SInt32 i = 0; i < mIslands.GetCount(); ++i)
    {
        Island* island = mIslands.GetKey(i);
        SelectIsland(island);
        if (!island->FinishStep(static_cast<UInt32>(i)))
        {
            return false;
        }
    }
    SelectIsland(nullptr);
    return true;
}

Double Simulator::SetCurrentIsland(IIsland* island)
{
    Island* selected = island == nullptr ? mDefaultIsland : dynamic_cast<Island*>(island);
    mCurrentIsland = selected;
    const Double timeStep = selected != nullptr ? selected->GetTimeStep() : 0;
    mActiveIsland = timeStep > 0 ? selected : nullptr;
    return timeStep;
}

void Simulator::SetCurrentTransform(const Matrix& worldTransform, const Vector& scale)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->SetCurrentTransform(worldTransform, scale);
    }
}

void Simulator::SetCurrentSurfaces(ISurface* const* surfaces, UInt32 count)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->SetCurrentSurfaces(surfaces, count);
    }
}

void Simulator::AddGeometry(IGeometry* geometry)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->AddGeometry(geometry);
    }
}

void Simulator::AddSpring(ISpring* spring)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->AddSpring(spring);
    }
}

void Simulator::AddJoint(IJoint* joint)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->AddJoint(joint);
    }
}

void Simulator::AddField(IField* field)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->AddField(field);
    }
}

void Simulator::PushBody(IBody* body, Matrix* transformOutput)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->PushBody(body, transformOutput);
    }
}

void Simulator::PopBody(IBody* body)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->PopBody(body);
    }
}

Bool Simulator::IsTimeReset() const
{
    return mCurrentIsland != nullptr && mCurrentIsland->IsTimeReset();
}

Contact* Simulator::GetContact(Surface* a, Surface* b) const
{
    Contact* const* found = mContacts.FindValue(Contact::MakeSurfacePairKey(a, b));
    return found != nullptr ? *found : mDefaultContact;
}

Bool Simulator::AddContact(Contact* contact)
{
    const UInt64 key = contact->GetSurfacePairKey();
    if (mContacts.Find(key) >= 0)
    {
        return false;
    }
    mContacts.Add(key, contact);
    return true;
}

Bool Simulator::RemoveContact(Contact* contact)
{
    const SInt32 index = mContacts.Find(contact->GetSurfacePairKey());
    // Only the contact's own entry: a second contact for the same pair, whose Init failed, must not take the
    // first one's registration with it when it is de-initialised.
    if (index < 0 || mContacts.GetValue(index) != contact)
    {
        return false;
    }
    return mContacts.Remove(index);
}

Bool Simulator::AddIsland(Island* island)
{
    if (mIslands.Find(island) >= 0)
    {
        return false;
    }
    mIslands.Add(island);
    return true;
}

Bool Simulator::RemoveIsland(Island* island)
{
    const SInt32 index = mIslands.Find(island);
    if (index < 0)
    {
        return false;
    }
    if (mCurrentIsland == island)
    {
        SelectIsland(nullptr);
    }
    return mIslands.Remove(index);
}

ContactJoint* Simulator::CreateContactJoint()
{
    return mActiveIsland != nullptr ? mActiveIsland->CreateContactJoint() : nullptr;
}

void Simulator::AddContactJoint(ContactJoint* joint)
{
    if (mActiveIsland != nullptr)
    {
        mActiveIsland->AddContactJoint(joint);
    }
}
} // namespace Vesk::Physics::Builtin
