// Vesk::Resource::ObjectFactory turns files and byte blocks into resource objects by offering them to its resource
// classes in a fixed order; it keeps the mapped file of every object that reads from it and destroys the objects it
// made. NativeObjectFactory and XmlObjectFactory differ only in their creator lists (creator_table.h).
#pragma once

#include "engine/base/map.h"
#include "engine/core/class_name_registry.h"
#include "engine/resource/i_factories.h"

namespace Vesk::Resource
{
class ObjectFactory : public IObjectFactory
{
public:
    explicit ObjectFactory(IFactory* factory);
    ~ObjectFactory() override;
    static const ObjectFactoryClassInfo& GetStaticClassInfo();

    void ResetToDefaults() override {}
    IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                          const String& fileName, IEnums::FileCategory category, Result& result) override;
    IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                          const String& fileName, IEnums::FileCategory category, const ConstData& data,
                          Bool& dataReleasable, Result& result) override;
    Bool DestroyObject(IObject*& object) override;
    Bool GetObjectInfo(const String& fileName, IEnums::FileCategory category, IEnums::ResourceType* resourceType,
                       IEnums::FileType* fileType, Bool* headerFound, Bool* versionSupported) override;
    Bool GetObjectInfo(const String& fileName, IEnums::FileCategory category, Bool* headerFound,
                       Bool* versionSupported) override
    {
        return GetObjectInfo(fileName, category, nullptr, nullptr, headerFound, versionSupported);
    }
    Bool GetObjectInfo(const ConstData& data, const String& fileName, IEnums::ResourceType* resourceType,
                       IEnums::FileType* fileType, Bool* headerFound, Bool* versionSupported) override;
    Bool GetObjectInfo(const ConstData& data, const String& fileName, Bool* headerFound,
                       Bool* versionSupported) override
    {
        return GetObjectInfo(data, fileName, nullptr, nullptr, headerFound, versionSupported);
    }
    IFactory* GetFactory() const override { return mFactory; }

    Bool RegisterCreator(const ObjectClassInfo& classInfo) override;
    Bool UnregisterCreator(const String& className) override;
    SInt32 FindCreator(const String& className) const override { return mCreators.GetIndex(className); }
    UInt32 GetNumberOfCreators() const override { return mCreators.GetCount(); }
    const ObjectClassInfo* GetCreatorClassInfo(UInt32 index) const override { return mCreators.GetRecord(index); }

protected:
    Bool RegisterList(Bool xml);
    Bool UnregisterList(Bool xml);

private:
    IEnums::FileCategory ResolveCategory(IEnums::FileCategory category) const;

    IFactory* mFactory;
    Core::ClassNameRegistry<const ObjectClassInfo> mCreators;
    // Distinct registered classes in registration order (the registry holds each under several names).
    Array<const ObjectClassInfo*> mOrder;
    Map<const IObject*, ConstData> mKeptMappings;
};

class NativeObjectFactory : public ObjectFactory
{
public:
    using ObjectFactory::ObjectFactory;
    static const ObjectFactoryClassInfo& GetStaticClassInfo();
    const ObjectFactoryClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Init() override { return RegisterList(false); }
    Bool DeInit() override { return UnregisterList(false); }
};

class XmlObjectFactory : public ObjectFactory
{
public:
    using ObjectFactory::ObjectFactory;
    static const ObjectFactoryClassInfo& GetStaticClassInfo();
    const ObjectFactoryClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Init() override { return RegisterList(true); }
    Bool DeInit() override { return UnregisterList(true); }
};
} // namespace Vesk::Resource
