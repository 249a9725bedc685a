#include "engine/resource/collection.h"

#include "engine/base/error_output.h"
#include "engine/base/string_utils.h"
#include "engine/resource/result_codes.h"

namespace Vesk::Resource
{
namespace
{

class Lock
{
public:
    explicit Lock(const System::Mutex& mutex) : mMutex(mutex) { mMutex.Lock(); }
    ~Lock() { mMutex.Unlock(); }

private:
    const System::Mutex& mMutex;
};
} // namespace

Collection::Collection(ICollectionFactory* factory, const Array<IPackageFactory*>& packageFactories) : mFactory(factory)
{
    for (IPackageFactory* packageFactory : packageFactories)
    {
        if (packageFactory != nullptr)
        {
            mPackageFactories.Add(packageFactory);
        }
    }
}

Collection::~Collection()
{
    if (mEntries.GetCount() != 0)
    {
        VESK_PRINT_ERROR("Not all packages destroyed");
    }
}

const CollectionClassInfo& Collection::GetStaticClassInfo()
{
    static const CollectionClassInfo info(
        "Vesk::Resource::Collection",
        [](ICollectionFactory* f, const Array<IPackageFactory*>& list) -> ICollection*
        { return new Collection(f, list); },
        nullptr, nullptr, nullptr);
    return info;
}

const IAppConfiguration* Collection::GetConfiguration() const
{
    return mFactory == nullptr || mFactory->GetFactory() == nullptr ? nullptr
                                                                    : mFactory->GetFactory()->GetAppConfiguration();
}

Bool Collection::DeInit()
{
    DestroyAllPackages();
    return true;
}

Bool Collection::RegisterPackageData(const String& fileName, const ConstData& data)
{
    if (mPackageData.Find(fileName) >= 0)
    {
        VESK_PRINT_ERROR("Package '%s' already registered", fileName.Begin());
        return false;
    }
    mPackageData.Add(fileName, data);
    return true;
}

Bool Collection::UnregisterPackageData(const String& fileName)
{
    const SInt32 i = mPackageData.Find(fileName);
    if (i < 0)
    {
        VESK_PRINT_ERROR("Package '%s' not registered", fileName.Begin());
        return false;
    }
    mPackageData.Remove(i);
    return true;
}

IPackage* Collection::Register(IPackage* package, const ICondition* condition)
{
    Lock lock(mMutex);
    mEntries.Add(package->GetId(), ConditionalEntry<IPackage>{Condition(condition), package});
    mOwned.Add(package);
    package->SetParentPackage(mParentPackage);
    mTotalDataSize += package->GetDataSize();
    return package;
}

IPackage* Collection::CreatePackage(const String& packageId, const ICondition* condition, const String& fileName,
                                    IEnums::FileCategory category, Result& result)
{
    const ConstData* registered = mPackageData.FindValue(fileName);
    if (registered != nullptr)
    {
        Bool ignored = true;
        return CreatePackage(packageId, condition, fileName, category, *registered, ignored, result);
    }
    // Errors the caller brought along do not count: only what this call adds decides.
    const UInt32 errorsBefore = result.GetNumberOfErrors();
    IPackage* package = nullptr;
    for (IPackageFactory* factory : mPackageFactories)
    {
        package = factory->CreatePackage(packageId, fileName, category, result);
        if (package != nullptr || result.GetNumberOfErrors() != errorsBefore)
        {
            break;
        }
    }
    if (package == nullptr && result.GetNumberOfErrors() == errorsBefore)
    {
        result.Add(ResultCodes::kFileError, "File not recognized or not found.");
    }
    if (package == nullptr)
    {
        return nullptr;
    }
    return Register(package, condition);
}

IPackage* Collection::CreatePackage(const String& packageId, const ICondition* condition, const String& fileName,
                                    IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                                    Result& result)
{
    const UInt32 errorsBefore = result.GetNumberOfErrors();
    for (IPackageFactory* factory : mPackageFactories)
    {
        IPackage* package = factory->CreatePackage(packageId, fileName, category, data, dataReleasable, result);
        if (package != nullptr)
        {
            return Register(package, condition);
        }
        if (result.GetNumberOfErrors() != errorsBefore)
        {
            return nullptr;
        }
    }
    result.Add(ResultCodes::kParsingError, "Unknown package type for file name '%s'", fileName.Begin());
    return nullptr;
}

IPackage* Collection::AddPackageReference(IPackage* package, const String& id, const ICondition* condition)
{
    Lock lock(mMutex);
    for (IPackage* owned : mOwned)
    {
        if (owned == package)
        {
            mEntries.Add(id, ConditionalEntry<IPackage>{Condition(condition), package});
            return package;
        }
    }
    return nullptr;
}

Bool Collection::DestroyPackage(IPackage*& package)
{
    if (package == nullptr)
    {
        return false;
    }
    IPackage* target = package;
    {
        Lock lock(mMutex);
        SInt32 ownedAt = -1;
        for (SInt32 i = 0; i < mOwned.GetCount(); ++i)
        {
            if (mOwned[i] == target)
            {
                ownedAt = i;
            }
        }
        if (ownedAt < 0)
        {
            VESK_PRINT_ERROR("Package '%s' not found", target->GetId().Begin());
            return false;
        }
        mTotalDataSize -= target->GetDataSize();
        // Every entry that holds the package goes, also those that references added under other IDs: none may be
        // left pointing at a destroyed package.
        for (SInt32 i = mEntries.GetCount() - 1; i >= 0; --i)
        {
            if (mEntries.GetValue(i).item == target)
            {
                mEntries.Remove(i);
            }
        }
        mOwned.RemoveItems(ownedAt, 1);
    }
    if (!target->DeInit())
    {
        VESK_PRINT_ERROR("DeInit() of package '%s' failed", target->GetId().Begin());
    }
    IPackageFactory* factory = target->GetFactory();
    if (factory != nullptr && factory->DestroyPackage(target))
    {
        package = nullptr;
        return true;
    }
    return false;
}

Bool Collection::DestroyAllPackages()
{
    Lock lock(mMutex);
    Bool allDestroyed = true;
    for (SInt32 i = mOwned.GetCount() - 1; i >= 0; --i)
    {
        IPackage* package = mOwned[i];
        package->DeInit();
        IPackageFactory* factory = package->GetFactory();
        if (factory == nullptr || !factory->DestroyPackage(package))
        {
            allDestroyed = false;
        }
    }
    mEntries.Clear();
    mOwned.Empty();
    mTotalDataSize = 0;
    return allDestroyed;
}

Bool Collection::GetPackageInfo(const String& fileName, IEnums::FileCategory category, String* id, UInt32* revision,
                                Bool* headerFound, Bool* versionSupported, Bool* checksumValid)
{
    for (IPackageFactory* factory : mPackageFactories)
    {
        if (factory->GetPackageInfo(fileName, category, nullptr, nullptr, id, revision, headerFound, versionSupported,
                                    checksumValid))
        {
            return true;
        }
    }
    return false;
}

Bool Collection::GetPackageInfo(const ConstData& data, String* id, UInt32* revision, Bool* headerFound,
                                Bool* versionSupported, Bool* checksumValid)
{
    if (data.GetData() == nullptr)
    {
        return false;
    }
    for (IPackageFactory* factory : mPackageFactories)
    {
        if (factory->GetPackageInfo(data, nullptr, nullptr, id, revision, headerFound, versionSupported, checksumValid))
        {
            return true;
        }
    }
    return false;
}

UInt32 Collection::GetNumberOfPackages() const
{
    Lock lock(mMutex);
    return static_cast<UInt32>(mEntries.GetCount());
}

IPackage* Collection::GetPackage(UInt32 index) const
{
    Lock lock(mMutex);
    return index < static_cast<UInt32>(mEntries.GetCount()) ? mEntries.GetValue(static_cast<SInt32>(index)).item
                                                            : nullptr;
}

const ICondition* Collection::GetPackageCondition(UInt32 index) const
{
    Lock lock(mMutex);
    return index < static_cast<UInt32>(mEntries.GetCount()) ? &mEntries.GetValue(static_cast<SInt32>(index)).condition
                                                            : nullptr;
}

IPackage* Collection::GetPackage(const String& packagePath) const
{
    Lock lock(mMutex);
    const SInt32 slash = packagePath.FindChar('/');
    const String first = slash < 0 ? packagePath : packagePath.Left(slash);
    const String rest = slash < 0 ? String() : packagePath.Mid(slash + 1);
    const IAppConfiguration* configuration = GetConfiguration();
    for (SInt32 i = mEntries.Find(first); i >= 0; i = mEntries.FindNext(first, i))
    {
        const ConditionalEntry<IPackage>& entry = mEntries.GetValue(i);
        if (!entry.condition.IsValidForConfiguration(configuration))
        {
            continue;
        }
        if (rest.GetLength() == 0)
        {
            return entry.item;
        }
        IPackage* sub = entry.item->GetSubPackage(rest);
        if (sub != nullptr)
        {
            return sub;
        }
    }
    return mParentCollection == nullptr ? nullptr : mParentCollection->GetPackage(packagePath);
}

Bool Collection::GetPackageAndResourceId(const String& resourceId, IPackage*& package, String& packageResourceId) const
{
    Array<String> pieces;
    Util::SplitString(resourceId, ':', pieces, false);
    if (pieces.GetCount() == 2)
    {
        package = GetPackage(pieces[0]);
        packageResourceId = pieces[1];
        return package != nullptr;
    }
    if (pieces.GetCount() == 1 && resourceId.GetLength() >= 1 && resourceId[0] == '/')
    {
        const SInt32 last = resourceId.ReverseFindChar('/', resourceId.GetLength() - 1);
        if (last > 1)
        {
            package = GetPackage(resourceId.Mid(1, last - 1));
            packageResourceId = resourceId.Mid(last + 1);
            return package != nullptr;
        }
    }
    VESK_PRINT_ERROR("Invalid resource ID \"%s\", must be \"<PackageID>[/<PackageID>[...]]:<ResourceID>\" or "
                     "\"/<PackageID>[/<PackageID>[...]]/<ResourceID>\"",
                     resourceId.Begin());
    return false;
}

template <class F> auto Collection::LookUp(const String& resourceId, F f) const -> decltype(f(nullptr, String()))
{
    Lock lock(mMutex);
    IPackage* package = nullptr;
    String id;
    if (!GetPackageAndResourceId(resourceId, package, id))
    {
        return nullptr;
    }
    return f(package, id);
}

IObject* Collection::GetObject(const String& resourceId) const
{
    return LookUp(resourceId, [](IPackage* p, const String& id) { return p == nullptr ? nullptr : p->GetObject(id); });
}

#define VESK_DEFINE_KIND_LOOKUP(Name, Interface, Plural)                                                               \
    Interface* Collection::Get##Name(const String& resourceId) const                                                   \
    {                                                                                                                  \
        return LookUp(resourceId,                                                                                      \
                      [](IPackage* p, const String& id) -> Interface*                                                  \
                      { return p == nullptr ? nullptr : p->Get##Name(id); });                                          \
    }
VESK_RESOURCE_KINDS(VESK_DEFINE_KIND_LOOKUP)
#undef VESK_DEFINE_KIND_LOOKUP

const IText* Collection::GetText(const String& resourceId) const
{
    return LookUp(resourceId,
                  [](IPackage* p, const String& id) -> const IText*
                  { return p == nullptr ? nullptr : p->GetText(id); });
}

Bool Collection::GetText(const String& resourceId, const IText*& text) const
{
    const IText* found = GetText(resourceId);
    if (found == nullptr)
    {
        return false;
    }
    text = found;
    return true;
}

Bool Collection::GetObject(const String& resourceId, IObject*& object) const
{
    IObject* found = GetObject(resourceId);
    if (found == nullptr)
    {
        return false;
    }
    object = found;
    return true;
}

Bool Collection::SetParentPackage(IPackage* package)
{
    mParentPackage = package;
    return true;
}

Bool Collection::SetParentCollection(ICollection* collection)
{
    mParentCollection = collection;
    return true;
}
} // namespace Vesk::Resource
