// A back-end class factory: the registry of one kind of back end (video renderer, audio renderer, physics
// simulator) that knows the engine's built-in classes and the application's, chooses a class from the engine
// configuration and creates and destroys its objects.
//
// Choice supplies the built-in class names in their registration order (kBuiltInClassNames) and the name to
// create by default (ChooseClassName). A built-in class joins the registry only once its code has bound its
// record (BindBuiltInClass); until then it is absent, and creating it gives null like any unregistered name.
//
// Interface is the factory's interface (see i_back_end_factory.h); this template implements what all of them
// share, and back_end_factory.h gives each its own names for creating and destroying.
//
// Used on the render thread during engine Init and DeInit only; no locks.
#pragma once

#include "engine/core/built_in_class_table.h"
#include "engine/core/class_name_registry.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"

#include <new>

namespace Vesk::Core
{
template <class T, class Choice, class Interface> class ClassFactory : public Interface
{
public:
    using ClassInfo = typename Interface::ClassInfo;

    explicit ClassFactory(const IAppConfiguration* appConfiguration) : mAppConfiguration(appConfiguration) {}

    Bool RegisterClass(const ClassInfo& classInfo) override { return mRegistry.Register(classInfo); }
    Bool UnregisterClass(const ClassInfo& classInfo) override { return mRegistry.Unregister(classInfo); }
    SInt32 GetClassIndex(const String& className) const override { return mRegistry.GetIndex(className); }
    SInt32 GetClassIndex(const ClassInfo& classInfo) const override { return mRegistry.GetIndex(classInfo); }
    UInt32 GetNumberOfClasses() const override { return mRegistry.GetCount(); }
    const ClassInfo* GetClassInfo(UInt32 index) const override { return mRegistry.GetRecord(index); }

    // Registers the bound built-in classes in their fixed order; always true.
    Bool Init() override
    {
        for (UInt32 i = 0; i < BuiltInTable::GetCount(); ++i)
        {
            if (const ClassInfo* record = GetBuiltInClasses().GetRecord(i))
            {
                RegisterClass(*record);
            }
        }
        return true;
    }
    // Unregisters them in the same order (not reversed); always true.
    Bool DeInit() override
    {
        for (UInt32 i = 0; i < BuiltInTable::GetCount(); ++i)
        {
            if (const ClassInfo* record = GetBuiltInClasses().GetRecord(i))
            {
                UnregisterClass(*record);
            }
        }
        return true;
    }

    // The class the engine configuration names, or the one its API chooses; null when that class is not
    // registered or abstract (no fallback from a named class to the API).
    T* CreateDefault() const
    {
        const IEngineConfiguration* engineConfiguration =
            mAppConfiguration == nullptr ? nullptr : mAppConfiguration->GetEngineConfiguration();
        if (engineConfiguration == nullptr)
        {
            return nullptr;
        }
        return CreateObject(Choice::ChooseClassName(*engineConfiguration));
    }
    T* CreateObject(const String& className) const override
    {
        const ClassInfo* record = mRegistry.Find(className);
        if (record == nullptr || record->GetCreateFunction() == nullptr)
        {
            return nullptr;
        }
        return record->GetCreateFunction()();
    }
    // Deletes the object (when there is one) and clears the pointer; always true.
    static Bool DestroyObject(T*& object)
    {
        delete object;
        object = nullptr;
        return true;
    }

    // Called by a built-in class's code, once, before engine Init: fills the class's slot in the built-in table.
    // False for a name that the table does not list, or a slot bound to another record.
    static Bool BindBuiltInClass(const ClassInfo& classInfo) { return GetBuiltInClasses().Bind(classInfo); }

private:
    using BuiltInTable = BuiltInClassTable<ClassInfo, Choice::kNumberOfBuiltInClasses>;

    static BuiltInTable& GetBuiltInClasses()
    {
        static BuiltInTable table(Choice::kBuiltInClassNames);
        return table;
    }

    const IAppConfiguration* mAppConfiguration;
    ClassNameRegistry<const ClassInfo> mRegistry;
};

// A new factory of class Factory over the configuration, with no classes registered; null when it cannot be
// allocated.
template <class Factory, class Interface> Interface* NewClassFactory(const IAppConfiguration* appConfiguration)
{
    return new (std::nothrow) Factory(appConfiguration);
}

} // namespace Vesk::Core
