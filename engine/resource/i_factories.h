// The factory interfaces of the resource framework: the resource factory (IFactory), the collection factory, the
// object factories and the package factories, and the static records of their classes.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/resource/i_object.h"

namespace Vesk
{
class IAppConfiguration;
class IEngineConfiguration;
class IPlatformConfiguration;
class IFileInterface;
} // namespace Vesk

namespace Vesk::Resource
{
class ICollection;
class IFactory;
class IPackage;
class IPackageFactory;

// The record of a factory or collection class: name, create function (null for abstract classes), base record.
template <class T, class... Args> class FactoryRecord
{
public:
    using CreateFunction = T* (*)(Args...);
    FactoryRecord(const String& name, CreateFunction create, const FactoryRecord* base)
        : mName(name), mCreate(create), mBase(base)
    {
    }
    const String& GetClassName() const { return mName; }
    CreateFunction GetCreateFunction() const { return mCreate; }
    const FactoryRecord* GetBaseClassInfo() const { return mBase; }

private:
    String mName;
    CreateFunction mCreate;
    const FactoryRecord* mBase;
};

class ICollectionFactory;
class IObjectFactory;
using CollectionFactoryClassInfo = FactoryRecord<ICollectionFactory, IFactory*>;
using ObjectFactoryClassInfo = FactoryRecord<IObjectFactory, IFactory*>;
using PackageFactoryClassInfo = FactoryRecord<IPackageFactory, IFactory*>;
using CollectionClassInfo = FactoryRecord<ICollection, ICollectionFactory*, const Array<IPackageFactory*>&>;

// A package kind: created from bytes by a package factory with the object factory given at registration.
using PackageCreateFunction = IPackage* (*)(IPackageFactory* packageFactory, IObjectFactory* objectFactory,
                                            const String& fileName, IEnums::FileCategory category,
                                            const ConstData& data, Bool& dataReleasable, Result& result);
using PackageProbeFunction = Bool (*)(const ConstData& data, IEnums::ResourceType* resourceType,
                                      IEnums::FileType* fileType, String* id, UInt32* revision, Bool* headerFound,
                                      Bool* versionSupported, Bool* checksumValid);
class PackageClassInfo
{
public:
    PackageClassInfo(const String& name, PackageCreateFunction create, const PackageClassInfo* base,
                     PackageProbeFunction probe)
        : mName(name), mCreate(create), mBase(base), mProbe(probe)
    {
    }
    const String& GetClassName() const { return mName; }
    PackageCreateFunction GetCreateFunction() const { return mCreate; }
    const PackageClassInfo* GetBaseClassInfo() const { return mBase; }
    PackageProbeFunction GetProbeFunction() const { return mProbe; }

private:
    String mName;
    PackageCreateFunction mCreate;
    const PackageClassInfo* mBase;
    PackageProbeFunction mProbe;
};

class IObjectFactory
{
public:
    virtual ~IObjectFactory() = default;
    virtual const ObjectFactoryClassInfo& GetClassInfo() const = 0;
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                  const String& fileName, IEnums::FileCategory category, Result& result) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                                  const String& fileName, IEnums::FileCategory category, const ConstData& data,
                                  Bool& dataReleasable, Result& result) = 0;
    virtual Bool DestroyObject(IObject*& object) = 0;
    virtual Bool GetObjectInfo(const String& fileName, IEnums::FileCategory category,
                               IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                               Bool* versionSupported) = 0;
    virtual Bool GetObjectInfo(const ConstData& data, const String& fileName, IEnums::ResourceType* resourceType,
                               IEnums::FileType* fileType, Bool* headerFound, Bool* versionSupported) = 0;
    virtual IFactory* GetFactory() const = 0;
    // The creator registry.
    virtual Bool RegisterCreator(const ObjectClassInfo& classInfo) = 0;
    virtual Bool UnregisterCreator(const String& className) = 0;
    virtual SInt32 FindCreator(const String& className) const = 0;
    virtual UInt32 GetNumberOfCreators() const = 0;
    virtual const ObjectClassInfo* GetCreatorClassInfo(UInt32 index) const = 0;
};

