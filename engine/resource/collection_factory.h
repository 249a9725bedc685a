// Vesk::Resource::CollectionFactory: creates collections from its registered collection classes and hands each the
// ordered list of package factories (XML first when the engine configuration prefers package format 1).
#pragma once

#include "engine/core/class_name_registry.h"
#include "engine/resource/i_factories.h"

namespace Vesk::Resource
{
class CollectionFactory : public ICollectionFactory
{
public:
    explicit CollectionFactory(IFactory* factory) : mFactory(factory) {}
    ~CollectionFactory() override;
    static const CollectionFactoryClassInfo& GetStaticClassInfo();

    const CollectionFactoryClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    Bool Init() override;
    Bool DeInit() override;
    ICollection* CreateCollection() override;
    ICollection* CreateCollection(const String& className) override;
    Bool DestroyCollection(ICollection*& collection) override;
    IFactory* GetFactory() const override { return mFactory; }
    Bool RegisterCreator(const CollectionClassInfo& classInfo) override;
    Bool UnregisterCreator(const String& className) override;
    Bool AddPackageFactory(IPackageFactory* factory) override;
    Bool RemovePackageFactory(IPackageFactory* factory) override;
    SInt32 FindCreator(const String& className) const override { return mCreators.GetIndex(className); }
    UInt32 GetNumberOfCreators() const override { return mCreators.GetCount(); }
    const CollectionClassInfo* GetCreatorClassInfo(UInt32 index) const override { return mCreators.GetRecord(index); }
    UInt32 GetNumberOfPackageFactories() const override { return static_cast<UInt32>(mPackageFactories.GetCount()); }
    IPackageFactory* GetPackageFactory(UInt32 index) const override;

private:
    IFactory* mFactory;
    Core::ClassNameRegistry<const CollectionClassInfo> mCreators;
    Array<IPackageFactory*> mPackageFactories;
};
} // namespace Vesk::Resource
