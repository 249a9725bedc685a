#include "engine/resource/factory.h"

#include "engine/base/error_output.h"
#include "engine/core/destroy_as.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/resource/collection_factory.h"
#include "engine/resource/i_package.h"
#include "engine/resource/object_factory.h"
#include "engine/resource/package_factory.h"
#include "engine/resource/raw_image.h"

namespace Vesk::Resource
{
namespace
{
// Registration shared by the three registries: create, Init, then enter under every name form.
template <class T, class Record>
Bool RegisterClass(Core::ClassNameRegistry<T>& registry, const Record& record, IFactory* owner)
{
    const String name = record.GetClassName();
    if (name.GetLength() == 0 || registry.GetIndex(name) >= 0 || record.GetCreateFunction() == nullptr)
    {
        return false;
    }
    T* factory = record.GetCreateFunction()(owner);
    if (factory == nullptr)
    {
        return false;
    }
    if (!factory->Init())
    {
        delete factory;
        return false;
    }
    return registry.Register(name, *factory);
}

template <class T> Bool UnregisterClass(Core::ClassNameRegistry<T>& registry, const String& name)
{
    T* factory = registry.Take(name);
    if (factory == nullptr)
    {
        return false;
    }
    const Bool done = factory->DeInit();
    delete factory;
    return done;
}
} // namespace

Factory::Factory(const IAppConfiguration* configuration, Output::IDeviceHandler* outputDeviceHandler,
                 IFileInterface* fileInterface)
    : mConfiguration(configuration), mOutputDeviceHandler(outputDeviceHandler), mFileInterface(fileInterface)
{
}

IFactory* Factory::Create(const IAppConfiguration* configuration, Output::IDeviceHandler* outputDeviceHandler,
                          IFileInterface* fileInterface)
{
    return new Factory(configuration, outputDeviceHandler, fileInterface);
}

IFactory* Factory::Create(const IAppConfiguration* configuration, IFileInterface* fileInterface)
{
    return new Factory(configuration, nullptr, fileInterface);
}

Bool Factory::Destroy(IFactory*& factory)
{
    return Core::DestroyAs<Factory>(factory);
}

Factory::~Factory()
{
    if (mCollectionFactories.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all collection factories unregistered");
    }
    if (mPackageFactories.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all package factories unregistered");
    }
    if (mObjectFactories.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all object factories unregistered");
    }
    mCollectionFactories.ForEachItem([](ICollectionFactory* f) { delete f; });
    mPackageFactories.ForEachItem([](IPackageFactory* f) { delete f; });
    mObjectFactories.ForEachItem([](IObjectFactory* f) { delete f; });
}

Bool Factory::Init()
{
    RegisterObjectFactoryClass(NativeObjectFactory::GetStaticClassInfo());
    RegisterObjectFactoryClass(XmlObjectFactory::GetStaticClassInfo());
    RegisterPackageFactoryClass(NativePackageFactory::GetStaticClassInfo());
    RegisterPackageFactoryClass(XmlPackageFactory::GetStaticClassInfo());
    RegisterCollectionFactoryClass(CollectionFactory::GetStaticClassInfo());
    return true;
}

Bool Factory::DeInit()
{
    UnregisterCollectionFactoryClass(CollectionFactory::GetStaticClassInfo().GetClassName());
    UnregisterPackageFactoryClass(NativePackageFactory::GetStaticClassInfo().GetClassName());
    UnregisterPackageFactoryClass(XmlPackageFactory::GetStaticClassInfo().GetClassName());
    UnregisterObjectFactoryClass(NativeObjectFactory::GetStaticClassInfo().GetClassName());
    UnregisterObjectFactoryClass(XmlObjectFactory::GetStaticClassInfo().GetClassName());
    return true;
}

Bool Factory::RegisterCollectionFactoryClass(const CollectionFactoryClassInfo& classInfo)
{
    return RegisterClass(mCollectionFactories, classInfo, this);
}

Bool Factory::UnregisterCollectionFactoryClass(const String& className)
{
    return UnregisterClass(mCollectionFactories, className);
}

Bool Factory::RegisterPackageFactoryClass(const PackageFactoryClassInfo& classInfo)
{
    return RegisterClass(mPackageFactories, classInfo, this);
}

Bool Factory::UnregisterPackageFactoryClass(const String& className)
{
    return UnregisterClass(mPackageFactories, className);
}

Bool Factory::RegisterObjectFactoryClass(const ObjectFactoryClassInfo& classInfo)
{
    return RegisterClass(mObjectFactories, classInfo, this);
}

Bool Factory::UnregisterObjectFactoryClass(const String& className)
{
    return UnregisterClass(mObjectFactories, className);
}

IPackageFactory* Factory::GetNativePackageFactory() const
{
    return mPackageFactories.Find(NativePackageFactory::GetStaticClassInfo().GetClassName());
}

IObjectFactory* Factory::GetNativeObjectFactory() const
{
    return mObjectFactories.Find(NativeObjectFactory::GetStaticClassInfo().GetClassName());
}

ICollection* Factory::CreateCollection()
{
    ICollectionFactory* factory = GetDefaultCollectionFactory();
    return factory == nullptr ? nullptr : factory->CreateCollection();
}

ICollection* Factory::CreateCollection(const String& className)
{
    ICollectionFactory* factory = GetDefaultCollectionFactory();
    return factory == nullptr ? nullptr : factory->CreateCollection(className);
}

Bool Factory::DestroyCollection(ICollection*& collection)
{
    Bool destroyed = false;
    mCollectionFactories.ForEachItem(
        [&](ICollectionFactory* f)
        {
            if (!destroyed)
            {
                destroyed = f->DestroyCollection(collection);
            }
        });
    return destroyed;
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& fileName,
                               Result& result)
{
    IObject* object = nullptr;
    // Only errors added during this call end the search; an error the caller brought along does not.
    const UInt32 errorsBefore = result.GetNumberOfErrors();
    mObjectFactories.ForEachItem(
        [&](IObjectFactory* f)
        {
            if (object == nullptr && result.GetNumberOfErrors() == errorsBefore)
            {
                object = f->CreateObject(type, attributes, String(), fileName, IEnums::FileCategory::DEFAULT, result);
            }
        });
    return object;
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const String& fileName)
{
    Result result;
    return CreateObject(type, attributes, fileName, result);
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const String& fileName, Result& result)
{
    return CreateObject(type, nullptr, fileName, result);
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const String& fileName)
{
    Result result;
    return CreateObject(type, nullptr, fileName, result);
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const ConstData& data,
                               Bool& dataReleasable, Result& result)
{
    IObject* object = nullptr;
    const UInt32 errorsBefore = result.GetNumberOfErrors();
    dataReleasable = true;
    mObjectFactories.ForEachItem(
        [&](IObjectFactory* f)
        {
            if (object == nullptr && result.GetNumberOfErrors() == errorsBefore)
            {
                object = f->CreateObject(type, attributes, String(), String(), IEnums::FileCategory::DEFAULT, data,
                                         dataReleasable, result);
            }
        });
    return object;
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const IAttributes* attributes, const ConstData& data,
                               Bool& dataReleasable)
{
    Result result;
    return CreateObject(type, attributes, data, dataReleasable, result);
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const ConstData& data, Bool& dataReleasable, Result& result)
{
    return CreateObject(type, nullptr, data, dataReleasable, result);
}

IObject* Factory::CreateObject(IEnums::ResourceType type, const ConstData& data, Bool& dataReleasable)
{
    Result result;
    return CreateObject(type, nullptr, data, dataReleasable, result);
}

Bool Factory::DestroyObject(IObject*& object)
{
    Bool destroyed = false;
    mObjectFactories.ForEachItem(
        [&](IObjectFactory* f)
        {
            if (!destroyed)
            {
                destroyed = f->DestroyObject(object);
            }
        });
    return destroyed;
}

IImage* Factory::CreateRawImage(IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY)
{
    return new RawImage(pixelFormat, sizeX, sizeY);
}

Bool Factory::DestroyRawImage(IImage*& image)
{
    return Core::DestroyAs<RawImage>(image);
}

const IPlatformConfiguration* Factory::GetPlatformConfiguration() const
{
    return mConfiguration == nullptr ? nullptr : mConfiguration->GetPlatformConfiguration();
}

const IEngineConfiguration* Factory::GetEngineConfiguration() const
{
    return mConfiguration == nullptr ? nullptr : mConfiguration->GetEngineConfiguration();
}
} // namespace Vesk::Resource