class IPackageFactory
{
public:
    virtual ~IPackageFactory() = default;
    virtual const PackageFactoryClassInfo& GetClassInfo() const = 0;
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual IPackage* CreatePackage(const String& packageId, const String& fileName, IEnums::FileCategory category,
                                    Result& result) = 0;
    virtual IPackage* CreatePackage(const String& packageId, const String& fileName, IEnums::FileCategory category,
                                    const ConstData& data, Bool& dataReleasable, Result& result) = 0;
    virtual Bool DestroyPackage(IPackage*& package) = 0;
    virtual Bool GetPackageInfo(const String& fileName, IEnums::FileCategory category,
                                IEnums::ResourceType* resourceType, IEnums::FileType* fileType, String* id,
                                UInt32* revision, Bool* headerFound, Bool* versionSupported, Bool* checksumValid) = 0;
    virtual Bool GetPackageInfo(const ConstData& data, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                                String* id, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                                Bool* checksumValid) = 0;
    virtual IFactory* GetFactory() const = 0;
    virtual String LoadFile(const String& fileName, const String& subFile, IEnums::FileCategory category,
                            ConstData& data, Bool& loaded) = 0;
    // The creator registry.
    virtual Bool RegisterCreator(const PackageClassInfo& classInfo, IObjectFactory* value, const String& suffix) = 0;
    virtual Bool UnregisterCreator(const PackageClassInfo& classInfo, IObjectFactory* value, const String& suffix) = 0;
    virtual UInt32 GetNumberOfCreators() const = 0;
};

class ICollectionFactory
{
public:
    virtual ~ICollectionFactory() = default;
    virtual const CollectionFactoryClassInfo& GetClassInfo() const = 0;
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;
    virtual ICollection* CreateCollection() = 0;
    virtual ICollection* CreateCollection(const String& className) = 0;
    virtual Bool DestroyCollection(ICollection*& collection) = 0;
    virtual IFactory* GetFactory() const = 0;
    virtual Bool RegisterCreator(const CollectionClassInfo& classInfo) = 0;
    virtual Bool UnregisterCreator(const String& className) = 0;
    virtual Bool AddPackageFactory(IPackageFactory* factory) = 0;
    virtual Bool RemovePackageFactory(IPackageFactory* factory) = 0;
    virtual SInt32 FindCreator(const String& className) const = 0;
    virtual UInt32 GetNumberOfCreators() const = 0;
    virtual const CollectionClassInfo* GetCreatorClassInfo(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfPackageFactories() const = 0;
    virtual IPackageFactory* GetPackageFactory(UInt32 index) const = 0;
};

class IFactory
{
public:
    virtual ~IFactory() = default;
    virtual Bool Init() = 0;
    virtual Bool DeInit() = 0;

    virtual Bool RegisterCollectionFactoryClass(const CollectionFactoryClassInfo& classInfo) = 0;
    virtual Bool UnregisterCollectionFactoryClass(const String& className) = 0;
    virtual Bool RegisterPackageFactoryClass(const PackageFactoryClassInfo& classInfo) = 0;
    virtual Bool UnregisterPackageFactoryClass(const String& className) = 0;
    virtual Bool RegisterObjectFactoryClass(const ObjectFactoryClassInfo& classInfo) = 0;
    virtual Bool UnregisterObjectFactoryClass(const String& className) = 0;

    virtual UInt32 GetNumberOfCollectionFactories() const = 0;
    virtual ICollectionFactory* GetCollectionFactory(const String& className) const = 0;
    virtual ICollectionFactory* GetCollectionFactory(UInt32 index) const = 0;
    virtual ICollectionFactory* GetDefaultCollectionFactory() const = 0;
    virtual UInt32 GetNumberOfPackageFactories() const = 0;
    virtual IPackageFactory* GetPackageFactory(const String& className) const = 0;
    virtual IPackageFactory* GetPackageFactory(UInt32 index) const = 0;
    virtual IPackageFactory* GetNativePackageFactory() const = 0;
    virtual UInt32 GetNumberOfObjectFactories() const = 0;
    virtual IObjectFactory* GetObjectFactory(const String& className) const = 0;
    virtual IObjectFactory* GetObjectFactory(UInt32 index) const = 0;
    virtual IObjectFactory* GetNativeObjectFactory() const = 0;

    virtual ICollection* CreateCollection() = 0;
    virtual ICollection* CreateCollection(const String& className) = 0;
    virtual Bool DestroyCollection(ICollection*& collection) = 0;

    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& fileName,
                                  Result& result) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const String& fileName) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const ConstData& data,
                                  Bool& dataReleasable, Result& result) = 0;
    virtual Bool DestroyObject(IObject*& object) = 0;

    virtual const IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    virtual const IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual const IAppConfiguration* GetAppConfiguration() const = 0;
    virtual IFileInterface* GetFileInterface() const = 0;
};
} // namespace Vesk::Resource
