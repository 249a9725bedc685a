#include "engine/physics/contact.h"

#include "engine/physics/simulator.h"
#include "engine/physics/surface.h"

#include <atomic>

namespace Vesk::Physics::Builtin
{
namespace
{
std::atomic<UInt32> gNextContactId{1};
}

Contact::Contact(ISimulator* simulator) : Object(simulator), mId(gNextContactId.fetch_add(1, std::memory_order_relaxed))
{
}

UInt64 Contact::MakeSurfacePairKey(const Surface* a, const Surface* b)
{
    const UInt64 idA = a != nullptr ? a->GetId() : 0;
    const UInt64 idB = b != nullptr ? b->GetId() : 0;
    return idA > idB ? (idA << 32) | idB : (idB << 32) | idA;
}

const ObjectClassInfo& Contact::GetStaticClassInfo()
{
    return GetConcreteClassInfo<Contact, Object>("Vesk::Physics::Builtin::Contact");
}

Bool Contact::Init()
{
    Object::Init();
    Simulator* simulator = dynamic_cast<Simulator*>(GetSimulator());
    return simulator != nullptr && simulator->AddContact(this);
}

Bool Contact::DeInit()
{
    if (Simulator* simulator = dynamic_cast<Simulator*>(GetSimulator()))
    {
        simulator->RemoveContact(this);
    }
    return Object::DeInit();
}

Bool Contact::SetSurface(UInt32 index, ISurface* surface)
{
    if (index > 1)
    {
        return false;
    }
    mSurfaces[index] = dynamic_cast<Surface*>(surface);
    return true;
}

ISurface* Contact::GetSurface(UInt32 index) const
{
    return index > 1 ? nullptr : mSurfaces[index];
}
} // namespace Vesk::Physics::Builtin
