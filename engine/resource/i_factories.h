// The factory interfaces of the resource framework: the resource factory (IFactory), the collection factory, the
// object factories and the package factories, and the static records of their classes and of the classes they
// create. The three factory interfaces report their record and reset through their factory-object base.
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
namespace Output
{
class IDeviceHandler;
}
} // namespace Vesk

namespace Vesk::Resource
{
class ICollection;
class ICollectionFactory;
class IFactory;
class IImage;
class IObjectFactory;
class IPackage;
class IPackageFactory;
} // namespace Vesk::Resource

namespace Vesk
{
// A factory class's create function makes a new, uninitialised factory bound to the resource factory.
template <> struct FactoryCreateFunction<Resource::ICollectionFactory>
{
    using Type = Resource::ICollectionFactory* (*)(Resource::IFactory* factory);
};
template <> struct FactoryCreateFunction<Resource::IObjectFactory>
{
    using Type = Resource::IObjectFactory* (*)(Resource::IFactory* factory);
};
template <> struct FactoryCreateFunction<Resource::IPackageFactory>
{
    using Type = Resource::IPackageFactory* (*)(Resource::IFactory* factory);
};
// A collection is made by the collection factory, which hands it its ordered package factories.
template <> struct FactoryCreateFunction<Resource::ICollection>
{
    using Type = Resource::ICollection* (*)(Resource::ICollectionFactory* factory,
                                            const Array<Resource::IPackageFactory*>& packageFactories);
};
// A package kind is created from bytes by a package factory with the object factory given at registration.
template <> struct FactoryCreateFunction<Resource::IPackage>
{
    using Type = Resource::IPackage* (*)(Resource::IPackageFactory* packageFactory,
                                         Resource::IObjectFactory* objectFactory, const String& fileName,
                                         IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                                         Result& result);
};
} // namespace Vesk

namespace Vesk::Resource
{
// The records of the factory and collection classes: name, create function (null for abstract classes), base
// record; no tables.
using CollectionFactoryClassInfo = IFactoryObject<ICollectionFactory>::ClassInfo;
using ObjectFactoryClassInfo = IFactoryObject<IObjectFactory>::ClassInfo;
using PackageFactoryClassInfo = IFactoryObject<IPackageFactory>::ClassInfo;
using CollectionClassInfo = IFactoryObject<ICollection>::ClassInfo;

using PackageCreateFunction = FactoryCreateFunction<IPackage>::Type;
// Like the object probe, outputs may be null and are only ever set.
using PackageProbeFunction = Bool (*)(const ConstData& data, IEnums::ResourceType* resourceType,
                                      IEnums::FileType* fileType, String* id, UInt32* revision, Bool* headerFound,
                                      Bool* versionSupported, Bool* checksumValid);
// The record of a package kind: the general record with the package probe appended.
using PackageClassInfo = ProbedClassInfo<IPackage, PackageProbeFunction>;

class IObjectFactory : public IFactoryObject<IObjectFactory>
{
public:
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
    virtual Bool GetObjectInfo(const String& fileName, IEnums::FileCategory category, Bool* headerFound,
                               Bool* versionSupported) = 0;
    virtual Bool GetObjectInfo(const ConstData& data, const String& fileName, IEnums::ResourceType* resourceType,
                               IEnums::FileType* fileType, Bool* headerFound, Bool* versionSupported) = 0;
    virtual Bool GetObjectInfo(const ConstData& data, const String& fileName, Bool* headerFound,
                               Bool* versionSupported) = 0;
    virtual IFactory* GetFactory() const = 0;
    // The creator registry.
    virtual Bool RegisterCreator(const ObjectClassInfo& classInfo) = 0;
    virtual Bool UnregisterCreator(const String& className) = 0;
    virtual SInt32 FindCreator(const String& className) const = 0;
    virtual UInt32 GetNumberOfCreators() const = 0;
    virtual const ObjectClassInfo* GetCreatorClassInfo(UInt32 index) const = 0;
};

class IPackageFactory : public IFactoryObject<IPackageFactory>
{
public:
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
    virtual Bool GetPackageInfo(const String& fileName, IEnums::FileCategory category, String* id, UInt32* revision,
                                Bool* headerFound, Bool* versionSupported, Bool* checksumValid) = 0;
    virtual Bool GetPackageInfo(const ConstData& data, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                                String* id, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                                Bool* checksumValid) = 0;
    virtual Bool GetPackageInfo(const ConstData& data, String* id, UInt32* revision, Bool* headerFound,
                                Bool* versionSupported, Bool* checksumValid) = 0;
    virtual IFactory* GetFactory() const = 0;
    virtual String LoadFile(const String& fileName, const String& subFile, IEnums::FileCategory category,
                            ConstData& data, Bool& loaded) = 0;
    // The creator registry. A creator is a package kind's record with the object factory its packages create their
    // objects with (the user value) and the file-name suffix it is found under; it is entered under each name form
    // of its class, and counts and indices go over these entries.
    virtual Bool RegisterCreator(const PackageClassInfo& classInfo, IObjectFactory* value, const String& suffix) = 0;
    virtual Bool UnregisterCreator(const PackageClassInfo& classInfo, IObjectFactory* value, const String& suffix) = 0;
    // The first entry under that name form; -1 when none.
    virtual SInt32 FindCreator(const String& name) const = 0;
    virtual UInt32 GetNumberOfCreators() const = 0;
    // Null, the empty String or null when the index is not below the count.
    virtual const PackageClassInfo* GetCreatorClassInfo(UInt32 index) const = 0;
    virtual String GetCreatorSuffix(UInt32 index) const = 0;
    virtual IObjectFactory* GetCreatorUserValue(UInt32 index) const = 0;
};

class ICollectionFactory : public IFactoryObject<ICollectionFactory>
{
public:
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

