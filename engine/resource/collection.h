// Vesk::Resource::Collection: the registry of loaded packages. It creates packages through its package factories,
// keeps each under its ID with a condition, destroys them, and resolves resource identifiers
// ("pkg[/sub...]:res" or "/pkg[/sub...]/res") to objects of a requested kind.
#pragma once

#include "engine/base/map.h"
#include "engine/base/mutex.h"
#include "engine/resource/condition.h"
#include "engine/resource/i_package.h"

#include <atomic>

namespace Vesk::Resource
{
class Collection : public ICollection
{
public:
    Collection(ICollectionFactory* factory, const Array<IPackageFactory*>& packageFactories);
    ~Collection() override;
    static const CollectionClassInfo& GetStaticClassInfo();

    const CollectionClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    ICollection* GetObjectInterface() override { return this; }
    ICollection* GetCollectionInterface() override { return this; }
    ICollectionFactory* GetFactory() const override { return mFactory; }
    Bool Init() override { return true; }
    Bool DeInit() override;
    Bool RegisterPackageData(const String& fileName, const ConstData& data) override;
    Bool UnregisterPackageData(const String& fileName) override;
    IPackage* CreatePackage(const String& packageId, const ICondition* condition, const String& fileName,
                            IEnums::FileCategory category, Result& result) override;
    IPackage* CreatePackage(const String& packageId, const ICondition* condition, const String& fileName,
                            IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                            Result& result) override;
    IPackage* AddPackageReference(IPackage* package, const String& id, const ICondition* condition) override;
    Bool DestroyPackage(IPackage*& package) override;
    Bool GetPackageInfo(const String& fileName, IEnums::FileCategory category, String* id, UInt32* revision,
                        Bool* headerFound, Bool* versionSupported, Bool* checksumValid) override;
    Bool GetPackageInfo(const ConstData& data, String* id, UInt32* revision, Bool* headerFound, Bool* versionSupported,
                        Bool* checksumValid) override;
    UInt32 GetNumberOfPackages() const override;
    IPackage* GetPackage(const String& packagePath) const override;
    IPackage* GetPackage(UInt32 index) const override;
    const ICondition* GetPackageCondition(UInt32 index) const override;
    IObject* GetObject(const String& resourceId) const override;
#define VESK_DECLARE_KIND_LOOKUP(Name, Interface, Plural) Interface* Get##Name(const String& resourceId) const override;
    VESK_RESOURCE_KINDS(VESK_DECLARE_KIND_LOOKUP)
#undef VESK_DECLARE_KIND_LOOKUP
    const IText* GetText(const String& resourceId) const override;
    Bool SetParentPackage(IPackage* package) override;
    IPackage* GetParentPackage() const override
    {
        return mParentPackage;
    }
    Bool SetParentCollection(ICollection* collection) override;
    ICollection* GetParentCollection() const override
    {
        return mParentCollection;
    }
    // Read without the lock: the render thread shows it in the statistics while the loader thread creates packages.
    UInt32 GetTotalDataSize() const override
    {
        return mTotalDataSize.load(std::memory_order_relaxed);
    }
    // The typed look-ups as a flag: the output is set only when something is found.
    Bool GetText(const String& resourceId, const IText*& text) const;
    Bool GetObject(const String& resourceId, IObject*& object) const;
    Bool GetPackageAndResourceId(const String& resourceId, IPackage*& package,
                                 String& packageResourceId) const override;
    Bool DestroyAllPackages() override;

private:
    const IAppConfiguration* GetConfiguration() const;
    IPackage* Register(IPackage* package, const ICondition* condition);
    template <class F> auto LookUp(const String& resourceId, F f) const -> decltype(f(nullptr, String()));

    ICollectionFactory* mFactory;
    Array<IPackageFactory*> mPackageFactories;
    Map<String, ConstData> mPackageData;
    Array<IPackage*> mOwned;
    Map<String, ConditionalEntry<IPackage>> mEntries;
    IPackage* mParentPackage = nullptr;
    ICollection* mParentCollection = nullptr;
    // Changed under the mutex.
    std::atomic<UInt32> mTotalDataSize{0};
    System::Mutex mMutex;
};
} // namespace Vesk::Resource
