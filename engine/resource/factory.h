// Vesk::Resource::Factory: the engine's entry to the resource framework. It owns the collection, package and object
// factories, each registered from its class record under every name form, and creates collections and objects.
#pragma once

#include "engine/core/class_name_registry.h"
#include "engine/resource/i_factories.h"

namespace Vesk::Resource
{
class Factory : public IFactory
{
public:
    static IFactory* Create(const IAppConfiguration* configuration, Output::IDeviceHandler* outputDeviceHandler,
                            IFileInterface* fileInterface);
    // Without an output device handler.
    static IFactory* Create(const IAppConfiguration* configuration, IFileInterface* fileInterface);
    static Bool Destroy(IFactory*& factory);
    ~Factory() override;

    Bool Init() override;
    Bool DeInit() override;
    Bool RegisterCollectionFactoryClass(const CollectionFactoryClassInfo& classInfo) override;
    Bool UnregisterCollectionFactoryClass(const String& className) override;
    Bool RegisterPackageFactoryClass(const PackageFactoryClassInfo& classInfo) override;
    Bool UnregisterPackageFactoryClass(const String& className) override;
    Bool RegisterObjectFactoryClass(const ObjectFactoryClassInfo& classInfo) override;
    Bool UnregisterObjectFactoryClass(const String& className) override;

    UInt32 GetNumberOfCollectionFactories() const override { return mCollectionFactories.GetCount(); }
    ICollectionFactory* GetCollectionFactory(const CollectionFactoryClassInfo& classInfo) const override
    {
        return mCollectionFactories.Find(classInfo.GetClassName());
    }
    ICollectionFactory* GetCollectionFactory(const String& name) const override
    {
        return mCollectionFactories.Find(name);
    }
    ICollectionFactory* GetCollectionFactory(UInt32 index) const override
    {
        return mCollectionFactories.GetRecord(index);
    }
    ICollectionFactory* GetDefaultCollectionFactory() const override { return mCollectionFactories.GetRecord(0); }
    UInt32 GetNumberOfPackageFactories() const override { return mPackageFactories.GetCount(); }
    IPackageFactory* GetPackageFactory(const PackageFactoryClassInfo& classInfo) const override
    {
        return mPackageFactories.Find(classInfo.GetClassName());
    }
    IPackageFactory* GetPackageFactory(const String& name) const override { return mPackageFactories.Find(name); }
    IPackageFactory* GetPackageFactory(UInt32 index) const override { return mPackageFactories.GetRecord(index); }
    IPackageFactory* GetNativePackageFactory() const override;
    UInt32 GetNumberOfObjectFactories() const override { return mObjectFactories.GetCount(); }
    IObjectFactory* GetObjectFactory(const ObjectFactoryClassInfo& classInfo) const override
    {
        return mObjectFactories.Find(classInfo.GetClassName());
    }
    IObjectFactory* GetObjectFactory(const String& name) const override { return mObjectFactories.Find(name); }
    IObjectFactory* GetObjectFactory(UInt32 index) const override { return mObjectFactories.GetRecord(index); }
    IObjectFactory* GetNativeObjectFactory() const override;

    ICollection* CreateCollection() override;
    ICollection* CreateCollection(const String& className) override;
    Bool DestroyCollection(ICollection*& collection) override;
    IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& fileName,
                          Result& result) override;
    IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& fileName) override;
    IObject* CreateObject(IEnums::ResourceType type, const String& fileName, Result& result) override;
    IObject* CreateObject(IEnums::ResourceType type, const String& fileName) override;
    IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const ConstData& data,
                          Bool& dataReleasable, Result& result) override;
    IObject* CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const ConstData& data,
                          Bool& dataReleasable) override;
    IObject* CreateObject(IEnums::ResourceType type, const ConstData& data, Bool& dataReleasable,
                          Result& result) override;
    IObject* CreateObject(IEnums::ResourceType type, const ConstData& data, Bool& dataReleasable) override;
    Bool DestroyObject(IObject*& object) override;
    IImage* CreateRawImage(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY) override;
    Bool DestroyRawImage(IImage*& image) override;

    const IPlatformConfiguration* GetPlatformConfiguration() const override;
    const IEngineConfiguration* GetEngineConfiguration() const override;
    const IAppConfiguration* GetAppConfiguration() const override { return mConfiguration; }
    IFileInterface* GetFileInterface() const override { return mFileInterface; }
    Output::IDeviceHandler* GetOutputDeviceHandler() const override { return mOutputDeviceHandler; }

private:
    Factory(const IAppConfiguration* configuration, Output::IDeviceHandler* outputDeviceHandler,
            IFileInterface* fileInterface);

    const IAppConfiguration* mConfiguration;
    Output::IDeviceHandler* mOutputDeviceHandler;
    IFileInterface* mFileInterface;
    Core::ClassNameRegistry<ICollectionFactory> mCollectionFactories;
    Core::ClassNameRegistry<IPackageFactory> mPackageFactories;
    Core::ClassNameRegistry<IObjectFactory> mObjectFactories;
};
} // namespace Vesk::Resource