    // The look-ups by class record go by the record's class name.
    virtual UInt32 GetNumberOfCollectionFactories() const = 0;
    virtual ICollectionFactory* GetCollectionFactory(const CollectionFactoryClassInfo& classInfo) const = 0;
    virtual ICollectionFactory* GetCollectionFactory(const String& className) const = 0;
    virtual ICollectionFactory* GetCollectionFactory(UInt32 index) const = 0;
    virtual ICollectionFactory* GetDefaultCollectionFactory() const = 0;
    virtual UInt32 GetNumberOfPackageFactories() const = 0;
    virtual IPackageFactory* GetPackageFactory(const PackageFactoryClassInfo& classInfo) const = 0;
    virtual IPackageFactory* GetPackageFactory(const String& className) const = 0;
    virtual IPackageFactory* GetPackageFactory(UInt32 index) const = 0;
    virtual IPackageFactory* GetNativePackageFactory() const = 0;
    virtual UInt32 GetNumberOfObjectFactories() const = 0;
    virtual IObjectFactory* GetObjectFactory(const ObjectFactoryClassInfo& classInfo) const = 0;
    virtual IObjectFactory* GetObjectFactory(const String& className) const = 0;
    virtual IObjectFactory* GetObjectFactory(UInt32 index) const = 0;
    virtual IObjectFactory* GetNativeObjectFactory() const = 0;

    virtual ICollection* CreateCollection() = 0;
    virtual ICollection* CreateCollection(const String& className) = 0;
    virtual Bool DestroyCollection(ICollection*& collection) = 0;

    // The forms without attributes pass none; those without a result use a fresh one of their own.
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& fileName,
                                  Result& result) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& fileName) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const String& fileName, Result& result) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const String& fileName) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const ConstData& data,
                                  Bool& dataReleasable, Result& result) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const ConstData& data,
                                  Bool& dataReleasable) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const ConstData& data, Bool& dataReleasable,
                                  Result& result) = 0;
    virtual IObject* CreateObject(IEnums::ResourceType type, const ConstData& data, Bool& dataReleasable) = 0;
    virtual Bool DestroyObject(IObject*& object) = 0;
    // A raw image of that format and size, made without a factory. DestroyRawImage deletes only raw images and then
    // sets the pointer to null; anything else gives false and keeps the pointer.
    virtual IImage* CreateRawImage(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) = 0;
    virtual Bool DestroyRawImage(IImage*& image) = 0;

    virtual const IPlatformConfiguration* GetPlatformConfiguration() const = 0;
    virtual const IEngineConfiguration* GetEngineConfiguration() const = 0;
    virtual const IAppConfiguration* GetAppConfiguration() const = 0;
    virtual IFileInterface* GetFileInterface() const = 0;
    // Null when the factory was made without one (a package converter outside the engine).
    virtual Output::IDeviceHandler* GetOutputDeviceHandler() const = 0;
};
} // namespace Vesk::Resource
