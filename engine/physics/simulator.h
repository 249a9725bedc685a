// Vesk::Physics::Builtin::Simulator: the engine's built-in rigid-body simulator and its registry of physics object
// classes. Init makes the default island (stepped every tick with the simulator's own clock) and the default
// contact (the material of every pair of surfaces without a contact of its own) and registers the creatable
// object classes under every tail of their names.
//
// The simulator owns the default island and contact and the work memory of the steps. Objects that graph nodes
// create stay theirs: the simulator does not destroy them, and islands and contacts register and unregister
// themselves in their Init and DeInit. No threads, no locks: everything runs on the stepping thread.
#pragma once

#include "engine/base/key_index.h"
#include "engine/base/map.h"
#include "engine/core/physics_factory.h"
#include "engine/physics/i_simulator.h"
#include "engine/physics/work_memory.h"

namespace Vesk::Physics::Builtin
{
class Contact;
class ContactJoint;
class Island;
class Surface;

class Simulator : public ISimulator
{
public:
    using SimulatorClassInfo = ISimulator::ClassInfo;

    // The creatable object classes in registration order.
    static constexpr UInt32 kNumberOfObjectClasses = 14;
    static const Char* const kObjectClassNames[kNumberOfObjectClasses];

    Simulator();
    ~Simulator() override;

    static const SimulatorClassInfo& GetStaticClassInfo();
    const SimulatorClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    // Fills the simulator's slot in the physics factory's built-in class table; the factory's Init then registers
    // it. Called once before engine Init.
    static Bool BindBuiltInClass();
    static Bool Register(Physics::IFactoryRegistry& registry);
    static Bool Unregister(Physics::IFactoryRegistry& registry);

    Bool Init() override;
    Bool DeInit() override;
    IObject* CreateObject(const String& className) override;
    Bool DestroyObject(IObject*& object) override;
    Bool BeginStep() override;
    Bool PrepareStep() override;
    Bool Step(Float timeStep) override;
    Bool FinishStep() override;
    Double SetCurrentIsland(IIsland* island) override;
    void SetCurrentTransform(const Matrix& worldTransform, const Vector& scale) override;
    void SetCurrentSurfaces(ISurface* const* surfaces, UInt32 count) override;
    void AddGeometry(IGeometry* geometry) override;
    void AddSpring(ISpring* spring) override;
    void AddJoint(IJoint* joint) override;
    void AddField(IField* field) override;
    void PushBody(IBody* body, Matrix* transformOutput) override;
    void PopBody(IBody* body) override;
    Bool IsTimeReset() const override;

    Bool RegisterObjectClass(const ObjectClassInfo* classInfo) override;
    Bool UnregisterObjectClass(const ObjectClassInfo* classInfo) override;
    SInt32 GetObjectClassIndex(const String& name) const override { return mClasses.Find(name); }
    SInt32 GetObjectClassIndex(const String& name) override { return mClasses.Find(name); }
    UInt32 GetNumberOfObjectClasses() const override { return static_cast<UInt32>(mClasses.GetCount()); }
    const ObjectClassInfo* GetObjectClass(UInt32 index) const override;

    // The contact of the two surfaces (either may be null), else the default contact.
    Contact* GetContact(Surface* a, Surface* b) const;
    // False, storing nothing, when the contact's pair of surfaces has a contact already.
    Bool AddContact(Contact* contact);
    // Removes the entry of the contact's pair when it holds this contact; false otherwise.
    Bool RemoveContact(Contact* contact);
    Bool AddIsland(Island* island);
    Bool RemoveIsland(Island* island);
    // Through the active island; null, respectively nothing, without one.
    ContactJoint* CreateContactJoint();
    void AddContactJoint(ContactJoint* joint);
    WorkMemory& GetWorkMemory() { return mWorkMemory; }

    Island* GetDefaultIsland() const { return mDefaultIsland; }
    Contact* GetDefaultContact() const { return mDefaultContact; }
    Island* GetCurrentIsland() const { return mCurrentIsland; }
    Island* GetActiveIsland() const { return mActiveIsland; }
    Double GetTime() const { return mTime; }
    // Counts the BeginStep calls: tells the per-tick lists of the bodies apart from those of earlier ticks.
    UInt64 GetTickCount() const { return mTickCount; }
    // A new tag for one constraint system of any island: joints coupled into a system must carry its tag.
    UInt64 NextSystemTag() { return ++mSystemTag; }

private:
    void SelectIsland(Island* island);
    void RegisterObjectClasses(Bool add);

    Map<String, const ObjectClassInfo*> mClasses;
    Map<UInt64, Contact*> mContacts;
    Contact* mDefaultContact = nullptr;
    KeyIndex<Island*> mIslands;
    Island* mDefaultIsland = nullptr;
    Island* mCurrentIsland = nullptr;
    Island* mActiveIsland = nullptr;
    WorkMemory mWorkMemory;
    Double mTime = 0;
    UInt64 mTickCount = 0;
    UInt64 mSystemTag = 0;
};
} // namespace Vesk::Physics::Builtin
