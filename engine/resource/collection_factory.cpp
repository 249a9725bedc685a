#include "engine/resource/collection_factory.h"

#include "engine/base/error_output.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/resource/collection.h"
#include "engine/resource/package_factory.h"

namespace Vesk::Resource
{
CollectionFactory::~CollectionFactory()
{
    if (mCreators.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all collection creators unregistered");
    }
}

const CollectionFactoryClassInfo& CollectionFactory::GetStaticClassInfo()
{
    static const CollectionFactoryClassInfo info(
        "Vesk::Resource::CollectionFactory",
        [](IFactory* f) -> ICollectionFactory* { return new CollectionFactory(f); }, nullptr, nullptr, nullptr);
    return info;
}

Bool CollectionFactory::Init()
{
    IPackageFactory* native = mFactory->GetPackageFactory(NativePackageFactory::GetStaticClassInfo().GetClassName());
    IPackageFactory* xml = mFactory->GetPackageFactory(XmlPackageFactory::GetStaticClassInfo().GetClassName());
    RegisterCreator(Collection::GetStaticClassInfo());
    const IEngineConfiguration* engine = mFactory->GetEngineConfiguration();
    const SInt32 format = engine == nullptr ? 1 : engine->GetPreferredPackageFormat();
    AddPackageFactory(format == 1 ? xml : native);
    AddPackageFactory(format == 1 ? native : xml);
    return true;
}

Bool CollectionFactory::DeInit()
{
    RemovePackageFactory(mFactory->GetPackageFactory(NativePackageFactory::GetStaticClassInfo().GetClassName()));
    RemovePackageFactory(mFactory->GetPackageFactory(XmlPackageFactory::GetStaticClassInfo().GetClassName()));
    UnregisterCreator(Collection::GetStaticClassInfo().GetClassName());
    return true;
}

Bool CollectionFactory::RegisterCreator(const CollectionClassInfo& classInfo)
{
    return mCreators.Register(classInfo.GetClassName(), classInfo);
}

Bool CollectionFactory::UnregisterCreator(const String& className)
{
    return mCreators.Take(className) != nullptr;
}

Bool CollectionFactory::AddPackageFactory(IPackageFactory* factory)
{
    if (factory == nullptr)
    {
        return false;
    }
    for (IPackageFactory* present : mPackageFactories)
    {
        if (present == factory)
        {
            return false;
        }
    }
    mPackageFactories.Add(factory);
    return true;
}

Bool CollectionFactory::RemovePackageFactory(IPackageFactory* factory)
{
    for (SInt32 i = 0; i < mPackageFactories.GetCount(); ++i)
    {
        if (mPackageFactories[i] == factory)
        {
            mPackageFactories.RemoveItems(i, 1);
            return true;
        }
    }
    return false;
}

IPackageFactory* CollectionFactory::GetPackageFactory(UInt32 index) const
{
    return index < GetNumberOfPackageFactories() ? mPackageFactories[static_cast<SInt32>(index)] : nullptr;
}

ICollection* CollectionFactory::CreateCollection(const String& className)
{
    if (mCreators.GetCount() == 0)
    {
        return nullptr;
    }
    const CollectionClassInfo* info = className.GetLength() == 0 ? mCreators.GetRecord(0) : mCreators.Find(className);
    if (info == nullptr || info->GetCreateFunction() == nullptr)
    {
        return nullptr;
    }
    return info->GetCreateFunction()(this, mPackageFactories);
}

ICollection* CollectionFactory::CreateCollection()
{
    const IEngineConfiguration* engine = mFactory->GetEngineConfiguration();
    return CreateCollection(engine == nullptr ? String() : engine->GetResourceCollectionClassName());
}

Bool CollectionFactory::DestroyCollection(ICollection*& collection)
{
    if (collection == nullptr || collection->GetFactory() != this)
    {
        return false;
    }
    delete collection;
    collection = nullptr;
    return true;
}
} // namespace Vesk::Resource
